#include "core/surfaces/IEBoundaries.h"

#include "core/entities/IObject.h"
#include "engine/scene/Define.h"

namespace lumo::core {

namespace {

constexpr float kClearance = 0.55F;  // of the two sizes together; at 0.5 they would still touch

}  // namespace

LUMO_DEFINE(IEBoundaries);

bool IEBoundaries::OnHandleInteractee(IObject& interactee) {
  const int axis = direction == Direction::HORIZONTAL ? 0 : 1;
  // By the middles of the boxes: a pivot off the middle would leave the two overlapping, to be pushed for ever.
  const float own = Bounds().Center()[axis];
  const float its = interactee.Bounds().Center()[axis];
  const float distance = kClearance * (Bounds().Size() + interactee.Bounds().Size())[axis];
  Vec3 target = interactee.Position();
  target[axis] += own + (its > own ? distance : -distance) - its;
  interactee.MoveTo(target, {.step = 0.1F, .OnFinish = &IObject::OnReleased});
  return true;
}

}  // namespace lumo::core
