#include "objects/town_services/classroom/Projector.h"

#include "core/surfaces/LetFall.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"
#include "engine/video/VideoPlayer.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(IO_CD);
LUMO_DEFINE(IOProjector_Presentation);
LUMO_DEFINE(ProjectorPlayer);

namespace {

constexpr int kOff = 0;
constexpr int kProjecting = 1;
constexpr float kWarmUp = 0.5F;    // before the lamp comes on
constexpr float kLampTime = 1.2F;  // before the slide is seen
constexpr float kCoolDown = 0.1F;
constexpr Vec3 kDiscPlace{0, 0, -1};

}  // namespace

// The projector

void IOProjector_Presentation::Init() {
  IOSimpleTap::Init();
  id = ID::DVDPLAYER;
  onReleaseFilter.AddInteractors({ID::DVD});
  ShowSlide(false);
  for (const Ref<Node>& slide : ppt) {
    if (slide) slide->SetActive(false);
  }
}

bool IOProjector_Presentation::OnHandleInteractee(IObject& interactee) {
  const Ref<IO_CD> disc = interactee.As<IO_CD>();
  if (cd || !disc || disc->id != ID::DVD || currentState != kOff) return false;
  if (disc->currentState == 0) {
    disc->currentState = 1;
    disc->UpdateState();
    disc->TapSound();
  }
  Take(*disc);
  disc->MoveToLocal(kDiscPlace);
  ++currentState;
  TapSound();
  Restart(showing, Playanimation());
  return true;
}

void IOProjector_Presentation::Take(IO_CD& disc) {
  // Into its place first: a disc that is already its own leaves it on the way, which would forget it.
  disc.SetParent(this, positioning);
  dvd1 = disc;
  cd = true;
}

Routine IOProjector_Presentation::Playanimation() {
  co_await Seconds(kWarmUp);
  if (anim) anim->Play("anim1");
  co_await Seconds(kLampTime);
  ShowSlide(true);
  if (dvd1) dvd1->GetNode().SetActive(false);
}

Routine IOProjector_Presentation::Closeanimation() {
  if (dvd1) dvd1->GetNode().SetActive(true);
  co_await Seconds(kCoolDown);
  ShowSlide(false);
  if (anim) anim->Play("anim0");
}

void IOProjector_Presentation::ShowSlide(bool shown) const {
  if (!dvd1) return;
  const int number = dvd1->cdno;
  if (number >= 0 && number < std::ssize(ppt) && ppt[number]) ppt[number]->SetActive(shown);
}

bool IOProjector_Presentation::OnTap(Vec2 worldPoint, int pointerId) {
  IOSimpleTap::OnTap(worldPoint, pointerId);
  if (!cd) return false;
  // Each stops the other, so that a quick tap back never leaves the slide and the disc both shown or both hidden.
  Restart(showing, currentState == kProjecting ? Playanimation() : Closeanimation());
  return false;
}

// Taken while it warms up, too: the show ends there, and the projector is free for another disc.
void IOProjector_Presentation::OnChildRemoved(IEntity& child) {
  if (!dvd1 || &child != dvd1.Get()) return;
  showing.Stop();
  ShowSlide(false);
  dvd1->GetNode().SetActive(true);
  dvd1 = nullptr;
  cd = false;
  currentState = kOff;
  UpdateState();
  if (anim) anim->Play("anim0");
}

Json IOProjector_Presentation::ToJSON() {
  Json record = IOSimpleTap::ToJSON();
  if (record.IsNull()) record = Json::Object({{"name", Name()}});
  Json children = Json::Array();
  if (dvd1 && dvd1->GetNode().IsWithin(GetNode()) && dvd1->Keeper() == SavedBy::Room) children.Add(dvd1->Record());
  record.Set("children", children);
  return record;
}

// Back as it was left: the slide shining and the disc hidden, or the disc seen in the projector that is off.
void IOProjector_Presentation::FromJSON(const Json& record) {
  const Json& children = record["children"];
  if (!children.IsArray() || cd) return;
  for (const Json& each : children.Items()) {
    const Ref<IObject> restored = RestoreChild(each, positioning);
    if (!restored) continue;
    const Ref<IO_CD> disc = restored.As<IO_CD>();
    if (!disc || cd) {
      LetLoose(*restored);
      continue;
    }
    Take(*disc);
    disc->GetNode().SetLocalPosition(kDiscPlace);
  }
  if (!cd) {
    currentState = kOff;
    UpdateState();
    return;
  }
  const bool projecting = currentState == kProjecting;
  ShowSlide(projecting);
  dvd1->GetNode().SetActive(!projecting);
  if (anim) anim->Play(projecting ? "anim1" : "anim0");
}

// The film screen

void ProjectorPlayer::Init(Camera& /*camera*/) {
  // It draws in the room, in front of the set, so it needs no camera of its own.
  if (image) image->SetActive(false);
  clipInfos = {{apartment::ClipID::One, Film::Find("ABC_video")}, {apartment::ClipID::Two, Film::Find("123_video")}};
}

void ProjectorPlayer::PlayVideo(apartment::ClipID clipId) {
  const auto found = std::ranges::find(clipInfos, clipId, &ClipInfo::clipID);
  if (found != clipInfos.end()) currentClip = found->clip;
  // A start-up still waiting would play after a stop.
  Restart(starting, StartVideoPlayer());
}

Routine ProjectorPlayer::StartVideoPlayer() {
  if (!videoPlayer || !currentClip) co_return;
  if (image) image->SetActive(true);
  videoPlayer->Stop();
  videoPlayer->clip = currentClip;
  if (audioSource) videoPlayer->audioSource = audioSource;
  videoPlayer->Prepare();
  co_await WaitUntil([this] { return !videoPlayer || videoPlayer->IsPrepared(); });
  if (!videoPlayer) co_return;
  videoPlayer->Play();
}

void ProjectorPlayer::StopVideo() {
  if (image) image->SetActive(false);
  starting.Stop();
  if (videoPlayer) {
    videoPlayer->Stop();
    videoPlayer->clip = {};
  }
}

}  // namespace lumo::services
