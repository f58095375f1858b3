/*
 * Lets an object swing from a hinge and follow a finger. The pendulum is switched off while a
 * finger holds the object, so that only TurnTo moves it, and on again at release.
 */
#include "objects/library/hanging/IOHangingObject.h"

#include "engine/physics/Pendulum.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IOHangingObject);

void IOHangingObject::Init() {
  isStatic = true;
  joint = GetNode().GetOrAdd<Pendulum>();
  // A restrictionAngle of 60 allows -30 to 30 degrees.
  joint->maxAngle = restrictionAngle / 2;
  joint->minAngle = -joint->maxAngle;
  TurnTo(0);
  // The height from hinge to bottom equals the radius only while the object hangs straight, hence
  // the turn to 0 first.
  radius = GetNode().ToWorld({joint->anchor, 0}).y - Bottom();
  TurnTo(Random().Range(joint->minAngle, joint->maxAngle));
}

Ref<IObject> IOHangingObject::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (IsSelected()) return nullptr;
  draggingPointerId = pointerId;
  startPt = worldPoint;
  joint->SetEnabled(false);
  PlaySound(swingSound);
  return this;
}

Ref<IObject> IOHangingObject::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  if (pointerId != draggingPointerId) return nullptr;
  const float sine = (worldPoint.x - startPt.x) / radius;
  // With radius 2, a finger 1 to the right gives asin(0.5), or 30 degrees, before clamping.
  // Further off than the radius there is no such angle, so the last one stays.
  if (std::abs(sine) <= 1) TurnTo(std::clamp(Degrees(std::asin(sine)), joint->minAngle, joint->maxAngle));
  return this;
}

Ref<IObject> IOHangingObject::OnPointerUp(Vec2 /*worldPoint*/, int pointerId) {
  if (pointerId != draggingPointerId) return nullptr;
  draggingPointerId = EMPTY;
  joint->SetEnabled(true);
  return this;
}

void IOHangingObject::TurnTo(float degrees) {
  Node& node = GetNode();
  const Vec3 hinge = node.ToWorld({joint->anchor, 0});
  node.SetAngle(degrees);
  // Turning the node shifts the hinge, so the node is moved back by that shift.
  node.Translate(hinge - node.ToWorld({joint->anchor, 0}));
}

}  // namespace lumo::library
