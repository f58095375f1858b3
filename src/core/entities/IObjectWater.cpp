// What an IObject does in and under water.

#include "core/entities/IObject.h"
#include "core/surfaces/IEMainGround.h"
#include "core/surfaces/WaterBody.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"

namespace lumo::core {

namespace {

constexpr float kBobSpeed = 1.35F;   // radians a second
constexpr float kDragTilt = 7;       // degrees
constexpr float kTiltDecay = 0.1F;   // each frame
constexpr float kTiltFollow = 0.2F;  // each frame

}  // namespace

Ref<WaterBody> IObject::Water() const { return parent.As<WaterBody>(); }

void IObject::StartFloating(float bobHeight) { Restart(floatRoutine, Float(bobHeight)); }

// Each height is computed from the rest position taken at the start, so the bobbing does not
// drift, but a position set from elsewhere is overwritten in the next frame. The random phase
// keeps objects from bobbing in step.
Routine IObject::Float(float bobHeight) {
  const Vec3 rest = Position();
  const float phase = Random().Range(0.0F, 3.0F);
  for (;;) {
    SetPosition(rest + Vec3(0, bobHeight * std::sin(phase + kBobSpeed * GameTime()), 0));
    co_await NextFrame();
  }
}

void IObject::SetWaterMaterial(Color tint) {
  wetSprites = GetNode().GetAllInChildren<SpriteRenderer>();
  // A glow or a level of liquid would not survive a change of shader.
  std::erase_if(wetSprites, [](const Ref<SpriteRenderer>& sprite) {
    return sprite->material.shader != Shader::Default && sprite->material.shader != Shader::Water;
  });
  // What can sink gets a fixed line of 0; for the rest the line follows the object's height, and
  // UpdateInWater renews it.
  const float waterLine = canSink ? 0 : Position().y + waterHeightOffset;
  for (const Ref<SpriteRenderer>& sprite : wetSprites) {
    sprite->material = {.shader = Shader::Water, .tint = tint, .waterLine = waterLine};
  }
}

void IObject::SetDefaultMaterial() {
  // The list is emptied as it is walked, so UpdateInWater has no sprites left to change. A sprite
  // may be gone by now, hence the test.
  for (const Ref<SpriteRenderer>& sprite : std::exchange(wetSprites, {})) {
    if (sprite) sprite->material = {};
  }
  isInsideWater = false;
  StopFloating();
  GetNode().SetLocalRotation(kNoRotation);
  if (canSink) return;
  if (waterData.foam) waterData.foam->Destroy();
  if (waterData.wave) waterData.wave->Destroy();
}

void IObject::UpdateInWater() {
  if (canSink || !Water()) return;
  for (const Ref<SpriteRenderer>& sprite : wetSprites) {
    if (sprite) sprite->material.waterLine = Position().y + waterHeightOffset;
  }
  // A sideways drag sets the tilt to 7 degrees, which decays by a tenth a frame while the node
  // closes a fifth of the gap. From upright, the first frame leaves the tilt at 6.3 and the node
  // at 1.26; after the drag both return to level.
  if (IsSelected() && dragVector.x != 0) waterTilt = RotationZ(kDragTilt * Sign(dragVector.x));
  waterTilt = Slerp(waterTilt, kNoRotation, kTiltDecay);
  GetNode().SetLocalRotation(Slerp(GetNode().LocalRotation(), waterTilt, kTiltFollow));
}

void IObject::DragInWater(WaterBody& water) {
  const float waterPoint = Position().y + waterHeightOffset;
  // Depth follows the point at the water line, not the object's bottom, and is renewed on each
  // call because dragging changes the height.
  const float z = iSystem->mainGround->GetZOrder(waterPoint);
  SetPosition(WithZ(Position(), canSink ? water.SunkenZ(z) : z));

  const bool pulledUp = Position().y > water.WaterLine();
  // A shore may slant, so the foot must also still be within the water's own shape, not only its bounds.
  const bool overAnEdge = Left() < water.Left() || Right() > water.Right() || Bottom() < water.Bottom() ||
                          !water.MainCollider().Contains({(Left() + Right()) / 2, Bottom()});
  if (pulledUp) water.SplashWaterAtPosition(Position(), 1);
  // Any one of these ends the drag in water: the flag is cleared and OnSelected takes over. Only
  // an object whose own position is above the line makes a splash.
  if (pulledUp || overAnEdge || waterPoint > water.WaterLine()) {
    isInsideWater = false;
    OnSelected();
  }
}

void IObject::TrailBubbles(Vec2 moveVector) {
  if (!iSystem || !iSystem->IsUnderwaterScene) return;
  // The squared length counts, so quick moves use up the distance sooner: one move of 0.5 takes
  // 0.25, while ten of 0.05 take only 0.025 together.
  distanceToNextBubble -= glm::dot(moveVector, moveVector);
  if (distanceToNextBubble >= 0) return;
  distanceToNextBubble = Random().Range(0.5F, 1.5F);
  iSystem->SpawnBubble(Position());
}

}  // namespace lumo::core
