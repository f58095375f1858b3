/*
 * Edits the text of a keypad's panel, one character or label at a tap, and treats the placeholder
 * as an empty entry.
 */
#include "objects/library/locks/Keypad.h"

#include "engine/scene/Define.h"
#include "engine/ui/Text.h"

namespace lumo::library {

LUMO_DEFINE(KeypadKey);
LUMO_DEFINE(Keyboard_keys);
LUMO_DEFINE(TerminatingCode);

bool KeypadKey::ClearPlaceholder() const {
  std::string& entry = Panel().Display().text;
  if (entry != IKeypadPanel::kPlaceholder) return false;
  entry.clear();
  return true;
}

bool Keyboard_keys::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // Goes first, or the label would be added to the end of the placeholder.
  ClearPlaceholder();
  Panel().Displaytext(*key);
  PlaySound(tapSound);
  return true;
}

bool TerminatingCode::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // The placeholder goes as a whole, since deleting one character would leave the rest as an
  // entry.
  if (ClearPlaceholder()) return true;
  // Calling pop_back on an empty string is undefined.
  if (std::string& entry = Panel().Display().text; !entry.empty()) entry.pop_back();
  PlaySound(tapSound);
  return true;
}

}  // namespace lumo::library
