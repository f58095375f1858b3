#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs/Overlay.h"

namespace lumo {
class Text;
}

namespace lumo::platform {

/// A title, a message and a row of buttons.
class AlertDialog : public Overlay {
  LUMO_COMPONENT(AlertDialog, Overlay, title, message, row, firstButton, otherButton, Choose)

 public:
  /// `strings` are the title, the message and the labels. The handler gets the label that was tapped.
  void Show(const std::vector<std::string>& strings, std::function<void(const std::string&)> handler);
  void Choose(std::string label);

  /// Chooses the last button, which by custom is the one that declines.
  void OnBack() override { Choose(lastLabel); }

 private:
  Ref<Text> title;
  Ref<Text> message;
  Ref<Node> row;
  Template<> firstButton;
  Template<> otherButton;

  std::function<void(const std::string&)> onChosen;
  std::string lastLabel;
};

}  // namespace lumo::platform
