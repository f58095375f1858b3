#include "objects/care_home/clinic/IOAmbulance.h"

#include <algorithm>

#include "characters/CharacterBehaviour.h"
#include "characters/PaletteObject.h"
#include "characters/wear/Tethered.h"
#include "core/Utilities.h"
#include "core/entities/IEBed.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/care_home/clinic/HospitalCargo.h"
#include "objects/library/doors/IOAnimatedDoor.h"
#include "objects/library/seats/IOChair.h"
#include "palette/BatchPaletteContent.h"
#include "palette/CharacterPalette.h"

namespace lumo::clinic {

using namespace core;
using characters::PaletteObject;

namespace {

constexpr float kBedSlide = 5;      // of the way per second, into the ambulance
constexpr float kLeaveRate = 0.3F;  // of the way left per second, driving off
constexpr float kReturnRate = 1;    // and driving back
constexpr float kArrived = 0.1F;    // how near counts as there
constexpr float kStartPause = 1;    // seconds between the door shutting and the drive
constexpr float kSlotLag = 1;       // seconds before what rides along follows the trip's touchability

/// Whether an empty hospital bed's mattress takes that one.
bool BedTakes(const IEBed& bed, const IObject& character) {
  return character.id == ID::NEW_BORN_BABY_CHARACTER || (character.id == ID::CHARACTER && !bed.isBabyOnly);
}

void SetTouchable(Node& slot, bool enable) {
  for (const Ref<IObject>& each : slot.GetAllInChildren<IObject>(Search::All)) each->ToggleAllColliders(enable);
  if (const Ref<Collider> own = slot.Get<Collider>()) own->SetEnabled(enable);
}

}  // namespace

LUMO_DEFINE(IOAmbulance);

void IOAmbulance::Init() {
  id = ID::AMBULANCE;
  isStatic = true;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::HOSPITALBED});
  if (!bedBay) bedBay = GetNode();
  PlayOtherAnimation(1);
}

void IOAmbulance::PlayOtherAnimation(int states) const {
  for (const Ref<Animator>& animator : anotherAnimToPlay) {
    if (animator) animator->Play("anim" + std::to_string(states));
  }
}

// Loading and unloading

bool IOAmbulance::OnHandleInteractee(IObject& interactee) {
  const Ref<IOHospitalBed> loaded = interactee.As<IOHospitalBed>();
  if (!loaded || bed || isGoing) return false;
  // Brushing its side is not loading it.
  if (!iSystem->IsRestoring() && !IsLetGoOver(interactee, *this)) return false;
  interactee.SetParent(this, bedBay);
  bed = loaded;
  ieBed = loaded->bed;
  loaded->Fold(true);
  Slots.emplace_back(loaded->GetNode());
  if (iSystem->IsRestoring()) {
    interactee.SetLocalPosition(bedRestPoint);
  } else {
    Restart(bedMoving, BedMoving(interactee));
  }
  return true;
}

Routine IOAmbulance::BedMoving(Ref<IObject> beds) {
  const Vec3 target = WithZ(bedRestPoint, beds->LocalPosition().z);
  beds->MoveToLocal(target, {.step = kFrameTime * kBedSlide});
  while (beds && beds->GetNode().Parent() == bedBay && std::abs(beds->LocalPosition().x - target.x) > 1e-3F) {
    co_await NextFrame();
  }
  if (beds && beds->GetNode().Parent() == bedBay) beds->SetLocalPosition(bedRestPoint);
}

void IOAmbulance::OnChildRemoved(IEntity& child) {
  Base::OnChildRemoved(child);
  if (!bed || &child != bed.Get()) return;
  // Pulled out however early, it stands as a bed again and can be touched: nothing of the trip holds on to it.
  bedMoving.Stop();
  bed->Fold(false);
  SetTouchable(bed->GetNode(), true);
  std::erase(Slots, &bed->GetNode());
  bed = nullptr;
  ieBed = nullptr;
}

// The trip

void IOAmbulance::IUpdate() {
  const bool doorShut = !frontDoor || frontDoor->currentState == 0;
  if (!isGoing && bed && ioChair && ioChair->ISChild() && doorShut) {
    PlayOtherAnimation(0);
    Restart(trip, AmbulanceGo());
  }
  // What rides along follows the trip a second late, so that the door can still be seen to shut.
  if (slotsEnabled == isGoing) {
    slotLag += kFrameTime;
    if (slotLag >= kSlotLag) SwitchSlots(!isGoing);
  } else {
    slotLag = 0;
  }
  Base::IUpdate();
}

void IOAmbulance::SwitchSlots(bool enable) {
  slotsEnabled = enable;
  slotLag = 0;
  for (const Ref<Node>& slot : Slots) {
    if (slot) SetTouchable(*slot, enable);
  }
}

