/*
 * Grows and cuts the lawn, and reshapes hedges. Both kinds of grass move one step towards an end
 * state per call of CultivateGrowable or Trim, and answer true only once a call finds them already
 * there, so the caller has to keep calling. The trimmer does that for cutting: from its update,
 * while it is held, it asks physics what lies under its blade and trims whatever can be trimmed.
 * The cutter only starts a routine on the hedge, which then runs by itself to the end.
 */
#include "objects/food_garden/garden/Lawn.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::garden {

using namespace core;

LUMO_DEFINE(ScaleOnGrow);
LUMO_DEFINE(AlphaOnGrow);
LUMO_DEFINE(IOGrassTrimmer);
LUMO_DEFINE(IOGrassCutter);
LUMO_DEFINE(IOGrassSculpture);

namespace {

// The share of the remaining gap to close in one frame. The clamp stops a high speed from stepping
// past the target.
float Step(float speed) { return std::clamp(kFrameTime * speed, 0.0F, 1.0F); }

float SquaredLength(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

}  // namespace

void ScaleOnGrow::InitKind() { id = ID::GROWABLE; }

void ScaleOnGrow::Init() {
  InitKind();
  growingSpeed = Random().Range(kMinSpeed, kMaxSpeed);
  GetNode().SetLocalScale(Vec3(kStartScale));
}

// Each step closes a share of what is left, so growth slows down and would never land exactly on
// 1; kCloseEnough ends it. All three axes count: at scale 0.94 the sum is 3 * 0.06 * 0.06 =
// 0.0108, not yet grown, and at 0.95 it is 0.0075, grown.
bool ScaleOnGrow::CultivateGrowable() {
  if (isGrown) return true;
  const Vec3 scale = GetNode().LocalScale();
  GetNode().SetLocalScale(scale + (Vec3(1) - scale) * Step(growingSpeed));
  // This tests the scale from before the step, so the patch is marked one call after it comes
  // close enough.
  if (SquaredLength(scale - Vec3(1)) < kCloseEnough) isGrown = true;
  return false;
}

bool ScaleOnGrow::Trim() {
  const Vec3 scale = GetNode().LocalScale();
  // The target, kStartScale, lies well under this limit (3 * 0.015 * 0.015 is about 0.0007), so
  // cutting always gets to an end, and a patch that has not grown yet counts as cut.
  if (SquaredLength(scale) < kCloseEnough) return true;
  GetNode().SetLocalScale(scale + (Vec3(kStartScale) - scale) * Step(growingSpeed));
  // Without this a cut patch would still pass for ready and could not be watered again.
  isGrown = false;
  return false;
}

// The base Init is left out on purpose of the fade: the patch keeps its full scale, and its speed
// is growthSpeed, not the random growingSpeed.
void AlphaOnGrow::Init() {
  InitKind();
  renderer = GetNode().GetInChildren<SpriteRenderer>();
  if (renderer) renderer->color = Color{0, 0, 0, 0};
}

bool AlphaOnGrow::CultivateGrowable() {
  if (isGrown) return true;
  // With nothing to draw the patch never becomes ready, while Trim reports it as already cut.
  if (!renderer) return false;
  const Color c = renderer->color;
  const float t = Step(growthSpeed);
  renderer->color = Color{c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a + (1 - c.a) * t};
  if (c.a > kGrownAlpha) isGrown = true;
  return false;
}

bool AlphaOnGrow::Trim() {
  if (!renderer) return true;
  const Color c = renderer->color;
  if (c.a < kCutAlpha) return true;
  // Fading out aims at zero, so each channel is just multiplied by what remains. It never reaches
  // zero, and kCutAlpha decides when the patch is cut.
  const float keep = 1 - Step(growthSpeed);
  renderer->color = Color{c.r * keep, c.g * keep, c.b * keep, c.a * keep};
  isGrown = false;
  return false;
}

void IOGrassTrimmer::Init() {
  IOSimple::Init();
  onReleaseFilter.RemoveInteractors({ID::DUSTBIN, ID::CHARACTER_HAND});
  onReleaseFilter.AddInteractors({ID::GROWABLE});
  animator = GetNode().GetInChildren<Animator>();
}

void IOGrassTrimmer::OnSelected() {
  IOSimple::OnSelected();
  if (animator) animator->Play("anim1");
  isSelected = true;
}

void IOGrassTrimmer::OnReleased() {
  IOSimple::OnReleased();
  if (animator) animator->Play("anim0");
  isSelected = false;
}

void IOGrassTrimmer::IUpdate() {  // NOLINT(bugprone-virtual-near-miss)
  IOSimple::IUpdate();
  if (isSelected) TrimGrassOnHover();
}

void IOGrassTrimmer::TrimGrassOnHover() {
  if (!areaCollider || !iSystem) return;
  std::vector<Ref<Collider>> found = CollidersTouching(*areaCollider);
  // The limit counts every collider found, grass or not, since sorting comes after it.
  if (found.size() > kMaxFound) found.resize(kMaxFound);
  for (const Ref<Collider>& collider : found) {
    if (!collider) continue;
    const Ref<IEntity> entity = iSystem->GetIEntityByInstanceId(collider->Id());
    if (!entity) continue;
    if (const Ref<IPlantTrim> grass = entity->As<IPlantTrim>()) grass->Trim();
  }
}

void IOGrassCutter::Init() {
  IOSimple::Init();
  id = ID::GRASS_CUTTER;
  onReleaseFilter.AddInteractors({ID::GRASS_SCULPTURE, ID::LADLE_STAND});
  animator = GetNode().GetInChildren<Animator>();
  cutSound = SoundManager::GetAudioKey(cutSound, {});
}

bool IOGrassCutter::OnHoverEnter(IEntity& interactor) {
  if (const Ref<IOGrassSculpture> hedge = interactor.As<IOGrassSculpture>()) {
    if (iSystem && iSystem->Audio) iSystem->Audio->PlayInLoop(cutSound);
    // The hedge runs the routine, so the reshaping goes on after the shears have moved away.
    hedge->Start(hedge->ChangeGrassSprite());
    return true;
  }
  return IOSimple::OnHoverEnter(interactor);
}

bool IOGrassCutter::OnHover(IEntity& interactor) {
  if (interactor.As<IOGrassSculpture>()) {
    if (animator) animator->Play("anim1");
    return true;
  }
  return IOSimple::OnHover(interactor);
}

void IOGrassCutter::OnHoverExit(IEntity& interactor) {
  // This happens on leaving anything, not just a hedge, so neither the snipping nor its loop
  // outlasts the contact.
  if (animator) animator->Play("anim0");
  if (iSystem && iSystem->Audio) iSystem->Audio->StopInLoopSound();
  IOSimple::OnHoverExit(interactor);
}

void IOGrassSculpture::Init() {
  id = ID::GRASS_SCULPTURE;
  if (!sprite) sprite = GetNode().GetInChildren<SpriteRenderer>();
}

void IOGrassSculpture::ChangeSprite() { Start(ChangeGrassSprite()); }

// Waits, shrinks for about 1 / 2.5 = 0.4 seconds, changes the picture, and grows for about 1 / 2 =
// 0.5 seconds. The picture changes while the scale is 0, so the swap is not seen.
Routine IOGrassSculpture::ChangeGrassSprite() {
  co_await Seconds(kWait);
  if (!sprite) co_return;
  Node& leaves = sprite->GetNode();
  for (float t = 0; t <= 1;) {
    t += kShrinkRate * kFrameTime;
    // The last pass takes t beyond 1, and the clamp turns that into a scale of exactly 0; in the
    // second loop it gives exactly 1.
    const float left = 1 - std::clamp(t, 0.0F, 1.0F);
    leaves.SetLocalScale(Vec3(left, left, 1));
    co_await NextFrame();
  }
  if (!grassSprites.empty()) {
    const Sprite& shape = grassSprites[Random().Range(0, static_cast<int>(grassSprites.size()))];
    // An empty entry keeps the old shape, and the draw may also land on the shape already shown.
    if (shape) sprite->sprite = shape;
  }
  for (float t = 0; t <= 1;) {
    t += kGrowRate * kFrameTime;
    const float grown = std::clamp(t, 0.0F, 1.0F);
    leaves.SetLocalScale(Vec3(grown, grown, 1));
    co_await NextFrame();
  }
  // The new picture may have other bounds, so the colliders are fitted after the swap.
  ColliderSizeChange(sprite->LocalBounds().Size());
  OnReleased();
}

void IOGrassSculpture::ColliderSizeChange(Vec2 size) {
  Collider& main = MainCollider();
  main.SetSize(size);
  // The hedge is drawn up from its foot: the box is centred on the leaves as drawn, not on the foot.
  Vec2 centre{0};
  if (sprite) {
    const Vec3 at = sprite->GetNode().LocalPosition();
    centre = Vec2(at.x, at.y) + sprite->LocalBounds().Center();
  }
  main.SetOffset(centre);
  // These two may be the main collider itself, which needs no copy. The others are copied last,
  // once both size and offset are set.
  if (&InteracteeCollider() != &main) InteracteeCollider().CopyFrom(main);
  if (&TouchCollider() != &main) TouchCollider().CopyFrom(main);
}

}  // namespace lumo::garden
