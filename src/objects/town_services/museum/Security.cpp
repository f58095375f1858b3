/*
 * Runs a room-wide alarm together with the things that raise and stop it. Pedestals, buttons and
 * the card lock look up the scene's EmergencyCore and call StartEmergency or StopEmergency on it;
 * the core then drives the siren, the blinking overlay, the grills and the warning lights. They
 * share isEmergency: the card lock reads it before raising an alarm, and the floor sensor before
 * opening its door. The core gathers its grills and lights once the scene has loaded, and a lookup
 * of the core that failed in Init is repeated on use, so these objects may be set up in any order.
 */
#include "objects/town_services/museum/Security.h"

#include "characters/CharacterBehaviour.h"
#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/lights/IOSprite.h"
#include "shell/SceneBuilder.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(EmergencyCore);
LUMO_DEFINE(EmergencyAlarm);
LUMO_DEFINE(IOStatue);
LUMO_DEFINE(EmerGencyTap);
LUMO_DEFINE(EmergencyReset);
LUMO_DEFINE(Emergencylights);
LUMO_DEFINE(IOEmergencyDoor);
LUMO_DEFINE(CardLockScanner);
LUMO_DEFINE(IOCard);
LUMO_DEFINE(DoorSensor);

namespace {

constexpr float kLoadingCheck = 1;     // seconds between looks while the room comes back
constexpr float kButtonUpTime = 2;     // seconds the reset button stays pressed
constexpr float kCardReadTime = 0.7F;  // seconds the key card is held over the lock before it turns

// Works for grills and lights alike, since both have an anim member. An empty reference or an
// object without an animator is passed over, so one incomplete object does not keep the rest from
// changing.
void PlayEach(auto& animated, const char* state) {
  for (const auto& each : animated) {
    if (each && each->anim) each->anim->Play(state);
  }
}

}  // namespace

// The alarm

Ref<EmergencyCore> EmergencyCore::Find(const IEntity& anyone) {
  // Searches the whole scene from its system node, not just the caller's own branch. The result is
  // null when the caller has no system yet or the scene has no alarm, so callers test it before
  // use.
  return anyone.iSystem ? anyone.iSystem->GetNode().GetInChildren<EmergencyCore>(Search::All) : nullptr;
}

void EmergencyCore::Init() {
  alphasprite = iSystem->GetNode().GetInChildren<library::IOSprite>(Search::All);
  if (alphasprite) {
    // The overlay's own colour is kept before anything blinks it. Without an overlay, nocolor
    // keeps its transparent black default.
    if (const Ref<SpriteRenderer> overlay = alphasprite->Get<SpriteRenderer>()) nocolor = overlay->color;
  }
  OriginalAlpha();
  allthedoors.clear();
  allthelights.clear();
  audioS = GetNode().Add<AudioSource>();
  doorSoundclose = SoundManager::GetAudioKey(doorSoundclose, "");
  doorSoundOpen = SoundManager::GetAudioKey(doorSoundOpen, "");
  gathering = Start(GetObjects());
}

// Grills and lights may still be arriving while the scene loads, so the search waits, looking
// again once a second. The lists are filled once here; ending with StopEmergency puts what was
// found into the open, dark state.
Routine EmergencyCore::GetObjects() {
  while (shell::SceneBuilder::IsSceneLoading()) co_await Seconds(kLoadingCheck);
  allthedoors = iSystem->GetNode().GetAllInChildren<IOEmergencyDoor>(Search::All);
  allthelights = iSystem->GetNode().GetAllInChildren<Emergencylights>(Search::All);
  StopEmergency();
}

void EmergencyCore::StartEmergency() {
  isEmergency = true;
  if (alphasprite) alphasprite->GetNode().SetActive(true);
  PlaySirenSound();
  CloseGrills();
  // A second start while the alarm is on restarts the siren and the grill animations, but must not
  // add a second blinking routine over the same overlay. The handle is tested for that reason, and
  // StopEmergency clears it so that the next alarm can blink again.
  if (!blinking && alphasprite) blinking = alphasprite->Start(alphasprite->Light_Blinking(alphacolor));
}

void EmergencyCore::PlaySirenSound() {
  audioS->Stop();
  if (sirenSound.Key) sirenSound.PlayOn(*audioS);
}

void EmergencyCore::CloseGrills() {
  if (!allthedoors.empty()) PlayDoorSound(doorSoundclose);
  PlayEach(allthedoors, "anim0");
  PlayEach(allthelights, "anim1");
}

