/*
 * Reads the time at every update and turns each hand at most 0.7 degrees toward its mark, so the
 * hands sweep instead of jumping.
 */
#include "objects/library/clocks/IOAnalogClock.h"

#include "engine/scene/Define.h"

namespace lumo::library {

namespace {

constexpr float kTurnPerFrame = 0.7F;  // degrees
constexpr float kDegreesPerMinute = 6;
constexpr float kDegreesPerHour = 30;

void TurnToward(const Ref<Node>& hand, float degreesClockwise) {
  if (!hand) return;
  const float angle = hand->Angle();
  // DeltaAngle takes the shorter way round, so a hand passes twelve without running back.
  hand->SetAngle(angle + MoveTowards(0.0F, DeltaAngle(angle, -degreesClockwise), kTurnPerFrame));
}

}  // namespace

LUMO_DEFINE(IOAnalogClock);

void IOAnalogClock::IUpdate() {
  UpdateClock();
  IObject::IUpdate();
}

void IOAnalogClock::UpdateClock() const {
  const DateTime now = Now();
  const auto minute = static_cast<float>(now.Minute());
  TurnToward(sec, kDegreesPerMinute * static_cast<float>(now.Second()));
  TurnToward(minutes, kDegreesPerMinute * minute);
  // At 3:30 this is 30 * (3 + 0.5) = 105 degrees.
  TurnToward(hours, kDegreesPerHour * (static_cast<float>(now.Hour()) + minute / 60));
}

}  // namespace lumo::library
