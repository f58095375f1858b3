/*
 * A touch spawns a random item under the finger, announces it to listeners and then passes the
 * same pointer on to the copy, so that the copy answers the touch. The two subclasses count the
 * touches and return null once their allowance is used up.
 */
#include "objects/library/spawners/IOInstantiate.h"

#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/library/food/IOEatableItem.h"

namespace lumo::library {

namespace {

constexpr int kBasketCopies = 11;

}  // namespace

LUMO_DEFINE(IOInstantiate);
LUMO_DEFINE(Instantiation_Limit);
LUMO_DEFINE(IOFoodBasket);

void IOInstantiate::Init() {
  IOSimple::Init();
  isStatic = true;
}

Ref<core::IObject> IOInstantiate::OnPointerDown(Vec2 worldPoint, int pointerId) {
  PlaySound(spawnSound);
  IObject& copy = Spawn(Random().Pick(Items), Vec3(worldPoint, 0));
  if (const Ref<IOEatableItem> food = copy.Get<IOEatableItem>()) {
    food->respawnable = false;
    food->spawnable = true;
  }
  OnObjectInstantiated.Raise(copy);
  return copy.OnPointerDown(worldPoint, pointerId);
}

Ref<core::IObject> Instantiation_Limit::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // The count starts at 1, so a limit of 3 lets 1, 2 and 3 through and refuses at 4.
  if (copies > limit) return nullptr;
  ++copies;
  return IOInstantiate::OnPointerDown(worldPoint, pointerId);
}

Ref<core::IObject> IOFoodBasket::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (count >= kBasketCopies) return nullptr;
  ++count;
  return IOInstantiate::OnPointerDown(worldPoint, pointerId);
}

}  // namespace lumo::library