// The order matters. Blinking ends before OriginalAlpha hides the overlay, or the routine could
// colour it again, and isEmergency is cleared last because OpenGrills reads it to decide whether
// the grills are heard.
void EmergencyCore::StopEmergency() {
  blinking.Stop();
  blinking = {};
  if (audioS) audioS->Stop();
  OpenGrills();
  OriginalAlpha();
  isEmergency = false;
}

void EmergencyCore::OpenGrills() {
  // Opening is heard only when an alarm is really ending. A stop with no alarm on, such as the one
  // after loading, sets the animations silently.
  if (!allthedoors.empty() && isEmergency) PlayDoorSound(doorSoundOpen);
  PlayEach(allthedoors, "anim1");
  PlayEach(allthelights, "anim0");
}

void EmergencyCore::OriginalAlpha() {
  if (alphasprite) alphasprite->SetColor(nocolor.WithAlpha(0));
}

// Pedestals and statues

void EmergencyAlarm::Init() {
  id = ID::EMERGENCY_ALARM;
  isStatic = true;
  emergencyCore = EmergencyCore::Find(*this);
}

bool EmergencyAlarm::OnHandleInteractee(IObject& interactee) {
  const Ref<IOSimple> offered = interactee.As<IOSimple>();
  if (interactee.id != ID::STATUE || !offered || !childispresent) return false;
  interactee.SetParent(this);
  // The statue is placed by its foot, not its origin. With its origin 0.5 above its bottom and
  // statuePosition.y at 0.2, it goes to a local height of 0.7, so statues of different heights all
  // stand on the same spot.
  const float footOffset = interactee.Position().y - interactee.Bottom();
  interactee.MoveToLocal(Vec3(statuePosition.x, statuePosition.y + footOffset, statuePosition.z));
  // Marked as taken before CheckStatues runs, which looks at this pedestal too; otherwise it would
  // still count as empty and the last statue put back could not stop the alarm.
  childispresent = false;
  statue = offered;
  if (!emergencyCore) emergencyCore = EmergencyCore::Find(*this);
  if (emergencyCore && CheckStatues()) emergencyCore->StopEmergency();
  return true;
}

bool EmergencyAlarm::OnObstructInteractee(IObject& interactee) {
  // A second statue would stand on the first, or hide behind it; it goes back instead, and nothing else is taken.
  const Ref<IOStatue> second = interactee.As<IOStatue>();
  if (!second || childispresent || &interactee == statue.Get()) return false;
  second->GoBack();
  return true;
}

void EmergencyAlarm::OnChildRemoved(IEntity& removed) {
  // Only the statue recorded here counts. Some other child leaving, or a statue that was never
  // accepted, neither frees the pedestal nor raises the alarm.
  if (removed.id != ID::STATUE || !statue || &removed != statue.Get()) return;
  childispresent = true;
  statue = nullptr;
  if (!emergencyCore) emergencyCore = EmergencyCore::Find(*this);
  if (emergencyCore) emergencyCore->StartEmergency();
}

bool EmergencyAlarm::CheckStatues() const {
  if (!iSystem) return true;
  // The pedestals are searched for anew at each call, so no list has to be kept up to date. One
  // empty pedestal is enough to fail: with three pedestals and two statues in place, the alarm
  // goes on.
  for (const Ref<EmergencyAlarm>& pedestal : iSystem->GetNode().GetAllInChildren<EmergencyAlarm>(Search::All)) {
    if (pedestal->childispresent) return false;
  }
  return true;
}

void IOStatue::Init() {
  IOSimple::Init();
  id = ID::STATUE;
  onReleaseFilter.AddInteractors({ID::EMERGENCY_ALARM});
  refusedSound = SoundManager::GetAudioKey(refusedSound, "wrong");
}

void IOStatue::OnSelected() {
  // Both are read before the base class handles the pick-up, so they describe the place the statue
  // is leaving. GoBack relies on them.
  cameFrom = parent;
  cameFromPosition = Position();
  IOSimple::OnSelected();
}

void IOStatue::GoBack() {
  PlaySound(refusedSound);
  // Going home through OnHandleInteractee gives the pedestal its statue back in the usual way,
  // including the check that may stop the alarm. If the pedestal has been filled meanwhile, or the
  // statue came from elsewhere, it glides to its old position instead.
  if (const Ref<EmergencyAlarm> pedestal = cameFrom ? cameFrom.As<EmergencyAlarm>() : nullptr;
      pedestal && pedestal->childispresent && pedestal->OnHandleInteractee(*this)) {
    return;
  }
  SetParent(nullptr);
  // OnReleased waits for the end of the glide, so the statue is let go at its old place and not
  // where it was refused.
  MoveTo(cameFromPosition, {.OnFinish = [](IObject& statue) { statue.OnReleased(); }});
}

