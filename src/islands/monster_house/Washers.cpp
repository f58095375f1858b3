#include "islands/monster_house/Washers.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "islands/monster_house/HoldPoint.h"
#include "islands/monster_house/IOTowel.h"

namespace lumo::islands {

using core::IObject;
namespace ID = core::ID;

LUMO_DEFINE(IOWM);
LUMO_DEFINE(IOWashingMachine);
LUMO_DEFINE(IOwashinMachinObstruct);
LUMO_DEFINE(IEClothsHolder);

namespace {

constexpr std::string_view kWashState = "washinMachineAnim";
constexpr float kTouchableAgain = 0.5F;  // seconds after the door opens
constexpr float kInFront = 1;            // how much nearer a thing dropped at its foot lies

/// Drops what is let go against the machine, above its foot, onto that foot and in front of it.
bool DropAtFoot(const IObject& machine, IObject& interactee) {
  if (interactee.Bottom() < machine.Bottom()) return false;
  interactee.DropTo(machine.Bottom(), machine.Position().z - kInFront);
  return true;
}

}  // namespace

// ---- The towel washer

void IOWM::Init() {
  id = ID::WASHING_MACHINE;
  MainCollider().SetEnabled(false);
  if (animObject) anim = animObject->GetInChildren<Animator>(Search::All);
  closeColliderOffset = TouchCollider().Offset();
  closeColloderSize = TouchCollider().Size();
  ShowState();
}

bool IOWM::OnHandleInteractee(IObject& interactee) {
  // Open, it takes one towel; closed, nothing goes in.
  if (currentState == 0 || IsWashing() || IsOccupied(*this) || !interactee.As<IOTowel>()) return false;
  PlaceAtHoldPoint(*this, interactee, holdPoint);
  return true;
}

bool IOWM::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!IsWashing()) TryPlayAnimation();
  return true;
}

void IOWM::ShowState() {
  for (int state = 0; state < std::ssize(states); ++state) {
    if (states[state]) states[state]->SetActive(state == currentState);
  }
}

void IOWM::TryPlayAnimation() {
  ++currentState;
  if (!states.empty()) currentState %= static_cast<int>(states.size());
  ShowState();
  if (currentState != 0) return SetAllActive(true);
  SetTouchCollider(closeColliderOffset, closeColloderSize);
  MainCollider().SetEnabled(false);
  if (!IsHolder()) return;
  SetAllActive(false);
  float length = 0;
  if (anim && anim->HasState(kWashState)) {
    anim->Play(kWashState);
    length = anim->Length(kWashState);
  }
  Restart(washing, Wait(length));
}

Routine IOWM::Wait(float sec) {
  co_await Seconds(sec);
  washing = {};
  TryPlayAnimation();
}

void IOWM::SetAllActive(bool status) {
  SetTouchCollider(openColliderOffset, openColliderSize);
  MainCollider().SetEnabled(status);
  if (stillObject) stillObject->SetActive(status);
  if (animObject) animObject->SetActive(!status);
}

void IOWM::SetTouchCollider(Vec2 offset, Vec2 size) {
  TouchCollider().SetOffset(offset);
  TouchCollider().SetSize(size);
}

bool IOWM::IsHolder() const {
  for (const Ref<Node>& child : GetNode().Children()) {
    if (child->Get<IOTowel>()) return true;
  }
  return false;
}

// Left in mid-wash, the towel is clean by the next visit: the door is open and the towel in it.
void IOWM::OnSaving() {
  if (!IsWashing()) return;
  washing.Stop();
  currentState = 1;
  ShowState();
  SetAllActive(true);
}

void IOWM::OnRestored() {
  if (!states.empty()) currentState = std::clamp(currentState, 0, static_cast<int>(states.size()) - 1);
  ShowState();
  if (currentState != 0) {
    SetAllActive(true);
  } else {
    SetTouchCollider(closeColliderOffset, closeColloderSize);
    MainCollider().SetEnabled(false);
  }
}

