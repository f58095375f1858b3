/*
 * Carries bags round a closed path of points taken once from the path placer. Three parallel
 * vectors hold the riders, the point each heads for and each one's rest offset; an index means the
 * same bag in all of them, so entries are added and erased together. Each frame riders that are
 * gone are dropped first, then each remaining one moves a share of the way to its target, or turns
 * to the next point once it has arrived.
 */
#include "objects/transport/terminal/CircularBelt.h"

#include <algorithm>

#include "core/entities/RestPoint.h"
#include "engine/scene/Define.h"
#include "minigames/PathPlacer.h"

namespace lumo::terminal {

using namespace core;

LUMO_DEFINE(IOCircularConveyorBelt);

namespace {

constexpr float kFarthest = 10000;  // squared: a hundred units
constexpr float kArrived = 0.00001F;
constexpr float kRidingDepth = -5;

}  // namespace

void IOCircularConveyorBelt::Init() {
  id = ID::CONVEYOR_BELT;
  isStatic = true;
  if (pathPlacer) points = pathPlacer->GetPathPoints();
  if (contents) contents->SetLocalPosition({0, 0, -0.01F});
  list.clear();
  curveIndex.clear();
  beltPoint.clear();
  // What is laid out on it rides as if it had been put there.
  if (!contents || points.empty()) return;
  for (const Ref<Node>& node : contents->Children()) {
    if (const Ref<IObject> thing = node->Get<IObject>(); thing && node->IsActive()) OnHandleInteractee(*thing);
  }
}

int IOCircularConveyorBelt::GetCurrentPositionIndex(const IObject& thing) {
  float best = kFarthest;
  const Vec3 at = thing.Position();
  for (int i = 0; i < std::ssize(points); ++i) {
    const Vec3 away = points[i] - at;
    // Squared lengths are compared, so no root is needed: a point 30 across and 40 up counts as
    // 2500, within the limit of 10000. Of two equally near points the earlier wins.
    if (const float distance = glm::dot(away, away); distance < best) {
      best = distance;
      current = i;
    }
  }
  return current;
}

bool IOCircularConveyorBelt::OnHandleInteractee(IObject& interactee) {
  if (points.empty()) return false;
  const int index = GetCurrentPositionIndex(interactee);
  AddIObject(interactee, index, Vec2(RestPoint::OffsetOf(interactee)));
  return true;
}

void IOCircularConveyorBelt::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  // What the template was built with gives way to what the record lists, and is gone at the end of the frame.
  DropGone();
  if (!points.empty()) AddIObject(thing, GetCurrentPositionIndex(thing), Vec2(RestPoint::OffsetOf(thing)));
}

void IOCircularConveyorBelt::DropGone() {
  // Going from back to front, an erase shifts only entries that have been looked at already.
  for (std::size_t i = list.size(); i-- > 0;) {
    const Ref<IObject>& bag = list[i];
    // A rider stays only if it exists, is not about to be destroyed and still has this belt as its
    // parent.
    if (bag && !bag->GetNode().IsDoomed() && bag->parent.Get() == this) continue;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    curveIndex.erase(curveIndex.begin() + static_cast<std::ptrdiff_t>(i));
    beltPoint.erase(beltPoint.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void IOCircularConveyorBelt::AddIObject(IObject& thing, int index, Vec2 offset) {
  thing.SetParent(this, contents);
  thing.SetLocalPosition(WithZ(thing.LocalPosition(), kRidingDepth));
  // A bag that is listed already is put back under the holder and at riding depth, but keeps its
  // target and offset; a second entry would move it twice a frame.
  if (std::ranges::find(list, Ref(thing)) != list.end()) return;
  list.emplace_back(thing);
  curveIndex.push_back(index);
  beltPoint.push_back(offset);
}

int IOCircularConveyorBelt::TargetOf(const IObject& thing) const {
  const auto found = std::ranges::find(list, Ref(thing));
  return found == list.end() ? -1 : curveIndex[found - list.begin()];
}

void IOCircularConveyorBelt::OnChildRemoved(IEntity& child) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] && list[i]->GetInstanceID() != child.GetInstanceID()) continue;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    curveIndex.erase(curveIndex.begin() + static_cast<std::ptrdiff_t>(i));
    beltPoint.erase(beltPoint.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void IOCircularConveyorBelt::IUpdate() {
  IObject::IUpdate();
  if (points.empty()) return;
  DropGone();
  // A share above 1 would carry the bag past its target, and one below 0 away from it.
  const float share = std::clamp(beltSpeed, 0.0F, 1.0F);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Ref<IObject>& bag = list[i];
    // While a movement of its own is running, the belt leaves the bag alone, or the two would pull
    // against each other.
    if (!bag || bag->moveRoutine) continue;
    const Vec3 target = points[curveIndex[i]] - Vec3(beltPoint[i], 0);
    const Vec3 at = bag->Position();
    // Far from the origin, floats may not come within the last step: a step that moves nothing has arrived too.
    const Vec3 next = at + (target - at) * share;
    if (glm::distance(at, target) > kArrived && next != at) {
      bag->SetPosition(next);
    } else {
      // The modulo closes the path: with eight points, 7 is followed by 0. On this frame the bag
      // only changes its target and moves again on the next.
      curveIndex[i] = (curveIndex[i] + 1) % static_cast<int>(points.size());
    }
  }
}

}  // namespace lumo::terminal
