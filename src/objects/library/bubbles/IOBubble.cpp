/*
 * Lets a bubble drift and grow every frame until a timer or a tap bursts it, whichever comes
 * first.
 */
#include "objects/library/bubbles/IOBubble.h"

#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::library {

namespace {

constexpr float kShortestLife = 1;  // seconds
constexpr float kLongestLife = 15;
constexpr float kBurstTime = 0.2F;
constexpr float kFirstScale = 0.3F;
constexpr float kGrowthPerFrame = 0.001F;
constexpr float kDriftPerFrame = 0.08F;

}  // namespace

LUMO_DEFINE(IOBubble);

void IOBubble::Init() {
  IOSimpleTap::Init();
  lifeTime = After(Random().Range(kShortestLife, kLongestLife), [this] { Burst(); });
  Start(FloatBubbleX());
}

bool IOBubble::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // A bubble already bursting takes the tap without bursting or sounding twice.
  if (!lifeTime) return true;
  Burst();
  TapSound();
  return true;
}

Routine IOBubble::FloatBubbleX() {
  const Vec3 drift{Random().Range(-0.3F, 0.3F), Random().Range(0.2F, 0.3F), 0};
  // Growth goes by frames and widens only x and y: from 0.3 they reach 0.4 after 100 frames.
  for (float scale = kFirstScale;; scale += kGrowthPerFrame) {
    GetNode().SetLocalScale({scale, scale, kFirstScale});
    co_await EndOfFrame();
    GetNode().Translate(drift * kDriftPerFrame);
  }
}

void IOBubble::Burst() {
  // After a tap the timer could otherwise call Burst again before the node is gone.
  lifeTime.Stop();
  ++currentState;
  UpdateState();
  GetNode().Destroy(kBurstTime);
}

}  // namespace lumo::library