// ---- The washer with a drum

void IOWashingMachine::Init() {
  id = ID::WASHING_MACHINE;
  pickSound = dropSound = {};
  if (!holder) {
    const Ref<Node> above = GetNode().Parent();
    holder = (above ? *above : GetNode()).GetInChildren<IEClothsHolder>(Search::All);
  }
  if (holder) holder->MainCollider().SetEnabled(false);
  animMachine = GetNode().FindDeep("AnimMachine");
  machinStatic = GetNode().FindDeep("ImageMachine");
  if (animMachine) anim = animMachine->GetInChildren<Animator>(Search::All);
  UpdateState();
  TryPlayAnimation(Vec3(0), 0);
}

bool IOWashingMachine::OnObstructInteractee(IObject& interactee) {
  DropAtFoot(*this, interactee);
  return false;
}

bool IOWashingMachine::OnTap(Vec2 worldPoint, int pointerId) {
  if (IsWashing()) return true;
  IOSimpleTap::OnTap(worldPoint, pointerId);
  TryPlayAnimation(Vec3(worldPoint, 0), pointerId);
  return true;
}

void IOWashingMachine::TryPlayAnimation(Vec3 wP, int pI) {
  if (currentState != 0) return SetAllActive(true);
  if (holder) holder->MainCollider().SetEnabled(false);
  if (!holder || !IsOccupied(*holder)) return;
  if (animMachine) animMachine->SetActive(true);
  if (machinStatic) machinStatic->SetActive(false);
  holder->GetNode().SetActive(false);
  float length = 0;
  if (anim && anim->HasState(kWashState)) {
    anim->Play(kWashState);
    length = anim->Length(kWashState);
  }
  SetTouchable(false);
  Restart(washing, Wait(wP, pI, length));
}

Routine IOWashingMachine::Wait(Vec3 wP, int pI, float sec) {
  co_await Seconds(sec);
  // As if the child tapped: the door opens, and the drum and what is in it show again.
  IOSimpleTap::OnTap(wP, pI);
  TryPlayAnimation(wP, pI);
  co_await Seconds(kTouchableAgain);
  SetTouchable(true);
  washing = {};
}

void IOWashingMachine::SetTouchable(bool touchable) {
  MainCollider().SetEnabled(touchable);
  TouchCollider().SetEnabled(touchable);
}

void IOWashingMachine::SetAllActive(bool status) {
  if (holder) {
    holder->GetNode().SetActive(status);
    holder->MainCollider().SetEnabled(status);
  }
  if (machinStatic) machinStatic->SetActive(status);
  if (animMachine) animMachine->SetActive(!status);
}

// What is in the drum in mid-wash would be hidden from the record: the wash is over by the next visit.
void IOWashingMachine::OnSaving() {
  if (!IsWashing()) return;
  washing.Stop();
  currentState = 1;
  UpdateState();
  SetAllActive(true);
  SetTouchable(true);
}

void IOWashingMachine::OnRestored() {
  IOSimpleTap::OnRestored();
  if (currentState != 0) {
    SetAllActive(true);
  } else {
    SetAllActive(true);
    if (holder) holder->MainCollider().SetEnabled(false);
  }
}

bool IOwashinMachinObstruct::OnObstructInteractee(IObject& interactee) {
  // Above the machine's foot, it drops there and goes no further.
  return DropAtFoot(*this, interactee);
}

void IOwashinMachinObstruct::PlayAnimationSound(const std::string& sound) const {
  if (!sound.empty()) PlaySound(sound);
}

bool IEClothsHolder::OnHandleInteractee(IObject& interactee) {
  if (IsOccupied(*this) || (interactee.id != ID::TOWEL && interactee.id != ID::BODY_WEAR)) return false;
  PlaceAtHoldPoint(*this, interactee, holdPoint);
  return true;
}

}  // namespace lumo::islands
