#include "objects/care_home/clinic/Dentist.h"

#include <algorithm>

#include "characters/CharacterBehaviour.h"
#include "characters/parts/CharacterPart.h"
#include "core/sound/SoundManager.h"
#include "core/surfaces/LetFall.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::clinic {

using namespace core;
using characters::CharacterBehaviour;

namespace {

constexpr float kPullTime = 3;         // seconds at a mouth, in all, to pull a tooth
constexpr float kGrowStep = 0.05F;     // seconds between the growing tooth's steps
constexpr float kGrownScale = 0.9F;    // after which it is simply whole
constexpr float kGrowRate = 10;        // of the way per second
constexpr float kHandOverTime = 0.5F;  // seconds over a plate before the tooth is let go
constexpr float kToolReturnRate = 3;   // of the way home per second, for a wired tool

/// Where the dentist's things may be let go, as for most things that can be carried.
void AddDentistPlaces(IFilter& filter) {
  filter.Reset();
  filter.AddInteractors({ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND, ID::BOUNDARIES,
                         ID::BASKET, ID::CHAIR, ID::DUSTBIN, ID::CONVEYOR_BELT, ID::GIFTPAPER, ID::GAP, ID::TRASH,
                         ID::LUGGAGECARRIER, ID::CHARACTER, ID::CHARACTER_MOUTH});
}

bool IsSeated(const CharacterBehaviour& patient) { return patient.parent && patient.parent->id == ID::CHAIR; }

/// The one whose mouth that is, or none.
Ref<CharacterBehaviour> OwnerOfMouth(IEntity& mouth) {
  if (mouth.id != ID::CHARACTER_MOUTH) return nullptr;
  const Ref<characters::CharacterPart> part = mouth.As<characters::CharacterPart>();
  return part ? part->character : nullptr;
}

}  // namespace

void ShowShock(CharacterBehaviour& patient) {
  if (patient.animator) patient.animator->Play(IsSeated(patient) ? "Sitting_Lady_shock" : "shock_pose");
}

void EndShock(CharacterBehaviour& patient) {
  if (patient.animator && !patient.currentBed) patient.animator->Play(IsSeated(patient) ? "Sitting" : "Idle");
}

LUMO_DEFINE(IOTeethPlier);
LUMO_DEFINE(IODentalTool);
LUMO_DEFINE(IOTeeth);
LUMO_DEFINE(IODentistChair);
LUMO_DEFINE(IOOverHeadXray);

// ---- The pliers

void IOTeethPlier::Init() {
  id = ID::TEETHPLIER;
  AddDentistPlaces(onReleaseFilter);
  onReleaseFilter.AddInteractors({ID::SIMPLE_PLATE});
  toolSound = SoundManager::GetAudioKey(toolSound, {});
}

void IOTeethPlier::OnRestored() {
  isHaveTeeth = static_cast<bool>(teeth);
  if (teeth) teeth->SetLocalScale(Vec3(1));
}

bool IOTeethPlier::Hover(IEntity& interactor, bool isEntering) {
  if (interactor.id == ID::CHARACTER_MOUTH) {
    isHovering = true;
    isPlateHover = false;
    if (isEntering) instance = OwnerOfMouth(interactor);
    return true;
  }
  isHovering = false;
  isPlateHover = interactor.id == ID::SIMPLE_PLATE;
  return isPlateHover;
}

bool IOTeethPlier::OnHoverEnter(IEntity& interactor) { return Hover(interactor, true); }

bool IOTeethPlier::OnHover(IEntity& interactor) { return Hover(interactor, false); }

void IOTeethPlier::OnHoverExit(IEntity& interactor) {
  isHovering = false;
  isPlateHover = false;
  IObject::OnHoverExit(interactor);
}

Ref<IObject> IOTeethPlier::OnPointerUp(Vec2 worldPoint, int pointerId) {
  isHovering = false;
  return IObject::OnPointerUp(worldPoint, pointerId);
}

