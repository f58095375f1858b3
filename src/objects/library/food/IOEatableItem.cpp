/*
 * Specialises the advanced food by adjusting ids, flags and release targets after the base Init
 * has run. The order matters, since the base sets values that are replaced here.
 */
#include "objects/library/food/IOEatableItem.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::library {
namespace {

namespace ID = core::ID;

struct IceCreamsServed {
  std::size_t count = 0;
};

}  // namespace

LUMO_DEFINE(IOEatableItem);
LUMO_DEFINE(IOBread);
LUMO_DEFINE(IOFish);
LUMO_DEFINE(IOIceCreamMonster);

void IOEatableItem::Init() {
  IOEatableAdvanced::Init();
  onReleaseFilter.AddInteractors({ID::COOKING_POT, ID::CHAMELEON, ID::MAT_GARDEN, ID::JUICE_MACHINE});
  respawnable = false;
  cutable = true;
}

void IOBread::Init() {
  IOEatableItem::Init();
  MergeId = ID::MergeID::BREAD;
}

void IOFish::Init() {
  IOEatableItem::Init();
  MergeId = ID::MergeID::FISH;
}

void IOIceCreamMonster::Init() {
  IOEatableItem::Init();
  // Replaces the EATABLE id set by the base, so another food's OnHandleInteractee no longer
  // accepts this one as a partner.
  id = ID::ICECREAM;
  onReleaseFilter.AddInteractors({ID::MUG_HOLDER});
}

void IOIceCreamMonster::SetIceCreamSprites() {
  const Ref<SpriteRenderer> renderer = GetNode().GetInChildren<SpriteRenderer>(Search::All);
  if (!renderer || iceCreamSprites.empty()) return;
  // The count is shared between ice creams. With three pictures, the calls get 0, 1, 2 and from
  // then on 0.
  const std::size_t count = Service<IceCreamsServed>().count++;
  renderer->sprite = iceCreamSprites[count < iceCreamSprites.size() ? count : 0];
}

}  // namespace lumo::library
