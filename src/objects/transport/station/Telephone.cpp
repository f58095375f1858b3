/*
 * Runs a wall telephone as two parts: a handset that can be dragged within an area, and a cradle
 * that holds one thing at a time. The handset's parent tells the code where it is, in a hand, on
 * the cradle or loose, and both the frame update and the release test it. Either can end in
 * HangUp, which slides the handset back to the place recorded in Init. Hovering over a mouth
 * starts an announcement routine whose handle doubles as the busy flag.
 */
#include "objects/transport/station/Telephone.h"

#include "core/entities/RestPoint.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::station {

using namespace core;

LUMO_DEFINE(IOTelePhone);
LUMO_DEFINE(IOTelePhoneBase);

namespace {

constexpr float kCarriedOffStep = 0.075F;     // of the way, each frame
constexpr float kLetGoStep = 3 * kFrameTime;  // of the way, each frame

}  // namespace

void IOTelePhone::Init() {
  id = ID::TELEPHONE;
  onReleaseFilter.AddInteractors({ID::TELEPHONEBASE, ID::CHARACTER_MOUTH, ID::CHARACTER_HAND});
  returnPoint = LocalPosition();
  for (Sound& sound : talkSound) sound = SoundManager::GetAudioKey(sound, "phone announcement");
  pickSound = SoundManager::GetAudioKey(pickSound, "phone reciever pick up");
  dropSound = SoundManager::GetAudioKey(dropSound, "phone reciever keeping back");
  if (telePhoneBase) SetParent(telePhoneBase);
}

// The edges count as inside, and without an area every point does.
bool IOTelePhone::InArea(Vec2 point) const {
  if (!phoneArea) return true;
  const Rect area = phoneArea->ShapeBounds();
  return point.x >= area.min.x && point.x <= area.max.x && point.y >= area.min.y && point.y <= area.max.y;
}

Vec3 IOTelePhone::OnPositionUpdate(Vec3 newPosition) {
  if (!phoneArea) return IObject::OnPositionUpdate(newPosition);
  const Rect area = phoneArea->ShapeBounds();
  return IObject::OnPositionUpdate({glm::clamp(Vec2(newPosition), area.min, area.max), newPosition.z});
}

void IOTelePhone::IUpdate() {
  // HangUp makes the cradle the parent, so this test fails from the next frame on and the hang-up
  // sound is not repeated.
  IObject::IUpdate();
  // Carried off in a hand, the cord pulls it back to the cradle.
  if (parent && parent->id != ID::TELEPHONEBASE && !InArea(Position())) HangUp(kCarriedOffStep);
}

void IOTelePhone::HangUp(float step) {
  if (!telePhoneBase) return;
  // The parent must change first, because returnPoint is in the cradle's space.
  SetParent(telePhoneBase);
  MoveToLocal(returnPoint, {.step = step});
  PlayPhoneEndSound();
}

bool IOTelePhone::OnHoverEnter(IEntity& interactor) {
  if (interactor.id == ID::CHARACTER_MOUTH && !talkRoutine) talkRoutine = Start(PlayTalkSound());
  return IObject::OnHoverEnter(interactor);
}

Routine IOTelePhone::PlayTalkSound() {
  if (!talkSound.empty()) {
    // One pick is kept for both the sound and its length, so the wait matches what is heard.
    const Sound said = Random().Pick(talkSound);
    PlaySound(said);
    if (const Ref<Animator> ring = Get<Animator>(); ring && ring->HasState("anim1")) ring->Replay("anim1");
    const float length = SoundManager::GetAudioClip(said.Key(), "phone announcement").Length();
    co_await Seconds(length);
  }
  // Clearing the handle lets the next touch of a mouth start another announcement.
  talkRoutine = {};
}

void IOTelePhone::OnReleased() {
  IObject::OnReleased();
  // A hand or the cradle may take it; let go anywhere else, it goes back on its cord.
  if (parent && (parent->id == ID::CHARACTER_HAND || parent->id == ID::TELEPHONEBASE)) {
    if (parent->id == ID::TELEPHONEBASE) PlayPhoneEndSound();
    return;
  }
  HangUp(kLetGoStep);
}

void IOTelePhone::PlayPickSound() { PlaySound(pickSound); }

void IOTelePhone::PlayPhoneEndSound() { PlaySound(dropSound); }

void IOTelePhoneBase::Init() {
  id = ID::TELEPHONEBASE;
  isStatic = true;
}

bool IOTelePhoneBase::OnHandleInteractee(IObject& interactee) {
  // Refuses a second thing, and also a thing that the cradle itself hangs under, which would close
  // a loop in the node tree.
  if (child || GetNode().Parent() == &interactee.GetNode()) return false;
  child = interactee;
  const Vec3 offset = RestPoint::OffsetOf(interactee);
  // With restPoint.x at 1 and an offset of 0.2, the thing is held at x 0.8; its own depth is kept.
  Hold(interactee, Vec3(restPoint.x - offset.x, restPoint.y - offset.y, interactee.LocalPosition().z));
  return true;
}

void IOTelePhoneBase::OnChildAttached(IEntity& attached) {
  // Covers things parented here directly, as HangUp does; one already held is not replaced.
  if (!child) child = attached.As<IObject>();
}

void IOTelePhoneBase::OnChildRemoved(IEntity& removed) {
  if (child != &removed) return;
  child = nullptr;
  removed.GetNode().SetLocalRotation(kNoRotation);
  removed.GetNode().SetLocalScale(Vec3(1));
}

}  // namespace lumo::station