void IOTeethPlier::IUpdate() {
  if (isHaveTeeth && isPlateHover) {
    if (!waiting) waiting = Start(Waiting());
  } else {
    waiting.Stop();
    waiting = {};
  }

  if (!isHovering) {
    if (instance) EndShock(*instance);
    instance = nullptr;
    if (isPulling && !isSpawning) StopPulling();
  } else if (instance) {
    PlayMouthSound();
    if (!isPulling) {
      ShowShock(*instance);
      if (!isHaveTeeth) {
        isPulling = true;
        removing = Start(TeethRemove());
      }
    }
  }
  IObject::IUpdate();
}

void IOTeethPlier::StopPulling() {
  removing.Stop();
  removing = {};
  isPulling = false;
  if (iSystem && iSystem->Audio) iSystem->Audio->Stop();
}

void IOTeethPlier::PlayMouthSound() const {
  if (toolSound && iSystem && iSystem->Audio && !iSystem->Audio->IsPlaying()) PlaySound(toolSound);
}

Routine IOTeethPlier::TeethRemove() {
  while (t < kPullTime) {
    t += kFrameTime;
    co_await NextFrame();
  }
  isSpawning = true;
  IObject& grown = Spawn(tooth, GetNode().ToWorld(spawnPoint));
  grown.GetNode().SetRotation(kNoRotation);
  grown.SetParent(this);
  grown.SetLocalPosition(spawnPoint);
  grown.SetLocalScale(Vec3(0));
  teeth = grown;
  isHaveTeeth = true;
  // Taken out of the jaws while it grows, it stops this routine (see OnChildRemoved).
  while (teeth && teeth->GetNode().LocalScale().x < kGrownScale) {
    const Vec3 scale = teeth->GetNode().LocalScale();
    teeth->SetLocalScale(Lerp(scale, Vec3(1), std::clamp(kFrameTime * kGrowRate, 0.0F, 1.0F)));
    co_await Seconds(kGrowStep);
  }
  if (teeth) teeth->SetLocalScale(Vec3(1));
  t = 0;
  isSpawning = false;
}

Routine IOTeethPlier::Waiting() {
  float waited = 0;
  while (waited < kHandOverTime) {
    co_await NextFrame();
    waited += kFrameTime;
  }
  waiting = {};
  // Out of the jaws first, so that a plate that refuses it leaves it to fall, not stuck in jaws that count as empty.
  if (const Ref<IObject> held = teeth) {
    LetLoose(*held);
  }
  isHaveTeeth = false;
}

void IOTeethPlier::OnChildRemoved(IEntity& child) {
  IObject::OnChildRemoved(child);
  if (&child != teeth.Get()) return;
  if (isSpawning) {
    removing.Stop();
    removing = {};
    isSpawning = false;
    t = 0;
    teeth->SetLocalScaleLerped(Vec3(1));
  }
  isHaveTeeth = false;
  teeth = nullptr;
}

// ---- The tools

void IODentalTool::Init() {
  id = ID::DENTALTOOL;
  if (isWired) {
    onReleaseFilter.Reset();
    onReleaseFilter.AddInteractors({ID::CHARACTER_MOUTH});
  } else {
    AddDentistPlaces(onReleaseFilter);
  }
  initPos = LocalPosition();
  animator = Get<Animator>();
  toolSound = SoundManager::GetAudioKey(toolSound, {});
}

bool IODentalTool::OnHoverEnter(IEntity& interactor) {
  if (interactor.id != ID::CHARACTER_MOUTH) {
    isHovering = false;
    return false;
  }
  isHovering = true;
  instance = OwnerOfMouth(interactor);
  return true;
}

bool IODentalTool::OnHover(IEntity& interactor) {
  isHovering = interactor.id == ID::CHARACTER_MOUTH;
  return isHovering;
}

void IODentalTool::OnHoverExit(IEntity& interactor) {
  isHovering = false;
  IObject::OnHoverExit(interactor);
}

