/*
 * Carries foods and keeps a list of them in order of arrival, beside the engine's own list of held
 * objects. The hooks for attaching, removing and restoring keep that list up to date, and the oven
 * reads its first entry to learn what it has been given.
 */
#include "objects/food_garden/kitchen/IOPlateSimple.h"

#include <algorithm>

#include "engine/scene/Define.h"
#include "objects/library/food/IOEatableAdvanced.h"

namespace lumo::kitchen {

using namespace core;
using library::IOEatable;
using library::IOEatableAdvanced;

LUMO_DEFINE(IOPlateSimple);

void IOPlateSimple::Init() {
  IOSimple::Init();
  id = ID::SIMPLE_PLATE;
  child.clear();
  onReleaseFilter.AddInteractors({ID::OVEN, ID::EATABLE});
  if (isPlateStack) onReleaseFilter.AddInteractors({ID::SIMPLE_PLATE});
}

bool IOPlateSimple::OnHandleInteractee(IObject& interactee) {
  // A plate cannot lie on itself, and a thing whose bottom is lower than the plate's is not above
  // it.
  if (&interactee == this || interactee.Bottom() < Bottom()) return false;
  if (IsEatablePresent() && !multiples) return false;
  PlaceEatable(interactee);
  return true;
}

void IOPlateSimple::OnChildAttached(IEntity& entity) {
  IOSimple::OnChildAttached(entity);
  const Ref<IOEatableAdvanced> food = entity.As<IOEatableAdvanced>();
  // Anything else is one empty entry, however many such things lie here.
  if (std::ranges::find(child, food) == child.end()) child.push_back(food);
}

void IOPlateSimple::OnChildRemoved(IEntity& entity) {
  IOSimple::OnChildRemoved(entity);
  const Ref<IOEatableAdvanced> food = entity.As<IOEatableAdvanced>();
  if (const auto found = std::ranges::find(child, food); found != child.end()) child.erase(found);
}

// A restored thing may already be listed by OnChildAttached, so the same test for duplicates is
// made here.
void IOPlateSimple::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  const Ref<IOEatableAdvanced> food = thing.As<IOEatableAdvanced>();
  if (std::ranges::find(child, food) == child.end()) child.push_back(food);
}

Ref<IOEatableAdvanced> IOPlateSimple::FirstFood() const { return child.empty() ? nullptr : child.front(); }

bool IOPlateSimple::IsEatablePresent() const {
  // Wider than the list: a food that is not an IOEatableAdvanced is an empty entry there, but it
  // still fills the plate.
  return std::ranges::any_of(HeldObjects(), [](const Ref<IObject>& held) { return held.As<IOEatable>() != nullptr; });
}

void IOPlateSimple::PlaceEatable(IObject& eatable) {
  const float line = GetNode().ToWorld(baseLine).y;
  eatable.SetParent(this);
  eatable.SetLocalPosition(baseLine);
  // Finds the height at which the bottom of the food touches the line. A food one unit tall with
  // its origin in the middle comes to rest with that origin half a unit above it. Only y is taken
  // from this; x and z come from baseLine.
  const Vec3 resting = GetNode().ToLocal(eatable.PositionAfterSettingBottom(line));
  eatable.MoveToLocal({baseLine.x, resting.y, baseLine.z - 0.01F});
}

bool IOPlateSimple::OnDump() {
  // A plate made by an oven is gone for good; any other one regenerates.
  if (isSpawned) {
    DestroySceneObject();
  } else {
    Start(Regenerate());
  }
  return true;
}

}  // namespace lumo::kitchen
