/*
 * Hangs released tools on the first free hook. `slots` has the hook positions and `ladles`, index
 * for index, the tool on each; OnChildRemoved clears an entry, which frees its hook.
 */
#include "objects/library/pouring/IELadleStand.h"

#include "core/entities/IObject.h"
#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kLiftTurn = -90;  // degrees

}  // namespace

LUMO_DEFINE(HoldPoint);
LUMO_DEFINE(IELadleStand);

void IELadleStand::Init() {
  id = ID::LADLE_STAND;
  ladles.resize(slots.size());
}

bool IELadleStand::IsSlotAvailable() {
  slot = 0;
  while (slot < std::ssize(ladles) && ladles[slot]) ++slot;
  return slot < std::ssize(ladles);
}

bool IELadleStand::OnHandleInteractee(IObject& interactee) {
  const Ref<HoldableLadle> tool = interactee.As<HoldableLadle>();
  // A tool that is already listed is accepted as it is, since hanging it again would take up a
  // second hook.
  if (tool && std::ranges::count(ladles, tool) > 0) return true;
  if (!IsSlotAvailable()) return false;
  const Ref<HoldPoint> grip = interactee.Get<HoldPoint>();
  // A hook at (2, 5) and a grip at (0, 1) put the tool's origin at (2, 4).
  Hold(interactee, slots[slot] - Vec3(grip ? grip->holdPoint : Vec2(0), 0));
  ladles[slot] = tool;
  if (tool) tool->SetStartRotation();
  return true;
}

void IELadleStand::OnChildRemoved(IEntity& child) {
  for (Ref<HoldableLadle>& tool : ladles) {
    if (tool == &child) tool = nullptr;
  }
}

void IELadleStand::LiftOffHook(IObject& tool) {
  if (tool.parent.As<IELadleStand>()) tool.GetNode().SetLocalAngle(tool.GetNode().LocalAngle() + kLiftTurn);
}

}  // namespace lumo::library
