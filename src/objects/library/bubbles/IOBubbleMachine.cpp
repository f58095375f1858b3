/*
 * Switches between blowing a random item every half second and standing idle; taps and a disabled
 * collider both go through Advance.
 */
#include "objects/library/bubbles/IOBubbleMachine.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::library {

namespace {

constexpr float kSpoutHeight = 0.2F;
constexpr float kBubbleZ = core::DRAG_Z_ORDER - 1;
constexpr float kBubbleInterval = 0.5F;  // seconds

}  // namespace

LUMO_DEFINE(IOBubbleMachine);

void IOBubbleMachine::IUpdate() {
  const bool isShutAway = !MainCollider().IsEnabled();
  // With its collider off, as inside a shut IOBag, no tap could stop it, so it switches itself
  // off.
  if (isShutAway && currentState != 0) Advance();
  IOSimpleTap::IUpdate();
}

bool IOBubbleMachine::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  Advance();
  return true;
}

void IOBubbleMachine::Advance() {
  const bool wasOff = currentState++ == 0;
  UpdateState();
  // Stopping first keeps two blowing routines from overlapping; only a step from state 0 starts
  // one.
  blowing.Stop();
  if (wasOff) blowing = Start(SpawnBubble());
}

Routine IOBubbleMachine::SpawnBubble() {
  while (true) {
    Spawn(Random().Pick(Items), {Position().x, Position().y + kSpoutHeight, kBubbleZ});
    co_await Seconds(kBubbleInterval);
  }
}

}  // namespace lumo::library