// Buttons

void EmerGencyTap::Init() {
  animator = Get<Animator>();
  emergencyCore = EmergencyCore::Find(*this);
}

bool EmerGencyTap::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  currentState = currentState == 0 ? 1 : 0;
  if (animator) animator->Play(fmt::format("anim{}", currentState));
  if (!emergencyCore) emergencyCore = EmergencyCore::Find(*this);
  if (emergencyCore) {
    if (currentState == 1) {
      emergencyCore->StartEmergency();
    } else {
      emergencyCore->StopEmergency();
    }
  }
  return true;
}

void EmergencyReset::Init() {
  animator = Get<Animator>();
  // The button has a source of its own, so the core silencing its siren in StopEmergency does not
  // cut off the button's sound.
  audioS = GetNode().Add<AudioSource>();
  emergencyCore = EmergencyCore::Find(*this);
}

bool EmergencyReset::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (animator) animator->Play("anim1");
  audioS->Stop();
  if (sirenSound.Key) sirenSound.PlayOn(*audioS);
  if (!emergencyCore) emergencyCore = EmergencyCore::Find(*this);
  if (emergencyCore) emergencyCore->StopEmergency();
  // The wait goes through one handle, so that a further tap within the two seconds does not leave
  // an earlier wait to raise the button too soon.
  Restart(resetting, ResetGrills());
  return true;
}

Routine EmergencyReset::ResetGrills() {
  co_await Seconds(kButtonUpTime);
  if (animator) animator->Play("anim0");
}

// Lights and grills

void Emergencylights::Init() {
  id = ID::EMERGENCY_LIGHTS;
  anim = Get<Animator>();
}

void IOEmergencyDoor::Init() {
  id = ID::EMERGENCY_DOOR;
  anim = Get<Animator>();
}

// The card lock and its key card

void CardLockScanner::Init() {
  id = ID::LOCKSCANNER;
  onReleaseFilter.Reset();
  if (animator) animator->Play("anim0");
  if (scanAnimator) scanAnimator->Play("anim0");
  emergencyCore = EmergencyCore::Find(*this);
  isEmergencyStarted = false;
  // The bounds are read once, so the area is taken to stay where it is. Without a collider all
  // four limits stay 0, and the strict comparisons in IsAnybodyInside then find nobody.
  if (lockedArea) {
    const Rect area = lockedArea->ShapeBounds();
    minX = area.min.x;
    minY = area.min.y;
    maxX = area.max.x;
    maxY = area.max.y;
  }
  audioS = GetNode().Add<AudioSource>();
  scanningSound = SoundManager::GetAudioKey(scanningSound, "");
}

bool CardLockScanner::IsAnybodyInside() const {
  if (!iSystem) return false;
  // The drawer hangs below the room's camera, so its people are below the hub too; only those let out into the room
  // count.
  for (const Ref<characters::CharacterBehaviour>& character :
       iSystem->GetNode().GetAllInChildren<characters::CharacterBehaviour>(Search::All)) {
    if (character->inPalette) continue;
    const Vec2 at = character->Position();
    if (minX < at.x && at.x < maxX && minY < at.y && at.y < maxY) return true;
  }
  return false;
}

// Watches only while the lock is shut. isEmergencyStarted records that this lock raised the alarm,
// so it is raised once per visit to the area and not on each frame.
void CardLockScanner::IUpdate() {
  if (states == 0) {
    if (!emergencyCore) emergencyCore = EmergencyCore::Find(*this);
    if (IsAnybodyInside()) {
      // An alarm that something else raised is not this lock's to stop when the carpet is clear again.
      if (!isEmergencyStarted && emergencyCore && !emergencyCore->isEmergency) {
        emergencyCore->StartEmergency();
        isEmergencyStarted = true;
      }
    } else if (isEmergencyStarted) {
      if (emergencyCore) emergencyCore->StopEmergency();
      isEmergencyStarted = false;
    }
  }
  IObject::IUpdate();
}

