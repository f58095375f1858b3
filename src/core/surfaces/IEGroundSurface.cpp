#include "core/surfaces/IEGroundSurface.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"
#include "engine/scene/Guard.h"

namespace lumo::core {

namespace {

constexpr float kStackGap = 0.0001F;  // in depth, between neighbours

}  // namespace

LUMO_DEFINE(IEGroundSurface);

bool IEGroundSurface::OnHandleInteractee(IObject& interactee) {
  if (!IsHighEnough(interactee)) return false;
  interactee.SetParent(this);
  interactee.MoveToLocal(RestingPlace(interactee), LandingMove(interactee));
  Restack();
  return true;
}

bool IEGroundSurface::OnHandleInteracteeFromTop(IObject& interactee, Vec2 /*raycastPoint*/) {
  return OnHandleInteractee(interactee);
}

bool IEGroundSurface::IsHighEnough(const IObject& interactee) const { return interactee.Bottom() >= Bottom(); }

Vec3 IEGroundSurface::RestingPlace(const IObject& interactee) const {
  return WithZ(GetNode().ToLocal(interactee.PositionAfterSettingBottom(Top() + localY)), localZ);
}

LerpFunction IEGroundSurface::LandingMove(const IObject& interactee) const {
  return interactee.Bottom() < Top() ? LerpFunction() : LerpFunction::GetGroundHitFunction();
}

/// Puts the latest arrival in front.
void IEGroundSurface::Restack() {
  const std::vector<Ref<IObject>> held = HeldObjects();
  auto behind = static_cast<float>(held.size());
  for (const Ref<IObject>& object : held) object->GetNode().Translate({0, 0, --behind * kStackGap});
}

void IEGroundSurface::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  // It may have been saved in mid-air. A surface that is hidden has no edges to go by.
  if (Width() > 0) thing.SettleOn(*this);
  if (!thing.parent) thing.SetParent(this);
}

}  // namespace lumo::core
