#include "objects/transport/terminal/SendAway.h"

#include "characters/PaletteObject.h"
#include "core/systems/InteractiveSystem.h"
#include "palette/BatchPaletteContent.h"
#include "palette/CharacterPalette.h"

namespace lumo::terminal {

void SendAway(core::IObject& thing) {
  if (const Ref<characters::PaletteObject> person = thing.GetNode().Get<characters::PaletteObject>()) {
    const Ref<palette::CharacterPalette> drawer = palette::CharacterPalette::Of(thing.iSystem);
    if (drawer && drawer->content && drawer->content->OnCharacterDropped(person)) return;
  }
  if (!thing.OnDump()) thing.DestroySceneObject();
}

}  // namespace lumo::terminal
