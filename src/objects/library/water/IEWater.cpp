/*
 * Takes an object let go over the water as its child and carries it through fall, splash and
 * sinking or floating in one routine. FallFromAbove brings it to the height from RestingHeight and
 * raises OnEnteredWater, to which Init has tied AddWaterVisuals. While the room is restored, the
 * fall and the splash are skipped. After each wait the routine asks IsAdrift again, since a finger
 * or another parent may have taken the object meanwhile.
 */
#include "objects/library/water/IEWater.h"

#include "core/Utilities.h"
#include "core/surfaces/IEMainGround.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kGravity = 20;     // units a second squared
constexpr float kDraught = 0.75F;  // how far below the surface an object's water point rests
constexpr float kDip = 0.2F;       // of an object let go below the surface
constexpr float kBobSpan = 0.25F;  // a little more than from the lowest to the highest point of a bob
constexpr float kAboveTheBed = 1;  // where sunken things rest
constexpr int kSinkFrames = 40;
constexpr float kFloaterSplashChance = 0.65F;
constexpr float kFoamPerWidth = 1.5F;
constexpr int kGroupedEffectOrder = 40;

/// Where the water line crosses the object, a step nearer the viewer.
Vec3 WaterPoint(const IObject& object) {
  return object.Position() + Vec3(object.MainCollider().Offset().x, object.waterHeightOffset, -1);
}

Ref<Node> Surround(IObject& object, const Template<>& effect, float stretch) {
  if (!effect) return nullptr;
  Node& copy =
      effect.Instantiate({.parent = object.GetNode(), .position = WaterPoint(object), .rotation = kNoRotation});
  if (const Ref<ParticleSystem> particles = copy.Get<ParticleSystem>()) {
    // An object 2 wide gets foam at 3 times its authored stretch; the wave, passed 1, keeps its
    // own.
    particles->stretch *= stretch;
    if (object.Get<SortingGroup>()) particles->sortingOrder = kGroupedEffectOrder;
  }
  return copy;
}

}  // namespace

LUMO_DEFINE(IEWater);

void IEWater::Init() {
  WaterBody::Init();
  OnEnteredWater.Add(this, [this](IObject& object) { AddWaterVisuals(object); });
}

bool IEWater::OnHandleInteractee(IObject& interactee) {
  if (!IsHighEnough(interactee) || !core::IsLetGoOver(interactee, *this)) return false;
  // Must come before the routine starts, because IsAdrift gives up an object whose parent is not
  // this water. A move still under way is stopped so that it does not compete with the fall.
  interactee.SetParent(this);
  interactee.moveRoutine.Stop();
  Start(FallFromAbove(RestingHeight(interactee), interactee));
  return true;
}

float IEWater::RestingHeight(const IObject& object) const {
  const float height = object.Position().y;
  if (height + object.waterHeightOffset > WaterLine()) return WaterLine() - kDraught - object.waterHeightOffset;
  // It was saved in mid-bob. Rounding that off keeps it from wandering a little at each visit.
  return iSystem->IsRestoring() ? std::round(height / kBobSpan) * kBobSpan : height - kDip;
}

Routine IEWater::FallFromAbove(float targetHeight, Ref<IObject> object) {
  const bool wasHereAlready = iSystem->IsRestoring();
  Vec3 position = wasHereAlready ? WithY(object->Position(), targetHeight) : object->Position();
  object->ToggleAllColliders(false);
  for (float speed = 0; position.y > targetHeight && IsAdrift(object);) {
    speed += kGravity * kFrameTime;
    position.y -= speed * kFrameTime;
    object->SetPosition(position);
    co_await NextFrame();
  }
  // Comes before the early exit, or an object caught in mid-fall would keep its colliders off.
  if (object) object->ToggleAllColliders(true);
  if (!IsAdrift(object)) co_return;

  object->SetPosition(WithZ(position, iSystem->mainGround->GetZOrder(position.y + object->waterHeightOffset)));
  OnEnteredWater.Raise(*object);
  if (!wasHereAlready) SplashWaterAtPosition(WaterPoint(*object), object->canSink ? 1 : kFloaterSplashChance);
  if (object->canSink) co_await SinkInteractee(object);
  if (IsAdrift(object)) object->StartFloating();
}

Routine IEWater::SinkInteractee(Ref<IObject> object) {
  const float start = object->Position().y;
  // Worked out once, from the depth at the surface; inside the loop it would be fed its own
  // result.
  const float z = SunkenZ(object->Position().z);
  for (int frame = 0; frame <= kSinkFrames && IsAdrift(object); ++frame) {
    const float progress = static_cast<float>(frame) / kSinkFrames;
    object->SetPosition({object->Position().x, Eased(Ease::inSine, start, Bottom() + kAboveTheBed, progress), z});
    co_await NextFrame();
  }
}

bool IEWater::IsAdrift(const Ref<IObject>& object) const {
  return object && object->parent == this && !object->IsSelected();
}

void IEWater::AddWaterVisuals(IObject& object) const {
  object.SetWaterMaterial(waterColor);
  if (object.canSink) return;
  object.waterData = {.foam = Surround(object, foam, kFoamPerWidth * object.Width()),
                      .wave = Surround(object, wave, 1)};
}

void IEWater::OnChildRemoved(IEntity& child) {
  if (const Ref<IObject> object = child.As<IObject>()) object->SetDefaultMaterial();
}

void IEWater::SplashWaterAtPosition(Vec3 position, float probability) {
  // Rolled once, so that splash and splash sound go together; the ripple appears either way.
  const bool splashes = Random().Chance(probability);
  if (ripple) ripple.Instantiate({.position = position});
  if (splash && splashes) splash.Instantiate({.position = position - Vec3(0, 0, 1)});
  PlaySound(splashes ? splashSound : rippleSound);
}

}  // namespace lumo::library