Routine IOAmbulance::AmbulanceGo() {
  isGoing = true;
  CheckingMask();
  co_await Seconds(kStartPause);
  co_await Drive(ends->Position().x, kLeaveRate);
  BringPatient();
  co_await Drive(starts->Position().x, kReturnRate);
  SetPosition(WithX(Position(), starts->Position().x));
  if (frontDoor) {
    frontDoor->currentState = 1;
    frontDoor->UpdateState();
    frontDoor->TapSound();
  }
  PlayOtherAnimation(1);
  isGoing = false;
  LogDebug("the ambulance is back");
}

/// Glides toward that x, slowing as it comes near.
Routine IOAmbulance::Drive(float targetX, float rate) {
  while (std::abs(Position().x - targetX) > kArrived) {
    const float x = Position().x;
    SetPosition(WithX(Position(), x + (targetX - x) * std::clamp(kFrameTime * rate, 0.0F, 1.0F)));
    co_await NextFrame();
  }
}

void IOAmbulance::BringPatient() {
  LogDebug("the ambulance turns");
  if (!bed || !ieBed || ieBed->IsCharacterPresent()) return;
  const Ref<PaletteObject> patient = CheckingCharacter();
  if (!patient) return;
  const Ref<palette::CharacterPalette> drawer = palette::CharacterPalette::Of(iSystem);
  const bool wasShown = patient->GetNode().IsActive();
  const Ref<Node> shelf = patient->GetNode().Parent();
  patient->GetNode().SetParent(iSystem->GetNode());
  patient->SetISystem(iSystem);
  if (!BedTakes(*ieBed, *patient)) {
    // A toddler or a pet would not lie in it, and is not left about in the street.
    LogDebug("{} stays in the drawer: the bed does not take it", patient->Name());
    patient->GetNode().SetParent(shelf);
    patient->GetNode().SetActive(wasShown);
    return;
  }
  patient->GetNode().SetActive(true);
  if (drawer) {
    drawer->TransferObjectToCurrentScene(*patient);
    if (drawer->content) drawer->content->RemoveObjectFromPalette(*patient);
  }
  patient->SetPosition(WithZ(ieBed->Position(), patient->Position().z));
  if (patient->OnHandleInteractor(*ieBed)) return;
  // It cannot be left lying in the air: back to the drawer.
  LogDebug("{} would not lie in the ambulance's bed", patient->Name());
  if (drawer && drawer->content) drawer->content->OnCharacterDropped(patient);
}

Ref<PaletteObject> IOAmbulance::CheckingCharacter() const {
  const Ref<palette::CharacterPalette> drawer = palette::CharacterPalette::Of(iSystem);
  if (!drawer) return nullptr;
  const auto fits = [this](const Ref<PaletteObject>& one) { return one && BedTakes(*ieBed, *one); };

  std::string choice;
  const int n = static_cast<int>(characterGuid.size());
  for (int tries = 0; tries < 2 * n && choice.empty(); ++tries) {
    const std::string& guid = characterGuid[Random().Range(0, n)];
    if (!drawer->IsObjectInCurrentScene(guid)) choice = guid;
  }
  if (drawer->content) {
    if (!choice.empty()) {
      if (const Ref<PaletteObject> listed = drawer->content->charFromCurntBatch(choice); fits(listed)) return listed;
    } else {
      // The first one of the drawer that the bed takes: a toddler or a pet would not lie in it.
      for (const Ref<PaletteObject>& each : drawer->content->CharactersOnScreen()) {
        if (fits(each)) return each;
      }
      return nullptr;
    }
  }
  if (choice.empty()) return nullptr;
  const Ref<PaletteObject> made = drawer->database.GetCharacterByGuid(choice);
  // It may be the one that the drawer shows, or one made anew, whose kind is known once it joins the room.
  return made && !drawer->IsObjectInCurrentScene(*made) ? made : nullptr;
}

void IOAmbulance::CheckingMask() const {
  if (!mask) return;
  const Ref<IEntity> holder = mask->parent;
  const bool hangsHere = holder == this || (!holder && mask->GetNode().Parent() == &GetNode());
  if (!mask->GetNode().Parent() || (hangsHere && !(ieBed && ieBed->IsCharacterPresent()))) return;
  mask->GoHome();
}

// Coming back

void IOAmbulance::OnRestored() {
  // A trip is not kept: whatever the room was left with, the ambulance stands at home.
  if (starts) SetPosition(WithX(Position(), starts->Position().x));
  isGoing = false;
  SwitchSlots(true);
  PlayOtherAnimation(1);
}

}  // namespace lumo::clinic