void CardLockScanner::ChangeState() {
  if (states == 1) {
    if (animator) animator->Play("anim0");
    if (scanAnimator) scanAnimator->Play("anim0");
    PlayDoorSound(doorSoundClose);
    PlayScanningSound();
    states = 0;
    return;
  }
  if (animator) animator->Play("anim1");
  if (scanAnimator) scanAnimator->Play("anim1");
  PlayScanningSound();
  PlayDoorSound(doorSoundOpen);
  states = 1;
  // IUpdate stops watching once states is 1, so the alarm this lock raised has to be ended here.
  if (isEmergencyStarted) {
    if (!emergencyCore) emergencyCore = EmergencyCore::Find(*this);
    if (emergencyCore) emergencyCore->StopEmergency();
    isEmergencyStarted = false;
  }
}

void CardLockScanner::PlayScanningSound() const {
  if (!scanningSound) return;
  if (iSystem && iSystem->Audio) iSystem->Audio->Stop();
  PlaySound(scanningSound);
}

void CardLockScanner::PlayDoorSound(const AudioObject& sound) {
  if (!sound.Key || !audioS) return;
  audioS->Stop();
  sound.PlayOn(*audioS);
}

void IOCard::Init() {
  IOSimple::Init();
  id = ID::CARD;
  onReleaseFilter.AddInteractors({ID::LOCKSCANNER});
  hoverSound = SoundManager::GetAudioKey(hoverSound, "");
}

void IOCard::IUpdate() {
  if (IsSelected()) {
    // Its beeps end as it leaves the lock; they leave the room's other sounds alone while it is carried elsewhere.
    if (!hover.isHovering && wasHovering && iSystem && iSystem->Audio) iSystem->Audio->Stop();
    // Asked for on each frame over the lock; PlayHoveringSound does nothing while the room's
    // source is still playing, so the beeps follow one another instead of piling up.
    if (hover.isHovering && cardObj) PlayHoveringSound();
    wasHovering = hover.isHovering;
  }
  hover.Step(IsSelected(), static_cast<bool>(cardObj), [this] { return Start(CardHover()); });
  IOSimple::IUpdate();
}

Routine IOCard::CardHover() {
  co_await Seconds(kCardReadTime);
  if (cardObj) cardObj->ChangeState();
}

void IOCard::PlayHoveringSound() const {
  if (!hoverSound || (iSystem && iSystem->Audio && iSystem->Audio->IsPlaying())) return;
  PlaySound(hoverSound);
}

bool IOCard::OnHoverEnter(IEntity& interactor) {
  hover.isHovering = interactor.id == ID::LOCKSCANNER;
  if (!hover.isHovering) return false;
  cardObj = interactor.As<CardLockScanner>();
  return true;
}

// Sets the flag again while the card stays over the lock, as entering or leaving some other object
// clears it.
bool IOCard::OnHover(IEntity& interactor) {
  if (interactor.id != ID::LOCKSCANNER) return false;
  hover.isHovering = true;
  return true;
}

void IOCard::OnHoverExit(IEntity& interactor) {
  hover.isHovering = false;
  IOSimple::OnHoverExit(interactor);
}

Ref<IObject> IOCard::OnPointerUp(Vec2 worldPoint, int pointerId) {
  // Let go over the lock before its moment is up, the card has done nothing.
  hover.isHovering = false;
  // Stopping the routine is what cancels the reading: let go after 0.5 of the 0.7 seconds, the
  // card never reaches ChangeState.
  hover.hoverRoutine.Stop();
  hover.hoverRoutine = {};
  hover.waiting = false;
  // Left true, it would make the next pick-up away from the lock stop whatever the room is
  // playing.
  wasHovering = false;
  return IOSimple::OnPointerUp(worldPoint, pointerId);
}

// The floor sensor

void DoorSensor::Init() {
  id = ID::DOORSENSOR;
  if (door) dooranimation = door->Get<Animator>();
}

bool DoorSensor::OnHandleInteractee(IObject& interactee) {
  if (interactee.id == ID::CHARACTER) {
    const Ref<EmergencyCore> emergencyalarm = EmergencyCore::Find(*this);
    // The door may not have been set up when this sensor was, so a missing animator is looked for
    // again here.
    if (!dooranimation && door) dooranimation = door->anim ? door->anim : door->Get<Animator>();
    if ((!emergencyalarm || !emergencyalarm->isEmergency) && dooranimation) dooranimation->Play("anim1");
  }
  // Whoever stepped on it still goes to the floor, or wherever else takes them.
  return IObject::OnHandleInteractee(interactee);
}

}  // namespace lumo::services
