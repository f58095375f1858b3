/*
 * Gives the spa's seats, shower, brush, mask packet and beauty products their reactions to being
 * used. The seats let their base class accept or refuse a sitter first, and only then start
 * animation and sound; removal undoes this. The shower follows attachment and removal in the same
 * way, while the brush and the products work between hover enter and hover exit. The packet
 * instead runs a one-time routine that replaces it with a sheet.
 */
#include "objects/care_home/babycare_spa_salon/SpaSeats.h"

#include "characters/skin/CharacterHair.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Math.h"

namespace lumo::care_home {

using namespace core;

namespace {

constexpr float kTearTime = 0.25F;  // seconds

}  // namespace

LUMO_DEFINE(IOSpaChair);
LUMO_DEFINE(IOAnimatedChair);
LUMO_DEFINE(IOBathroom);
LUMO_DEFINE(IOBodybrush);
LUMO_DEFINE(IOFaceMaskPacket);
LUMO_DEFINE(IOBeautyProduct);
LUMO_DEFINE(IOFaceProducts);
LUMO_DEFINE(IOHairProducts);

// The fish seat

void IOSpaChair::Init() {
  IOChair::Init();
  if (fish) anim = fish->GetInChildren<Animator>();
}

bool IOSpaChair::OnHandleInteractee(IObject& interactee) {
  // What the seat refuses goes on with its release, and the fish come only for somebody who sits.
  if (!IOChair::OnHandleInteractee(interactee)) return false;
  if (interactee.id == ID::CHARACTER && anim) anim->Play("anim1");
  return true;
}

void IOSpaChair::OnChildRemoved(IEntity& removed) {
  IOChair::OnChildRemoved(removed);
  // Asked after the base class has dealt with the removal, so that the fish leave only once the
  // seat holds nobody.
  if (removed.id == ID::CHARACTER && !ISChild() && anim) anim->Play("anim0");
}

// The massage seat

void IOAnimatedChair::Init() {
  IOChair::Init();
  if (!anim) anim = Get<Animator>();
  VibrationSound.Key = SoundManager::GetAudioKey(VibrationSound.Key, "");
  // Only a looping sound needs a source of its own, because it has to be stopped when the sitter
  // leaves; a single sound is played and forgotten.
  if (VibrationSound.loop) audioS = GetNode().Add<AudioSource>();
}

bool IOAnimatedChair::OnHandleInteractee(IObject& interactee) {
  if (!IOChair::OnHandleInteractee(interactee)) return false;
  // The sitter is already seated by now, so the answer is true even when there is nothing to
  // shake.
  if (!parent_Transform || !characterOnly || interactee.id != ID::CHARACTER) return true;
  // Only the picture goes under the shaking part: the seat stays its holder, so no removal is raised.
  interactee.GetNode().SetParent(parent_Transform);
  if (anim) anim->Play("anim1");
  VibratingSound();
  return true;
}

void IOAnimatedChair::VibratingSound() {
  if (!VibrationSound.loop) {
    PlaySound(VibrationSound.Key);
  } else if (audioS && VibrationSound.Key) {
    VibrationSound.PlayOn(*audioS);
  }
}

void IOAnimatedChair::OnChildRemoved(IEntity& removed) {
  IOChair::OnChildRemoved(removed);
  if (anim) anim->Play("anim0");
  // The shaking part may have left the sitter turned, so they are set straight once the base class
  // has let them go.
  removed.GetNode().SetLocalRotation(kNoRotation);
  if (audioS) audioS->Stop();
}

// The shower cabin

void IOBathroom::Init() {
  id = ID::BATHROOM;
  if (shower) shower->Stop();
}

bool IOBathroom::OnHandleInteractee(IObject& interactee) {
  // One bather at a time: while somebody is inside, the next one is refused.
  if (interactee.id != ID::CHARACTER || child) return false;
  // Everybody stands on their feet, so the feet go on the rest point, whatever the bather's size.
  child = interactee;
  Hold(interactee, restPoint);
  return true;
}

void IOBathroom::OnChildAttached(IEntity& /*attached*/) {
  if (shower) shower->Play();
  if (audioSource) audioSource->Play();
}

void IOBathroom::OnChildRemoved(IEntity& removed) {
  // Only the bather's own removal frees the cabin for somebody else.
  if (child == &removed) child = nullptr;
  if (shower) shower->Stop();
  if (audioSource) audioSource->Stop();
}

// The particle system itself is asked, so no separate flag can fall out of step with the water;
// without a shower the answer is false.
bool IOBathroom::IsRunning() const { return shower && shower->IsEmitting(); }

// The brush

void IOBodybrush::Init() {
  IOSimple::Init();
  id = ID::BODY_BRUSH;
  onReleaseFilter.AddInteractors({ID::CHARACTER});
  if (foam) foam->SetActive(false);
}

bool IOBodybrush::OnHoverEnter(IEntity& interactor) {
  if (interactor.id != ID::CHARACTER) return false;
  if (foam) foam->SetActive(true);
  return true;
}

bool IOBodybrush::OnHover(IEntity& interactor) { return interactor.id == ID::CHARACTER; }

void IOBodybrush::OnHoverExit(IEntity& interactor) {
  if (foam) foam->SetActive(false);
  IOSimple::OnHoverExit(interactor);
}

// The mask packet

void IOFaceMaskPacket::Init() {
  IOSimple::Init();
  id = ID::MASKPACKET;
}

Ref<IObject> IOFaceMaskPacket::OnPointerDown(Vec2 worldPoint, int pointerId) {
  heldAtTouch = parent && parent->id == ID::CHARACTER_HAND;
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

bool IOFaceMaskPacket::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // A tap on a packet in a hand does not open it, even if the touch has already lifted it out, so
  // it can be taken back without being torn.
  if (heldAtTouch || (parent && parent->id == ID::CHARACTER_HAND)) return false;
  // A second tap during the tearing is still answered, but starts no second routine, so one packet
  // gives one sheet.
  if (!opening) opening = Start(StartOpening());
  return true;
}

Routine IOFaceMaskPacket::StartOpening() {
  // The size is captured once, so each step scales the original and not the last result. Halfway,
  // at t = 0.5, the scale is 1 - 0.5 / 2 = 0.75; at the end it is full again, but the picture has
  // faded out.
  co_await Over(kTearTime, [this, size = GetNode().LocalScale()](float t) {
    SetLocalScale(size * (1 - std::clamp(PingPong(t, 0.5F), 0.0F, 1.0F) / 2));
    if (const Ref<SpriteRenderer> picture = Get<SpriteRenderer>()) picture->color = kWhite.WithAlpha(1 - t);
  });
  // Read before the packet is detached and destroyed, because the sheet appears at this spot and
  // is released there as if a finger had let go of it.
  const Vec3 where = Position();
  SetParent(nullptr);
  GetNode().SetActive(false);
  DestroySceneObject();
  if (faceSheet) Spawn(faceSheet, where).OnReleased();
}

// Face and hair products

void IOBeautyProduct::Init() {
  IOSimple::Init();
  id = ID::SALON_OBJECTS_HOVER;
  fromRotation = RotationZ(fromRotate);
  toRotation = RotationZ(toRotate);
  spraySound = SoundManager::GetAudioKey(spraySound, "");
  audioS = GetNode().Add<AudioSource>();
  audioS->clip = spraySound;
  audioS->loop = isLoop;
  audioS->volume = 1;
  audioS->Stop();
  if (particles) particles->Stop();
}

bool IOBeautyProduct::OnHoverEnter(IEntity& interactor) {
  // Anything but the partner gets the plain hover of the base class, with no tilt, particles or
  // sound.
  if (!IsPartner(interactor)) return IOSimple::OnHoverEnter(interactor);
  SetLocalRotationLerped(toRotation);
  if (animator) animator->Play("anim1");
  if (particles) particles->Play();
  audioS->Play();
  return true;
}

// The partner is not asked for here: whatever was left, the product goes back to its resting pose
// and falls silent.
void IOBeautyProduct::OnHoverExit(IEntity& interactor) {
  SetLocalRotationLerped(fromRotation);
  if (animator) animator->Play("anim0");
  if (particles) particles->Stop();
  audioS->Stop();
  IOSimple::OnHoverExit(interactor);
}

void IOFaceProducts::Init() {
  IOBeautyProduct::Init();
  onReleaseFilter.AddInteractors({ID::CHARACTER_MOUTH});
}

bool IOFaceProducts::IsPartner(const IEntity& interactor) const { return interactor.id == ID::CHARACTER_MOUTH; }

void IOHairProducts::Init() {
  IOBeautyProduct::Init();
  onReleaseFilter.AddInteractors({ID::CHARACTER_HAIR});
}

// Spray cans share the hair's kind, so the class decides.
bool IOHairProducts::IsPartner(const IEntity& interactor) const {
  return interactor.id == ID::CHARACTER_HAIR && interactor.As<characters::CharacterHair>();
}

}  // namespace lumo::care_home
