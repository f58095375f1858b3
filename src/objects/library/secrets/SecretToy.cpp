/*
 * The first tap cracks the egg, and half a second later Hatch spawns a random toy as its child.
 * Once that toy is taken, OnChildRemoved turns off touches and slides the egg in again from the
 * place Init noted. A toy restored from a save needs no tap: OnSlotRestored goes straight to the
 * cracked state.
 */
#include "objects/library/secrets/SecretToy.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::library {

namespace {

constexpr float kHatchTime = 0.5F;   // seconds
constexpr float kFirstSlide = 0.5F;  // of the way, each second
constexpr float kSecondSlide = 0.55F;

}  // namespace

LUMO_DEFINE(SecretToy);
LUMO_DEFINE(AnimatedToy);

void SecretToy::Init() {
  isStatic = true;
  initpos = Position();
  for (std::size_t i = 1; i < brokenegg_sprite.size(); ++i) brokenegg_sprite[i]->SetEnabled(false);
  SlideIn(kFirstSlide);
}

bool SecretToy::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // Tests and sets the flag in one step, so a second tap during the hatching delay cannot start a
  // second toy.
  if (std::exchange(isCracked, true)) return false;
  PlaySound(breakingsound);
  GetAnimator().Play("anim1");
  After(kHatchTime, [this] { Hatch(); });
  return true;
}

void SecretToy::Hatch() {
  instantiatetoy = Spawn(Random().Pick(toys), positionoftoy->Position());
  instantiatetoy->SetParent(this);
}

// It lies where it hatched, in the egg that stays broken open.
void SecretToy::OnSlotRestored(const SlotInfo& /*slot*/, IObject& toy) {
  isCracked = true;
  GetAnimator().PlayAt("anim1", 1);
  toy.SetPosition(positionoftoy->Position());
}

void SecretToy::OnChildRemoved(IEntity& child) {
  if (instantiatetoy != &child) return;
  instantiatetoy = nullptr;
  TouchCollider().SetEnabled(false);
  if (brokenegg_sprite.empty()) return;
  brokenegg_sprite.front()->SetEnabled(true);
  SlideIn(kSecondSlide);
}

void SecretToy::SlideIn(float speed) {
  if (!position) return;
  SetPosition(initpos);
  // The speed is a share per second and becomes a share per frame: 0.5 with a frame of 0.02 s
  // gives steps of 0.01.
  MoveTo(position->Position(), core::LerpFunction::GetLerpFunction(Ease::linear, speed * kFrameTime));
}

}  // namespace lumo::library
