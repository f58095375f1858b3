/*
 * Takes a sponge into the slot and lets it glide there, refusing anything else and a second sponge
 * while the slot is filled.
 */
#include "objects/library/cleaning/IOWaterBucket.h"

#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kGlideStep = 3 * kFrameTime;  // of the way, each frame

}  // namespace

LUMO_DEFINE(IOWaterBucket);

void IOWaterBucket::Init() {
  id = ID::BUCKET;
  onReleaseFilter.AddInteractors({ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND,
                                  ID::BOUNDARIES, ID::BASKET, ID::CONVEYOR_BELT, ID::GAP, ID::TRASH, ID::SPOUNGE});
}

bool IOWaterBucket::OnHandleInteractee(IObject& interactee) {
  if (IsChild() || interactee.id != ID::SPOUNGE) return false;
  // Parented first, so that the zero target below means the slot's own origin.
  interactee.SetParent(this, slots);
  interactee.MoveToLocal(Vec3(0), {.step = kGlideStep});
  return true;
}

}  // namespace lumo::library
