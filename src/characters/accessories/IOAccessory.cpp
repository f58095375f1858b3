/*
 * Gives each trinket its kind and the handler that it may be released on, and moves a pair of
 * rings between their own object and two ears. While worn, the rings are children of the ears, so
 * ResetRings has to bring them home when the earrings come off.
 */
#include "characters/accessories/IOAccessory.h"

#include "engine/scene/Define.h"

namespace lumo::characters {
namespace {

constexpr float kRingMoveTime = 1.0F / 7;  // seconds

void PutRing(Node& ring, Node& holder, Vec3 localPosition) {
  ring.SetParent(holder, Keep::LocalPose);
  ring.SetLocalPosition(localPosition);
  ring.SetLocalRotation(kNoRotation);
}

}  // namespace

LUMO_DEFINE(IOAccessory);
LUMO_DEFINE(IOWristAccessory);
LUMO_DEFINE(IOHairAccessory);
LUMO_DEFINE(IOEarringAccessory);

// The base class goes first, so the kind set here is the one that stands.
void IOAccessory::InitAccessory(int kind, int handlerKind) {
  IOSimple::Init();
  id = kind;
  onReleaseFilter.AddInteractors({handlerKind});
}

void IOWristAccessory::Init() {
  InitAccessory(ID::WRIST_ACCESSORY, ID::WRIST_ACCESSORY_HANDLER);
  onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND});
}

void IOEarringAccessory::Init() {
  InitAccessory(ID::EARRING_ACCESSORY, ID::EARRING_ACCESSORY_HANDLER);
  ResetRings();
}

void IOEarringAccessory::HangRings(Node& leftEar, Node& rightEar) {
  GetNode().SetLocalRotation(kNoRotation);
  // Both places are measured before either ring changes parent, so each slide starts where the
  // ring is now.
  const Vec3 leftFrom = leftEar.ToLocal(leftRing->Position());
  const Vec3 rightFrom = rightEar.ToLocal(rightRing->Position());
  PutRing(*leftRing, leftEar, leftFrom);
  PutRing(*rightRing, rightEar, rightFrom);
  Restart(ringMoveRoutine, Over(kRingMoveTime, [this, leftFrom, rightFrom](float t) {
            // The offset shrinks to nothing: a ring that starts 0.4 away is 0.2 away at half time
            // and on the ear at the end.
            leftRing->SetLocalPosition(leftFrom * (1 - t));
            rightRing->SetLocalPosition(rightFrom * (1 - t));
          }));
}

void IOEarringAccessory::ResetRings() {
  // A slide still running would go on writing offsets meant for the ears.
  ringMoveRoutine.Stop();
  GetNode().SetLocalRotation(kNoRotation);
  PutRing(*leftRing, GetNode(), {-idleDistance, 0, 0});
  PutRing(*rightRing, GetNode(), {idleDistance, 0, 0});
}

}  // namespace lumo::characters
