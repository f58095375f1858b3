#include "objects/library/movers/IOGap.h"

#include "core/surfaces/IEMainGround.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kGlideStep = 0.1F;  // of the way, each frame

/// Left at the depth of a held thing, it would stand in front of the drawer.
void SortOnFloor(IObject& object) { object.iSystem->mainGround->OnHandleInteractee(object); }

}  // namespace

LUMO_DEFINE(IOGap);

void IOGap::Init() {
  id = ID::GAP;
  onReleaseFilter.AddInteractors({ID::GROUND, ID::WALL, ID::BOUNDARIES});
}

bool IOGap::OnHandleInteractee(IObject& interactee) {
  if (SafePoints.empty()) return false;
  interactee.MoveTo(MoveToNearestSafePoint(interactee), {.step = kGlideStep, .OnFinish = SortOnFloor});
  return true;
}

Vec3 IOGap::MoveToNearestSafePoint(const IObject& object) const {
  const Vec3 from = object.PositionAfterSettingBottom(object.Position().y);
  const auto distance = [from](const Ref<Node>& point) { return glm::distance(from, point->Position()); };
  const Vec3 nearest = std::ranges::min(SafePoints, {}, distance)->Position();
  return WithX(object.PositionAfterSettingBottom(nearest.y), nearest.x);
}

}  // namespace lumo::library
