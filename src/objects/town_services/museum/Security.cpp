#include "objects/town_services/museum/Security.h"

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

namespace {

constexpr float kLoadingCheck = 1;  // seconds between looks while the room comes back
constexpr float kButtonUpTime = 2;  // seconds the reset button stays pressed

void PlayEach(auto& animated, const char* state) {
  for (const auto& each : animated) {
    if (each && each->anim) each->anim->Play(state);
  }
}

}  // namespace

// The alarm

Ref<EmergencyCore> EmergencyCore::Find(const IEntity& anyone) {
  return anyone.iSystem ? anyone.iSystem->GetNode().GetInChildren<EmergencyCore>(Search::All) : nullptr;
}

void EmergencyCore::Init() {
  alphasprite = iSystem->GetNode().GetInChildren<library::IOSprite>(Search::All);
  if (alphasprite) {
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

void EmergencyCore::StopEmergency() {
  blinking.Stop();
  blinking = {};
  if (audioS) audioS->Stop();
  OpenGrills();
  OriginalAlpha();
  isEmergency = false;
}

void EmergencyCore::OpenGrills() {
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
  const float footOffset = interactee.Position().y - interactee.Bottom();
  interactee.MoveToLocal(Vec3(statuePosition.x, statuePosition.y + footOffset, statuePosition.z));
  childispresent = false;
  statue = offered;
  if (!emergencyCore) emergencyCore = EmergencyCore::Find(*this);
  if (emergencyCore && CheckStatues()) emergencyCore->StopEmergency();
  return true;
}

void EmergencyAlarm::OnChildRemoved(IEntity& removed) {
  if (removed.id != ID::STATUE || !statue || &removed != statue.Get()) return;
  childispresent = true;
  statue = nullptr;
  if (!emergencyCore) emergencyCore = EmergencyCore::Find(*this);
  if (emergencyCore) emergencyCore->StartEmergency();
}

bool EmergencyAlarm::CheckStatues() const {
  if (!iSystem) return true;
  for (const Ref<EmergencyAlarm>& pedestal : iSystem->GetNode().GetAllInChildren<EmergencyAlarm>(Search::All)) {
    if (pedestal->childispresent) return false;
  }
  return true;
}

void IOStatue::Init() {
  IOSimple::Init();
  id = ID::STATUE;
  onReleaseFilter.AddInteractors({ID::EMERGENCY_ALARM});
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
  audioS = GetNode().Add<AudioSource>();
  emergencyCore = EmergencyCore::Find(*this);
}

bool EmergencyReset::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (animator) animator->Play("anim1");
  audioS->Stop();
  if (sirenSound.Key) sirenSound.PlayOn(*audioS);
  if (!emergencyCore) emergencyCore = EmergencyCore::Find(*this);
  if (emergencyCore) emergencyCore->StopEmergency();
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

}  // namespace lumo::services
