#include "core/surfaces/IEMainGround.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Define.h"

namespace lumo::core {

namespace {

constexpr float kRoundingSlack = 0.001F;

}  // namespace

LUMO_DEFINE(IEMainGround);

void IEMainGround::Init() {
  IEGround::Init();
  leftLimit = iSystem->Extent().min.x;
  rightLimit = iSystem->Extent().max.x;
  bottomLimit = iSystem->Camera->View().min.y;
}

bool IEMainGround::OnHandleInteractee(IObject& interactee) {
  const Rect bounds = interactee.Bounds();
  const bool isBelowView = bounds.min.y < bottomLimit - kRoundingSlack;
  // What hangs on a wall with no wall surface to take it stays at the floor's back edge: sorted by its height
  // above the floor, it would go behind the backdrop, out of sight and reach.
  const float sortedAt = interactee.isWallMount ? std::min(bounds.min.y, Top()) : bounds.min.y;
  const float z = GetZOrder(std::max(sortedAt, bottomLimit));
  interactee.SetPosition(WithZ(interactee.Position(), z));

  Vec3 target = isBelowView ? interactee.PositionAfterSettingBottom(bottomLimit) : interactee.Position();
  if (bounds.min.x < leftLimit) {
    target.x += leftLimit - bounds.min.x;
  } else if (bounds.max.x > rightLimit) {
    target.x += rightLimit - bounds.max.x;
  } else if (!isBelowView) {
    return true;
  }
  // What comes back with the room lies where it was left. Were it eased in and let go once more, the characters, who
  // come in meanwhile, would take it: a thing dropped at someone's feet would be in their hand or on their body.
  if (iSystem->IsRestoring()) {
    interactee.SetPosition(target);
    return true;
  }
  LerpFunction bringBack{Ease::inBack, 0.1F};
  if (isBelowView) bringBack.OnFinish = &IObject::OnReleased;
  interactee.MoveTo(target, bringBack);
  return true;
}

}  // namespace lumo::core
