/*
 * Carries a bag from the belt's foot to its top and there either takes it in through the door or
 * lets it fall. A bag handed over glides to the foot, and when that glide ends it enters the list
 * of riders and gets a routine of its own. The list of riders and the list of routines run in
 * parallel, so entries are added and removed in pairs.
 */
#include "objects/transport/terminal/InclineBelt.h"

#include <algorithm>

#include "core/entities/IOSimpleTap.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "objects/transport/terminal/SendAway.h"

namespace lumo::terminal {

using namespace core;

LUMO_DEFINE(IOInclineConveyorBelt);

void IOInclineConveyorBelt::Init() {
  id = ID::CONVEYOR_BELT;
  isStatic = true;
  objectsList.clear();
  rides.clear();
}

// A belt without a door counts as shut, so its bags fall back.
bool IOInclineConveyorBelt::IsLuggageDoorOpen() const { return door && door->currentState == 1; }

bool IOInclineConveyorBelt::OnHandleInteractee(IObject& interactee) {
  interactee.ToggleAllColliders(false);
  interactee.SetParent(this, content);
  const Vec3 foot = startPoint ? startPoint->LocalPosition() : Vec3(0);
  // The callback holds a Ref to the belt and tests it, as the belt may be gone before the glide
  // ends.
  interactee.MoveToLocal({foot.x, foot.y, localZ},
                         {.function = Ease::linear, .step = 0.1F, .OnFinish = [belt = Ref(*this)](IObject& bag) {
                            if (belt) belt->MoveToStartPoint(bag);
                          }});
  return true;
}

void IOInclineConveyorBelt::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) { OnHandleInteractee(thing); }

void IOInclineConveyorBelt::MoveToStartPoint(IObject& bag) {
  bag.ToggleAllColliders(true);
  // The bag is listed before its routine starts, because the routine takes its depth from the size
  // of the list: the first rider gets localZ - 0.1, a second one beside it localZ - 0.2.
  objectsList.emplace_back(bag);
  rides.push_back(Start(MoveLuggageOnBelt(bag)));
}

Routine IOInclineConveyorBelt::MoveLuggageOnBelt(Ref<IObject> bag) {
  const float z = localZ - 0.1F * static_cast<float>(objectsList.size());
  PlaySound(beltSound);
  const Vec3 foot = startPoint ? startPoint->LocalPosition() : Vec3(0);
  const Vec3 top = endPoint ? endPoint->LocalPosition() : foot;
  for (float d = 0; d <= 1; co_await NextFrame()) {
    // The bag may have been destroyed during the wait, so it is tested again after each one.
    if (!bag) co_return;
    d += kFrameTime * moveSpeed;
    const Vec3 at = Eased(Ease::inOutQuad, foot, top, std::clamp(d, 0.0F, 1.0F));
    bag->SetLocalPosition({at.x, at.y, z});
  }
  if (!bag) co_return;
  // The door is asked at the top, so one that opens during the ride still lets the bag in.
  if (IsLuggageDoorOpen()) {
    co_await ScaleDown(bag);
  } else {
    DropLuggageToBottom(*bag);
  }
}

Routine IOInclineConveyorBelt::ScaleDown(Ref<IObject> bag) {
  bag->ToggleAllColliders(false);
  const Vec3 full = bag->GetNode().LocalScale();
  for (float t = 0; t < 1; co_await NextFrame()) {
    if (!bag) co_return;
    t += kFrameTime;
    // The inBack curve overshoots its start, and without the clamp the bag would swell before it
    // shrinks.
    bag->SetLocalScale(full * std::clamp(Eased(Ease::inBack, 1.0F, 0.0F, t), 0.0F, 1.0F));
  }
  if (!bag) co_return;
  PlaySound(boxSqueakSound);
  OnChildRemoved(*bag);
  bag->SetParent(nullptr);
  bag->SetLocalScale(full);
  bag->ToggleAllColliders(true);
  // Through the door: a person goes back to the drawer, the room's own bags come back in a while.
  SendAway(*bag, *this);
}

void IOInclineConveyorBelt::DropLuggageToBottom(IObject& bag) {
  bag.MoveTo(
      WithZ(bag.PositionAfterSettingBottom(Bottom()), Position().z - 0.1F),
      {.function = Ease::outBounce, .step = 0.05F, .OnFinish = [](IObject& landed) { landed.SetParent(nullptr); }});
}

void IOInclineConveyorBelt::OnChildRemoved(IEntity& child) {
  for (std::size_t i = 0; i < objectsList.size(); ++i) {
    if (objectsList[i] && objectsList[i]->GetInstanceID() != child.GetInstanceID()) continue;
    // The routine may be the one asking; stopping it then only ends it at its next wait.
    RoutineHandle ride = rides[i];
    // Both lists lose the same index, or later bags would be paired with the wrong routines.
    objectsList.erase(objectsList.begin() + static_cast<std::ptrdiff_t>(i));
    rides.erase(rides.begin() + static_cast<std::ptrdiff_t>(i));
    ride.Stop();
    return;
  }
}

}  // namespace lumo::terminal
