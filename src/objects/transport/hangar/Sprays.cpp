#include "objects/transport/hangar/Sprays.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "objects/transport/hangar/Plane.h"

namespace lumo::hangar {

using namespace core;

namespace {

constexpr float kSprayRate = 2;    // of the counter, a second
constexpr float kDrainAt = 10;     // on the counter: five seconds of spraying
constexpr float kTankStep = 0.5F;  // how far the column moves at a drain or refill
constexpr float kStepDone = 0.49F;
constexpr float kEasing = 3;  // share of the way, a second
constexpr float kStepWait = 0.05F;

}  // namespace

LUMO_DEFINE(TankSpray);
LUMO_DEFINE(IOWaterSpray);
LUMO_DEFINE(IOFoamSpray);
LUMO_DEFINE(IOWaterFill);

void TankSpray::Init() {
  targetKind = ID::AIRPLANE;
  HangarTool::Init();
  workSound = SoundManager::GetAudioKey(workSound, "");
  if (waterFill) waterFill->SetActive(false);
}

float TankSpray::Level() const { return waterTransform ? waterTransform->Position().y : 0; }

bool TankSpray::HasWaterLeft() const { return !waterTransform || !end || Level() >= end->Position().y; }

bool TankSpray::Take(IEntity& partner) {
  // Another plane goes on with the work that runs.
  instance = partner.As<IOAirplane>();
  return static_cast<bool>(instance);
}

void TankSpray::Work() {
  if (!HasWaterLeft()) return;
  PlayState(1);
  waterMeasure += kSprayRate * kFrameTime;
  WaterDecrease();
  PlayWorkSound(workSound);
  if (!working) working = Start(WorkOn(*instance));
}

void TankSpray::Idle() {
  PlayState(0);
  StopWork(working);
}

void TankSpray::WaterDecrease() {
  if (waterMeasure < kDrainAt || moving) return;
  waterMeasure = 0;
  moving = Start(Decreasing());
}

bool TankSpray::Refill(Component& filler) {
  if (moving) return false;
  if (!waterTransform || !starts || Level() >= starts->Position().y) return true;
  moving = filler.Start(WaterFilling());
  return true;
}

Routine TankSpray::Decreasing() {
  co_await MoveColumn(waterTransform, Companion(), -kTankStep, nullptr);
  moving = {};
}

Routine TankSpray::WaterFilling() {
  co_await MoveColumn(waterTransform, Companion(), kTankStep, waterFill);
  moving = {};
}

/// The column eases a step up or down within the tank, which may be carried about meanwhile.
Routine TankSpray::MoveColumn(Ref<Node> column, Ref<Node> companion, float by, Ref<Node> pouring) {
  if (!column) co_return;
  if (pouring) pouring->SetActive(true);
  const Vec3 goal = column->LocalPosition() + Vec3(0, by, 0);
  const float stop = column->LocalPosition().y + (by > 0 ? kStepDone : -kStepDone);
  const Vec3 companionGoal = companion ? companion->LocalPosition() + Vec3(0, by, 0) : Vec3(0);
  const float share = std::clamp(kEasing * kFrameTime, 0.0F, 1.0F);
  while (column && (by > 0 ? column->LocalPosition().y <= stop : column->LocalPosition().y >= stop)) {
    column->SetLocalPosition(column->LocalPosition() + (goal - column->LocalPosition()) * share);
    if (companion)
      companion->SetLocalPosition(companion->LocalPosition() + (companionGoal - companion->LocalPosition()) * share);
    co_await Seconds(kStepWait);
  }
  if (pouring) pouring->SetActive(false);
}

void IOWaterSpray::Init() {
  id = ID::WATERSPRAY;
  TankSpray::Init();
  PlayState(0);
}

// A level that has not moved since it came back is written as it was read, not as a sum that rounds differently.
void IOWaterSpray::OnSaving() {
  if (waterTransform && waterTransform->LocalPosition() != restoredLocal) waterPos = waterTransform->Position();
}

void IOWaterSpray::OnRestored() {
  if (!waterTransform || waterPos == Vec3(0)) return;
  waterTransform->SetPosition(waterPos);
  restoredLocal = waterTransform->LocalPosition();
}

Routine IOWaterSpray::WorkOn(IOAirplane& plane) { return plane.FadeOut(); }

void IOFoamSpray::Init() {
  id = ID::FOAM;
  TankSpray::Init();
}

Routine IOFoamSpray::WorkOn(IOAirplane& plane) { return plane.FoamAlpha(); }

void IOWaterFill::Init() {
  isStatic = true;
  id = ID::WATERFILL;
}

bool IOWaterFill::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!iOWaterSpray) return false;
  iOWaterSpray->Refill(*this);
  return true;
}

}  // namespace lumo::hangar
