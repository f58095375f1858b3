/*
 * Hangs single garments on hangers and turns a rack of such hangers. The rack rotates itself
 * through Turn, driven by drag steps, by the speed held in force and by an idle turn, and raises
 * onDragEvent so that its IOHangerAdvanced hangers can cancel the rotation. isDragging holds back
 * the rack's own turning between press and lift. Dropped and restored garments both pass through
 * Hang, which records them in child until they are removed.
 */
#include "objects/town_services/shop/Hangers.h"

#include <cmath>

#include "characters/wear/Garment.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(IOHanger);
LUMO_DEFINE(IOHangerAdvanced);
LUMO_DEFINE(IORotatingHanger);

namespace {

constexpr float kMaxForce = 800;  // degrees a second
constexpr float kLeastForce = 5;  // below it only the idle turn is left
constexpr float kIdleSpeed = 5;   // degrees a second
constexpr float kDegrees = 57.29578F;

// Positive when b lies counterclockwise from a, which gives turns about the middle their sign.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// A hanger

void IOHanger::Init() {
  id = ID::HANGER;
  isStatic = true;
}

bool IOHanger::OnHandleInteractee(IObject& interactee) {
  const Ref<characters::Garment> garment = interactee.As<characters::Garment>();
  if (child || interactee.id != ID::BODY_WEAR || !garment) return false;
  Hang(*garment, true);
  return true;
}

void IOHanger::Hang(characters::Garment& garment, bool glide) {
  garment.SetParent(this);
  child = garment;
  float halfHeight = 0;
  if (garment.renderer) {
    // The hanging sprite is set before the height is measured, as it may differ in size from the
    // one worn. A height of 2 puts the garment 1 below hangPoint, so a sprite centred on its
    // origin hangs by its top edge.
    if (garment.hanged) garment.renderer->sprite = garment.hanged;
    halfHeight = garment.renderer->LocalBounds().Height() / 2;
  }
  const Vec3 target(hangPoint.x, hangPoint.y - halfHeight, hangPoint.z);
  if (glide) {
    garment.MoveToLocal(target);
  } else {
    garment.GetNode().SetLocalPosition(target);
  }
}

void IOHanger::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  const Ref<characters::Garment> garment = thing.As<characters::Garment>();
  if (!garment) return;
  // Placed at once, with no glide, because the garment was already hanging when it was saved.
  Hang(*garment, false);
}

Ref<IObject> IOHanger::OnPointerDown(Vec2 worldPoint, int pointerId) {
  return child ? child->OnPointerDown(worldPoint, pointerId) : nullptr;
}

void IOHanger::OnChildRemoved(IEntity& removed) {
  if (child && &removed == child.Get()) child = nullptr;
}

void IOHangerAdvanced::Init() {
  IOHanger::Init();
  rotatingHanger = GetNode().GetInParents<IORotatingHanger>();
}

void IOHangerAdvanced::UpdateRotation() {
  // The inverse cancels the rack's turn: with the rack at 30 degrees the hanger is set to -30, and
  // the two add up to upright.
  if (rotatingHanger) GetNode().SetLocalRotation(glm::inverse(rotatingHanger->GetNode().LocalRotation()));
}

// The rack

void IORotatingHanger::Init() {
  refPosition = Vec2(Position());
  hangers = GetNode().GetAllInChildren<IOHangerAdvanced>(Search::All);
  for (const Ref<IOHangerAdvanced>& hanger : hangers) {
    onDragEvent.Add(hanger, [hanger] {
      if (hanger) hanger->UpdateRotation();
    });
  }
}

Ref<IObject> IORotatingHanger::OnPointerDown(Vec2 worldPoint, int pointerId) {
  isDragging = true;
  refPosition = Vec2(Position());
  startPosition = worldPoint - refPosition;
  return IObject::OnPointerDown(worldPoint, pointerId);
}

// The signed angle between the two finger points about the middle: none at the middle itself, where there is no angle,
// nor for a step straight towards it or away.
Ref<IObject> IORotatingHanger::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  endPosition = worldPoint - refPosition;
  angle = 0;
  if (glm::length(startPosition) > 1e-4F && glm::length(endPosition) > 1e-4F) {
    // From (1, 0) to (0, 1) the cross product is 1 and the dot product 0, giving a quarter turn of
    // about 1.57 radians, or 90 degrees.
    angle = std::atan2(Cross(startPosition, endPosition), glm::dot(startPosition, endPosition));
  }
  if (angle != 0) {
    Turn(angle * kDegrees);
    const float z = GetNode().LocalRotation().z;
    f = z >= 0 ? 1 : -1;
    onDragEvent.Raise();
  }
  // The next step is measured from here, so successive steps add up and none is counted twice.
  startPosition = endPosition;
  return IObject::OnPointerDrag(worldPoint, pointerId);
}

Ref<IObject> IORotatingHanger::OnPointerUp(Vec2 worldPoint, int pointerId) {
  endPosition = worldPoint - refPosition;
  direction = endPosition - startPosition;
  dir = Cross(startPosition, endPosition) > 0 ? 1 : -1;
  // Speed left from before the press is kept and added to, and the sum is capped at kMaxForce.
  force = std::min(force + glm::dot(direction, direction) * kMaxForce, kMaxForce);
  isDragging = false;
  return IObject::OnPointerUp(worldPoint, pointerId);
}

// It never follows the finger; it only turns.
void IORotatingHanger::IUpdate() {
  if (!isDragging) {
    AddForceRotation();
    IdleRotation();
  }
  onDragEvent.Raise();
}

void IORotatingHanger::AddForceRotation() {
  if (force <= kLeastForce) return;
  Turn(force * kFrameTime * static_cast<float>(dir));
  // The loss is a share of the current speed, so the rack slows quickly at first and then gently,
  // until kLeastForce ends this part of the turn.
  force -= force * kFixedStepTime;
  onDragEvent.Raise();
}

void IORotatingHanger::IdleRotation() { Turn(kFrameTime * kIdleSpeed * f); }

void IORotatingHanger::Turn(float degrees) {
  const Quat turn = glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
  GetNode().SetLocalRotation(GetNode().LocalRotation() * turn);
}

}  // namespace lumo::services
