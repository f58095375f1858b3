/*
 * Check-in machines that react to things put on them. The belt keeps an entry for each bag with
 * its weight and its travelling routine; the total shown, the animation and the removal all work
 * from those entries, whether the bag reaches the end or is lifted off early. The scale adds and
 * subtracts a reading taken from width, and the body scanner holds one person, judging by its
 * children whether it is free.
 */
#include "objects/transport/terminal/CheckIn.h"

#include <algorithm>
#include <cmath>

#include "characters/CharacterBehaviour.h"
#include "core/entities/RestPoint.h"
#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "engine/ui/Text.h"
#include "objects/transport/terminal/SendAway.h"

namespace lumo::terminal {

using namespace core;

LUMO_DEFINE(IOConveyorBeltMachine);
LUMO_DEFINE(IEScanner);
LUMO_DEFINE(IEWeighMachine);
LUMO_DEFINE(IECharacterScan);

namespace {

constexpr float kStartDelay = 0.5F;  // seconds
constexpr float kTravelTime = 5;
constexpr float kScaleFactor = 20;  // a unit of width

// The fraction is cut off: a width of 1.37 gives 27.4 and reads 27. Adding and removing both use
// this, so a thing whose width has not changed takes off exactly what it put on.
int ScaleReading(const IObject& thing) { return static_cast<int>(thing.Width() * kScaleFactor); }

}  // namespace

void IOConveyorBeltMachine::Init() {
  id = ID::CONVEYOR_BELT_MACHINE;
  isStatic = true;
  animator = GetAnimator();
  ShowWeight();
}

void IOConveyorBeltMachine::IUpdate() {
  IObject::IUpdate();
  animator->Play(child.empty() ? "anim0" : "anim1");
}

float IOConveyorBeltMachine::WeightOf(const IObject& bag) {
  // The bag's outer box counts once, then each box collider is added to it, overlapping or not. A
  // bag of 2 by 1 with one collider of 1 by 1 weighs 3; colliders of other shapes add nothing.
  float total = bag.Width() * bag.Height();
  for (const Ref<Collider>& box : bag.GetNode().GetAllInChildren<Collider>()) {
    if (box->GetShape() != Shape::Box) continue;
    const Rect bounds = box->Bounds();
    total += bounds.Width() * bounds.Height();
  }
  return total;
}

bool IOConveyorBeltMachine::OnHandleInteractee(IObject& interactee) {
  interactee.SetParent(this);
  interactee.SetLocalPosition(WithZ(interactee.LocalPosition(), restPoint.z));
  const float bagWeight = WeightOf(interactee);
  weight += bagWeight;
  ShowWeight();
  // The weight is stored with the entry, so removal subtracts what was added even if the bag's
  // size has changed since. Move waits before it does anything, so the entry exists by the time it
  // needs it.
  child.push_back({interactee, Start(Move(interactee)), bagWeight});
  return true;
}

void IOConveyorBeltMachine::ShowWeight() {
  // In the default rounding mode halves go to the even number: 2.5 shows 2 and 3.5 shows 4.
  if (weightText) weightText->SetText(std::to_string(static_cast<int>(std::nearbyint(weight))) + " ");
}

Routine IOConveyorBeltMachine::Move(Ref<IObject> bag) {
  co_await Seconds(kStartDelay);
  PlaySound(sound);
  for (float t = 0; t <= kTravelTime; co_await NextFrame()) {
    if (!bag || !endPos) co_return;
    t += kFrameTime;
    // The blend starts from where the bag is now, not from where it was put down, and its share
    // grows with t, so the bag sets off gently.
    bag->SetPosition(Lerp(bag->Position(), endPos->Position(), std::clamp(t * kFrameTime, 0.0F, 1.0F)));
  }
  co_await Seconds(0.01F);
  if (!bag) co_return;
  // The entry goes first. Should clearing the parent report the removal again, no entry is found
  // and the weight is not subtracted twice.
  OnChildRemoved(*bag);
  bag->SetParent(nullptr);
  SendAway(*bag, *this);
}

void IOConveyorBeltMachine::OnChildRemoved(IEntity& removed) {
  const auto found = std::ranges::find_if(
      child, [&](const Bag& entry) { return entry.bag && entry.bag->GetInstanceID() == removed.GetInstanceID(); });
  if (found == child.end()) return;
  IObject::OnChildRemoved(removed);
  // Taken off by hand, it travels no further. The routine may be the one asking, which ends by itself.
  RoutineHandle travel = found->travel;
  // Held at zero, since adding and subtracting floats can leave a tiny negative rest.
  weight = std::max(0.0F, weight - found->weight);
  child.erase(found);
  travel.Stop();
  ShowWeight();
  iSystem->Audio->Stop();
}

bool IEScanner::OnHandleInteractee(IObject& interactee) {
  HandleInteractee(interactee);
  if (scanningAnim) scanningAnim->Replay("anim0");
  return true;
}

void IEWeighMachine::Init() {
  IEShelf::Init();
  // The count is a component field and may not start at zero, so the display is filled from it at
  // once.
  SetText(w);
}

void IEWeighMachine::SetText(int shown) {
  if (weighingText) weighingText->SetText(std::to_string(shown) + ".00");
}

bool IEWeighMachine::OnHandleInteractee(IObject& interactee) {
  // A thing let go below the shelf is refused before it can be weighed.
  if (interactee.Bottom() < Bottom()) return false;
  HandleInteractee(interactee);
  w += ScaleReading(interactee);
  SetText(w);
  return true;
}

void IEWeighMachine::OnChildRemoved(IEntity& removed) {
  const auto* thing = dynamic_cast<const IObject*>(&removed);
  if (!thing) return;
  w -= ScaleReading(*thing);
  SetText(w);
}

void IECharacterScan::Init() {
  id = ID::CHARACTER_SCAN_MACHINE;
  onReleaseFilter.AddInteractors({ID::CHARACTER});
  animator = GetAnimator();
}

bool IECharacterScan::IsOccupied() const {
  return std::ranges::any_of(GetNode().Children(), [](const Ref<Node>& node) {
    return static_cast<bool>(node->Get<characters::CharacterBehaviour>());
  });
}

bool IECharacterScan::OnHandleInteractee(IObject& interactee) {
  // This has to come before SetParent, or the newcomer would be counted as the one already inside.
  if (IsOccupied()) return false;
  interactee.SetParent(this);
  animator->Play("anim1");
  PlaySound(scanSound);
  const Vec3 offset = RestPoint::OffsetOf(interactee);
  // The rest point, not the origin, is brought to holdPoint: with a hold at (0, 2) and an offset
  // of (0, -1), the origin goes to (0, 3). The offset's depth is ignored.
  interactee.MoveToLocal(holdPoint - Vec3(offset.x, offset.y, 0));
  return true;
}

void IECharacterScan::OnChildRemoved(IEntity& /*child*/) {
  animator->Play("anim0");
  iSystem->Audio->Stop();
}

}  // namespace lumo::terminal