void IODentalTool::IUpdate() {
  if (!isHovering && isFilling) {
    if (animator) animator->Play("anim0");
    if (instance) EndShock(*instance);
    isFilling = false;
    if (iSystem && iSystem->Audio) iSystem->Audio->Stop();
  } else if (isHovering && instance) {
    if (animator) animator->Play("anim1");
    PlayMouthSound();
    if (!isFilling) {
      ShowShock(*instance);
      isFilling = true;
    }
  }
  IObject::IUpdate();
}

void IODentalTool::PlayMouthSound() const {
  if (toolSound && iSystem && iSystem->Audio && !iSystem->Audio->IsPlaying()) PlaySound(toolSound);
}

Ref<IObject> IODentalTool::OnPointerUp(Vec2 worldPoint, int pointerId) {
  isHovering = false;
  return IObject::OnPointerUp(worldPoint, pointerId);
}

void IODentalTool::OnReleased() {
  // A wired tool has nowhere to go but back to its holder.
  if (!isWired || !toolParent) return IObject::OnReleased();
  if (const Ref<IEntity> partner = hoverInteractor) OnHoverExit(*partner);
  hoverInteractor = nullptr;
  GoHome();
}

void IODentalTool::GoHome() {
  SetParent(toolParent);
  MoveToLocal(initPos, {.step = kFrameTime * kToolReturnRate});
}

// ---- Teeth, chair and lamp

void IOTeeth::Init() {
  IOSimple::Init();
  id = ID::TEETH;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND,
                                  ID::BOUNDARIES, ID::BASKET, ID::DUSTBIN, ID::CONVEYOR_BELT, ID::GIFTPAPER, ID::GAP,
                                  ID::TRASH, ID::LUGGAGECARRIER, ID::CHARACTER_MOUTH});
}

void IODentistChair::Init() {
  IOChair::Init();
  onReleaseFilter.AddInteractors({ID::OVERHEADXRAY});
  ResetImage();
}

void IODentistChair::SetImage() const {
  if (display) display->SetActive(true);
}

void IODentistChair::ResetImage() const {
  if (display) display->SetActive(false);
}

bool IODentistChair::IsShowing() const { return display && display->IsActiveSelf(); }

void IOOverHeadXray::Init() {
  IOSimple::Init();  // for the wall it hangs on
  id = ID::OVERHEADXRAY;
  onReleaseFilter.AddInteractors({ID::CHARACTER_MOUTH});
  if (beam) beam->SetActive(false);
}

void IOOverHeadXray::OnSelected() {
  if (!moveRoutine || !hasHome) home = Position();  // not while it is still on its way back
  hasHome = true;
  IOSimple::OnSelected();
}

bool IOOverHeadXray::OnHoverEnter(IEntity& interactor) {
  const Ref<CharacterBehaviour> patient = OwnerOfMouth(interactor);
  const Ref<IODentistChair> seat = patient ? patient->GetNode().GetInParents<IODentistChair>() : nullptr;
  if (!seat) return false;
  chair = seat;
  chair->SetImage();
  if (beam) beam->SetActive(true);
  return true;
}

void IOOverHeadXray::OnHoverExit(IEntity& interactor) {
  if (chair) chair->ResetImage();
  chair = nullptr;
  if (beam) beam->SetActive(false);
  IOSimple::OnHoverExit(interactor);
}

// It hangs from the ceiling on its cord: wherever it is let go, it swings back up to where it hung.
void IOOverHeadXray::OnReleased() {
  // Coming back with its room, it hangs where it was saved: a loose thing's landing would put it behind the wall.
  if (iSystem && iSystem->IsRestoringRecords()) return;
  if (!iSystem || !hasHome) return IOSimple::OnReleased();
  if (const Ref<IEntity> partner = hoverInteractor) OnHoverExit(*partner);
  hoverInteractor = nullptr;
  SetParent(nullptr);
  MoveTo(home);
}

// Saved where a finger held it, or on its way up, it took that for where it hangs: each visit so left hung it higher,
// until it was above the room.
void IOOverHeadXray::OnRestored() {
  IOSimple::OnRestored();
  if (hasHome) SetPosition(home);
}

}  // namespace lumo::clinic
