/*
 * Gives four toys their behaviour by hooking into the move, release, tap and landing callbacks of
 * their base classes. The car acts on position updates, and a counter run by its frame update
 * paces both its puffs and its turns. The toy piece acts when it is handed an outline: it either
 * locks in and records itself there, or leaves the matter to its base class. The cracker adds a
 * burst on landing, and the cradle a sound.
 */
#include "objects/care_home/playground_pool/Toys.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/scene/Template.h"
#include "engine/system/Clock.h"
#include "objects/library/secrets/SecretToy.h"

namespace lumo::care_home {

using namespace core;

namespace {

constexpr Vec3 kInOutline{0, 0, -0.1F};

}  // namespace

LUMO_DEFINE(IOToyCar);
LUMO_DEFINE(IOSpecialToy);
LUMO_DEFINE(IOCracker);
LUMO_DEFINE(IONewtonCradleToy);

// The toy car

void IOToyCar::Init() {
  interval = -1;
  id = ID::TOYCAR;
  if (headLight) headLight->SetActive(false);
  onReleaseFilter.AddInteractors({ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND,
                                  ID::BOUNDARIES, ID::BASKET, ID::CHAIR, ID::DUSTBIN, ID::CONVEYOR_BELT, ID::GIFTPAPER,
                                  ID::GAP});
}

// The count runs only after a puff has set it to 0. At -1 it stays put, so the first move puffs at
// once.
void IOToyCar::IUpdate() {
  IObject::IUpdate();
  if (interval != -1 && interval < kPuffInterval) interval += kFrameTime;
}

Vec3 IOToyCar::OnPositionUpdate(Vec3 newPosition) {
  // Only in a child's hand: the landing after it is let go moves it too, and would leave the light on for good.
  if (headLight && IsSelected()) headLight->SetActive(true);
  // At or past the interval: a count that stops at it must still let the next puff out.
  if (interval == -1 || interval >= kPuffInterval) {
    // Position() is read before the move is handed to the base class, so it serves as the old
    // place. Going from x 2 to x 1.5 gives 0, left; a purely vertical move gives 1, right.
    CarSmokeAnimation(newPosition.x >= Position().x ? 1 : 0);
    interval = 0;
  }
  return IObject::OnPositionUpdate(newPosition);
}

void IOToyCar::CarSmokeAnimation(int dir) {
  const bool right = dir == 1;
  if (right != isPointingRight) {
    isPointingRight = right;
    // The exhaust offset flips along with the picture, so that smoke keeps coming from the same
    // end of the car: -0.5 becomes 0.5.
    smokePoint.x = -smokePoint.x;
    SetLocalScale({-GetNode().LocalScale().x, 1, 1});
  }
  if (!smoke) return;
  smokePos = Position() + smokePoint;
  smoke.Instantiate({.position = smokePos, .rotation = kNoRotation}).Destroy(kPuffLife);
}

void IOToyCar::OnReleased() {
  if (headLight) headLight->SetActive(false);
  IObject::OnReleased();
}

// The toy pieces

void IOSpecialToy::Init() {
  IOSimple::Init();
  id = ID::SPECIAL_TOY;
  onReleaseFilter.AddInteractors({ID::BASKET, ID::TOY_ANIM});
  sound1 = SoundManager::GetAudioKey(picksound, "");
  sound2 = SoundManager::GetAudioKey(dropsound, "");
}

bool IOSpecialToy::OnHandleInteractor(IEntity& interactor) {
  if (interactor.id == ID::TOY_ANIM) {
    animtoy = interactor.As<library::AnimatedToy>();
    // An outline that already has its piece turns a second one of the same number away to the base
    // class.
    if (animtoy && toy_number == animtoy->silvet_number && !animtoy->piece) {
      SetParent(animtoy);
      // Set after the parent, so that the offset is measured from the outline.
      SetLocalPosition(kInOutline);
      isStatic = true;
      toy = animtoy;
      toypos = animtoy->silvet;
      animtoy->piece = this;
      if (toypos) toypos->GetNode().SetActive(false);
      if (anim) anim->Play("anim1");
      return true;
    }
  }
  return IOSimple::OnHandleInteractor(interactor);
}

Ref<IObject> IOSpecialToy::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (sound1) PlaySound(sound1);
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> IOSpecialToy::OnPointerUp(Vec2 worldPoint, int pointerId) {
  if (sound2) PlaySound(sound2);
  return IOSimple::OnPointerUp(worldPoint, pointerId);
}

// The cracker

void IOCracker::Init() {
  IOBall::Init();
  OnGroundHit.Add(this, [this] { BurstOnCollide(); });
}

void IOCracker::BurstOnCollide() {
  // Either template may be empty, and an effect without a particle system is still made. The
  // cracker goes last, as its position places them.
  for (const Template<>& effect : {burstEffect, throweffect}) {
    if (!effect) continue;
    Node& made = effect.Instantiate({.position = Position(), .rotation = kNoRotation});
    if (const Ref<ParticleSystem> particles = made.Get<ParticleSystem>()) {
      particles->Emit(1);
      particles->Play();
    }
  }
  DestroySceneObject();
}

// The cradle

void IONewtonCradleToy::Init() {
  IOSimpleTap::Init();
  toySound = SoundManager::GetAudioKey(toySound, "");
}

void IONewtonCradleToy::PlayAudio() { PlaySound(toySound); }

}  // namespace lumo::care_home
