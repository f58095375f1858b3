/*
 * Fills the dialog from a list of strings and makes one button per label. A tap or Back ends in
 * Choose, which hides the dialog and then answers.
 */
#include "platform/dialogs/AlertDialog.h"

#include "engine/scene/Define.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/bridge/NativePlugin.h"

namespace lumo::platform {

LUMO_DEFINE(AlertDialog);

void AlertDialog::Show(const std::vector<std::string>& strings, std::function<void(const std::string&)> handler) {
  onChosen = std::move(handler);
  // Fewer than two strings throw std::out_of_range here or on the next line.
  title->text = strings.at(0);
  message->text = strings.at(1);
  lastLabel = strings.back();
  for (const std::string& label : std::span(strings).subspan(DialogCallback::kFirstButton)) {
    Node& button = (row->ChildCount() == 0 ? firstButton : otherButton).Instantiate({.parent = row});
    button.SetName(label);
    button.GetInChildren<Text>()->text = label;
    button.Get<Button>()->onClick = {GetNode(), "Choose", label};
  }
}

void AlertDialog::Choose(std::string label) {
  Dismiss();
  // Emptied before it is called, so a second Choose answers nothing.
  if (onChosen) std::exchange(onChosen, nullptr)(label);
}

}  // namespace lumo::platform
