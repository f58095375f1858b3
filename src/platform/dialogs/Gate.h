#pragma once

#include <functional>
#include <string>

#include "platform/dialogs/Overlay.h"

namespace lumo {
class Text;
}

namespace lumo::platform {

/// A question that only a grown-up can answer, typed on a keypad.
class Gate : public Overlay {
  LUMO_COMPONENT(Gate, Overlay, answerText, rightColor, wrongColor, ButtonPressed, Exit)

 public:
  /// Ignored while an answer is being checked.
  void ButtonPressed(std::string digit);
  void Exit() { Finish(false); }
  void OnBack() override { Exit(); }

  /// Runs once: with true if the gate was passed, else false.
  std::function<void(bool)> handler;
  Ref<Text> answerText;

 protected:
  /// Adds the digit to `typed`, and answers whether that is now long enough to be checked.
  virtual bool Append(const std::string& digit) = 0;
  virtual bool IsRight() const = 0;

  std::string typed;

 private:
  Routine Check();
  Routine Shake();
  void Finish(bool passed);

  Color rightColor{0, 1, 0};
  Color wrongColor{1, 0, 0};

  RoutineHandle checkRoutine;
};

}  // namespace lumo::platform
