/*
 * Makes the footprints opaque while the room's selected object has a CharacterBehaviour and
 * transparent when nothing is selected; with another kind of object selected, their alpha stays as
 * it was.
 */
#include "minigames/FootMarker.h"

#include "characters/CharacterBehaviour.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace lumo::minigames {

void ShowFootMarker(SpriteRenderer& footprints, const core::InteractiveSystem& room) {
  const Ref<core::IObject>& selected = room.selectedIObject;
  if (selected && selected->Get<characters::CharacterBehaviour>()) {
    footprints.color = footprints.color.WithAlpha(1);
  } else if (!selected) {
    footprints.color = footprints.color.WithAlpha(0);
  }
}

}  // namespace lumo::minigames
