/*
 * Keeps a dragged boat inside a water box, and lets a tap flip the lights of the room. The boat is
 * static at rest; taking it clears that flag and letting go sets it again. In between, each
 * position update is clamped, checked for a turn and passed to the base class. Init finds the
 * seats and the water collider first.
 */
#include "objects/food_garden/beach/Jetboat.h"

#include <algorithm>

#include "core/systems/InteractiveSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "objects/library/lights/IOBlinking_Lights.h"
#include "objects/library/seats/IOChair.h"

namespace lumo::beach {

using namespace core;

LUMO_DEFINE(IOBeach_Water);
LUMO_DEFINE(Jetboat_Beach);
LUMO_DEFINE(LakeTap);
LUMO_DEFINE(IODayNight_Beach);

namespace {

constexpr float kBoatDepth = -1;
constexpr float kTurnAfter = 0.5F;  // units to one side of where it last turned

}  // namespace

void Jetboat_Beach::Init() {
  isStatic = true;
  chair = boat ? boat->GetAllInChildren<library::IOChair>(Search::All) : std::vector<Ref<library::IOChair>>{};
  // A rider remembers the boat as its seat.
  for (const Ref<library::IOChair>& seat : chair) seat->templateGuid = templateGuid;
  if (iSystem) water = iSystem->GetNode().GetInChildren<IOBeach_Water>(Search::All);
  if (water) watercoll = water->coll ? water->coll : water->GetNode().Get<Collider>();
  // Only x is needed, since turns are judged on it alone.
  oldpos.x = Position().x;
}

void Jetboat_Beach::FromJSON(const Json& record) {
  IObject::FromJSON(record);
  for (const Ref<IEntity>& part : GetNode().GetAllInChildren<IEntity>(Search::All)) {
    if (iSystem && part->iSystem != iSystem) part->SetISystem(iSystem);
  }
}

Vec3 Jetboat_Beach::OnPositionUpdate(Vec3 newPosition) {
  Vec3 at = WithZ(newPosition, kBoatDepth);
  if (watercoll) {
    // This bounds the boat's position, not its edges. Without a water collider only the depth is
    // fixed.
    const Rect area = watercoll->Bounds();
    at.x = std::clamp(at.x, area.min.x, area.max.x);
    at.y = std::clamp(at.y, area.min.y, area.max.y);
  }
  // The mark also moves on when the boat keeps its direction. From a mark at 0, x 0.6 faces it
  // right and moves the mark to 0.6; x 0.2 then changes nothing, and x 0.05 faces it left.
  const bool turnsLeft = at.x < oldpos.x - kTurnAfter;
  const bool turnsRight = at.x > oldpos.x + kTurnAfter;
  if (turnsLeft || turnsRight) {
    oldpos = at;
    if (turnsRight != isPointingRight) {
      Vec3 scale = GetNode().LocalScale();
      scale.x = -scale.x;
      GetNode().SetLocalScale(scale);
      isPointingRight = turnsRight;
    }
  }
  newpos = at;
  return IObject::OnPositionUpdate(at);
}

Ref<IObject> Jetboat_Beach::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // A second finger gets nothing while the boat is held.
  if (IsSelected()) return nullptr;
  isStatic = false;
  return IObject::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> Jetboat_Beach::OnPointerUp(Vec2 worldPoint, int pointerId) {
  if (pointerId != draggingPointerId) return nullptr;
  // Static again, it is let go onto nothing and stays on the water where the finger left it.
  isStatic = true;
  return IObject::OnPointerUp(worldPoint, pointerId);
}

bool IODayNight_Beach::OnTap(Vec2 worldPoint, int pointerId) {
  IOSimpleTap::OnTap(worldPoint, pointerId);
  if (iSystem) {
    for (const Ref<library::IOBlinking_Lights>& lights :
         iSystem->GetNode().GetAllInChildren<library::IOBlinking_Lights>(Search::All)) {
      // Lights in a state other than 0 or 1 are left alone, as the swap below only makes sense for
      // those two.
      if (lights->currentState != 0 && lights->currentState != 1) continue;
      lights->currentState = 1 - lights->currentState;
      // Shown as the state it is now in, which is also how it comes back.
      lights->UpdateState();
    }
  }
  return false;
}

}  // namespace lumo::beach
