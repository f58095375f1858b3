/*
 * Fills the plane's fuel box while a tool is held over it. HangarTool's frame update calls Work or
 * Idle, which set the box to 1 or 0 once per change, with isFilling remembering that it was set.
 * The oil can adds a pouring tilt and a drip clock, handled before that shared update.
 */
#include "objects/transport/hangar/Fuel.h"

#include <fmt/format.h>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"

namespace lumo::hangar {

using namespace core;

namespace {

constexpr float kTiltStep = 1;  // degrees a frame
constexpr float kDropEvery = 0.1F;
constexpr float kDropClock = 0.13F;  // an idle can's clock stops here
constexpr float kDropLife = 1;
constexpr float kDropGap = 0.1F;  // in front of the can

}  // namespace

LUMO_DEFINE(IOFuelBox);
LUMO_DEFINE(FuelTool);
LUMO_DEFINE(IOGasHandle);
LUMO_DEFINE(IOOilCan);

void IOFuelBox::Init() {
  id = ID::FUELBOX;
  isStatic = true;
  animator = Get<Animator>();
}

void IOFuelBox::StateChange(int value) {
  states = value;
  if (animator) animator->Play(fmt::format("anim{}", states));
}

void FuelTool::Init() {
  // Set before the base Init, which puts targetKind into the release filter of a tool that goes
  // home.
  targetKind = ID::FUELBOX;
  HangarTool::Init();
  fuelingSound = SoundManager::GetAudioKey(fuelingSound, "");
}

bool FuelTool::Take(IEntity& partner) {
  instance = partner.As<IOFuelBox>();
  return static_cast<bool>(instance);
}

void FuelTool::Work() {
  PlayWorkSound(fuelingSound);
  if (isFilling) return;
  instance->StateChange(1);
  isFilling = true;
}

// Runs on every frame without a hover, so without the isFilling check a resting tool would keep
// stopping the shared audio.
void FuelTool::Idle() {
  if (!isFilling) return;
  if (instance) instance->StateChange(0);
  isFilling = false;
  iSystem->Audio->Stop();
}

void IOGasHandle::Init() {
  id = ID::GASHANDLE;
  FuelTool::Init();
}

void IOOilCan::Init() {
  id = ID::OILCAN;
  // Must come before the base Init, or the can would take a station and glide back to it.
  goesHome = false;
  FuelTool::Init();
  onReleaseFilter.AddInteractors({ID::FUELBOX});
  toRotation = RotationZ(rotation);
}

void IOOilCan::IUpdate() {
  if (IsSelected()) {
    Tilt();
    if (interval == -1 || interval > kDropEvery) {
      LiquidDrop();
      interval = 0;
    }
  }
  // A drop resets the clock to 0 and the next falls once it passes 0.1. An idle clock halts around
  // 0.13, so the next carry drips at once.
  if (interval != -1 && interval < kDropClock) interval += kFrameTime;
  FuelTool::IUpdate();
}

Ref<IObject> IOOilCan::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (!IsSelected()) {
    Tilt();
    LiquidDrop();
  }
  return FuelTool::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> IOOilCan::OnPointerUp(Vec2 worldPoint, int pointerId) {
  if (pointerId == draggingPointerId) {
    isHovering = false;
    GetNode().SetLocalRotation(kNoRotation);
  }
  return FuelTool::OnPointerUp(worldPoint, pointerId);
}

void IOOilCan::Tilt() {
  const Quat now = GetNode().Rotation();
  const float angle = glm::degrees(glm::angle(glm::inverse(now) * toRotation));
  // With 30 degrees left the share is 1/30, a turn of one degree. Within the last degree it is 1,
  // which also avoids dividing by zero.
  const float share = angle <= kTiltStep ? 1 : kTiltStep / angle;
  GetNode().SetRotation(glm::slerp(now, toRotation, share));
}

void IOOilCan::LiquidDrop() const {
  if (!liquid || !liquidTransform) return;
  const Vec3 spout = liquidTransform->Position();
  liquid.Instantiate({.position = Vec3(spout.x, spout.y, Position().z - kDropGap), .rotation = kNoRotation})
      .Destroy(kDropLife);
}

}  // namespace lumo::hangar
