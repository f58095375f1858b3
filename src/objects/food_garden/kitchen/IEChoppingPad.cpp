/*
 * Holds a single food and switches its cutable flag as it comes and goes; the knife reads that
 * flag before it cuts.
 */
#include "objects/food_garden/kitchen/IEChoppingPad.h"

#include "core/entities/IObject.h"
#include "engine/scene/Define.h"
#include "objects/library/food/IOEatableAdvanced.h"

namespace lumo::kitchen {

using namespace core;
using library::IOEatableAdvanced;

LUMO_DEFINE(IEChoppingPad);

bool IEChoppingPad::OnHandleInteractee(IObject& interactee) {
  if (IsOccupied() || !interactee.As<IOEatableAdvanced>()) return false;
  Hold(interactee, baseline);
  return true;
}

void IEChoppingPad::OnChildAttached(IEntity& child) {
  IEntity::OnChildAttached(child);
  const Ref<IOEatableAdvanced> food = child.As<IOEatableAdvanced>();
  if (!food) return;
  // A piece that is already cut is handed to ActiveEatable with the delay instead of being made
  // cutable at once, or a knife still hovering here could cut it again immediately.
  if (food->cutted) {
    food->Start(food->ActiveEatable(delay));
  } else {
    food->cutable = true;
  }
}

void IEChoppingPad::OnChildRemoved(IEntity& child) {
  IEntity::OnChildRemoved(child);
  if (const Ref<IOEatableAdvanced> food = child.As<IOEatableAdvanced>()) food->cutable = false;
}

}  // namespace lumo::kitchen
