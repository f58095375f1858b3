#include "islands/monster_house/IOCookingPot.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/food/IOEatableItem.h"

namespace lumo::islands {

LUMO_DEFINE(IOCookingPot);

void IOCookingPot::Init() {
  IOSimpleTap::Init();
  id = core::ID::COOKING_POT;
  MainCollider().SetOffset(colliderOffset);
  MainCollider().SetSize(colliderSize);
}

bool IOCookingPot::OnHandleInteractee(IObject& interactee) {
  const Ref<library::IOEatableItem> food = interactee.As<library::IOEatableItem>();
  // A food only coming back from the pot to its place is not cooked again: one over a pot set there since would go
  // round for ever.
  if (!food || !food->interactableWithPot || food->IsChanging()) return false;
  ++currentState;
  UpdateState();
  TapSound();
  Restart(colorChange, Over(changeTime, [this, from = liquid->color, to = food->eatableColor](float progress) {
            effect->color = liquid->color = Lerp(from, to, progress * changeTime);
          }));
  food->TryDestroyEatable();
  return true;
}

Color IOCookingPot::GetLiquidColor() const { return liquid->color; }

}  // namespace lumo::islands
