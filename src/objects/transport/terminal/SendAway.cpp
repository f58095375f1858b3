/*
 * Tries the drawer first, for a person, then the thing's own OnDump, and destroys the thing when
 * OnDump answers false.
 */
#include "objects/transport/terminal/SendAway.h"

#include "characters/PaletteObject.h"
#include "core/systems/InteractiveSystem.h"
#include "palette/BatchPaletteContent.h"
#include "palette/CharacterPalette.h"

namespace lumo::terminal {

void SendAway(core::IObject& thing, const core::IEntity& machine) {
  if (const Ref<characters::PaletteObject> person = thing.GetNode().Get<characters::PaletteObject>()) {
    const Ref<palette::CharacterPalette> drawer = palette::CharacterPalette::Of(thing.iSystem);
    if (drawer && drawer->content && drawer->content->OnCharacterDropped(person)) return;
  }
  // The start position is moved before the dump. With the machine's left edge at 10, a thing 2
  // wide gets x = 8.
  if (machine.Bounds().Contains(Vec2(thing.StartPosition))) {
    thing.StartPosition = {machine.Left() - thing.Width(), machine.Bottom(), thing.StartPosition.z};
  }
  if (!thing.OnDump()) thing.DestroySceneObject();
}

}  // namespace lumo::terminal
