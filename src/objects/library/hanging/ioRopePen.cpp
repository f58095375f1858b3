/*
 * Clamps a pen to the bounds of its area while it moves, and sends it home to its first stand when
 * a release leaves it without a parent.
 */
#include "objects/library/hanging/ioRopePen.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kReturnStep = 3 * kFrameTime;  // of the way, each frame

}  // namespace

LUMO_DEFINE(ioRopePen);

void ioRopePen::Init() {
  id = ID::ROPEPEN;
  onReleaseFilter.AddInteractors({ID::CHARACTER_HAND});
  stand = GetNode().Parent();
  initPos = LocalPosition();
}

Vec3 ioRopePen::OnPositionUpdate(Vec3 newPosition) {
  const Rect area = penArea->ShapeBounds();
  return IObject::OnPositionUpdate({glm::clamp(Vec2(newPosition), area.min, area.max), newPosition.z});
}

void ioRopePen::OnReleased() {
  IObject::OnReleased();
  // Checked after the base class has handled the release: a pen that has a parent by then stays
  // there.
  if (parent || !stand) return;
  // Has to precede the move, because initPos is in the stand's space.
  GetNode().SetParent(stand);
  MoveToLocal(initPos, {.step = kReturnStep});
}

}  // namespace lumo::library
