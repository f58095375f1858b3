#pragma once

#include "platform/dialogs/Overlay.h"

namespace lumo {
class Button;
class InputField;
}  // namespace lumo

namespace lumo::platform {

/// Posts a parent's message, with a description of the device, to the maker.
class Feedback : public Overlay {
  LUMO_COMPONENT(Feedback, Overlay, feedback, send, Send, Close)

 public:
  /// Closes the form when the request is over, whatever came of it.
  Routine Send();
  void Close() { Dismiss(); }

 private:
  Ref<InputField> feedback;
  Ref<Button> send;
};

}  // namespace lumo::platform
