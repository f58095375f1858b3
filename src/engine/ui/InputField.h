#pragma once

#include <string>

#include "engine/ui/PointerArea.h"

namespace lumo {

class Text;

/// A box that takes the keyboard from a touch on it until a touch elsewhere.
class InputField : public PointerArea {
  LUMO_COMPONENT(InputField, PointerArea, text, label, placeholder, caret, maxLength, multiline)

 public:
  /// The field that has the keyboard, if any.
  static Ref<InputField> Focused();
  void Focus();

  void OnPointerDown(const PointerEventData& event) override;
  void OnDisable() override;
  void OnUpdate() override;

  std::string text;
  Event<> edited;
  Ref<Text> label;
  Ref<Node> placeholder;  // shown while there is no text
  Ref<Node> caret;        // a child of the label
  int maxLength = 500;    // characters
  bool multiline = false;

 private:
  void Blur();
  void Edit(char byte);
  void Show();

  bool isRefusing = false;  // the rest of a character that there was no room for
};

}  // namespace lumo
