#pragma once

#include "platform/dialogs/Gate.h"

namespace lumo::platform {

/// Lets through whoever can do a sum.
class ParentalGate : public Gate {
  LUMO_COMPONENT(ParentalGate, Gate, question, answer, message)

 public:
  void SetMessageText(const std::string& text);
  void SetQuestionText(Text& label);
  void SetAnswerText(Text& label);

 private:
  bool Append(const std::string& digit) override { return (typed += digit).size() >= answer.size(); }
  bool IsRight() const override { return typed == answer; }

  std::string question;
  std::string answer;
  Ref<Text> message;
};

/// A key of a gate's keypad, which types its object's name.
class PGButton : public Component {
  LUMO_COMPONENT(PGButton, Component, Press)

 public:
  void Press() { GetNode().GetInParents<Gate>()->ButtonPressed(Name()); }
};

/// Marks the text in which the gate above it shows what was typed.
class AnswerText : public Component {
  LUMO_COMPONENT(AnswerText, Component)

 public:
  void OnStart() override;
};

/// Marks the text in which the gate above it shows its question.
class QuestionText : public Component {
  LUMO_COMPONENT(QuestionText, Component)

 public:
  void OnStart() override;
};

}  // namespace lumo::platform
