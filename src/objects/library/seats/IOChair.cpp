/*
 * Seats one object at a time by making it a child of the chair and sliding it to the rest point.
 * Accepting an object sets child, which ISChild uses to refuse others, and OnChildRemoved clears
 * it when the sitter leaves. Events and animator triggers tell the outside about both changes.
 */
#include "objects/library/seats/IOChair.h"

#include "core/entities/RestPoint.h"
#include "core/systems/Drawer.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::library {
namespace {

namespace ID = core::ID;

constexpr float kSeatingStep = 0.1F;

}  // namespace

LUMO_DEFINE(IOChair);

void IOChair::Init() {
  id = ID::CHAIR;
  onReleaseFilter.AddInteractors({ID::GROUND, ID::WALL, ID::BOUNDARIES, ID::GAP});
  animator = Get<Animator>();
}

Ref<core::IObject> IOChair::OnPointerDown(Vec2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IObject::OnPointerDown(worldPoint, pointerId);
}

bool IOChair::OnHandleInteractee(IObject& interactee) {
  if (ISChild() || (characterOnly && interactee.id != ID::CHARACTER)) return false;
  // An object that carries this chair cannot sit on it, since each would then be the other's
  // ancestor.
  if (GetNode().IsWithin(interactee.GetNode())) return false;

  interactee.SetParent(this);
  child = interactee;
  // The slide ends later, so the callback holds a Ref and checks it in case the chair is gone by
  // then.
  const auto announce = [seat = Ref(this)](IObject& sitter) {
    if (seat) seat->OnObjectAdded.Raise(sitter);
  };
  interactee.MoveToLocal(restPoint - core::RestPoint::OffsetOf(interactee),
                         {.step = kSeatingStep, .OnFinish = announce});
  Trigger("chair occupied");
  return true;
}

bool IOChair::OnObstructInteractee(IObject& interactee) {
  const float seatLine = Position().y + chairBaseLine;
  // With the chair at y 2 and chairBaseLine 0.5 the line is 2.5: an object whose bottom is at 2.4
  // is left alone, one at 2.7 is dropped to 2.5.
  if (!obstructHandle || interactee.id == ID::DASHINGCAR || interactee.Bottom() < seatLine) return false;
  interactee.DropTo(seatLine, Position().z - 1);
  return true;
}

void IOChair::OnChildAttached(IEntity& attached) {
  if (const Ref<IObject> object = attached.As<IObject>()) object->SetLocalRotationLerped(kNoRotation);
}

void IOChair::OnChildRemoved(IEntity& removed) {
  // Other objects may hang under the chair too, and their leaving must not free the seat.
  if (child == &removed) {
    child->GetNode().SetLocalRotation(kNoRotation);
    child->SetLocalScale(Vec3(1));
    child = nullptr;
    OnObjectRemoved.Raise();
  }
  // Whoever was wheeled in has so far belonged to the portal.
  const Ref<IObject> leaver = removed.As<IObject>();
  if (leaver && leaver->Keeper() == core::SavedBy::Palette && IsWheelchairInPortal() && iSystem->gameplay.palette) {
    iSystem->gameplay.palette->Adopt(*leaver);
  }
  Trigger("idle");
}

bool IOChair::IsWheelchairInPortal() const {
  const Ref<Node> above = GetNode().Parent();
  // The chair's entity parent comes first; only without one are the nodes above searched for an
  // entity.
  const Ref<IEntity> frame = parent || !above ? parent : above->GetInParents<IEntity>();
  return frame && frame->id == ID::WHEELCHAIR && frame->parent && frame->parent->id == ID::PORTAL;
}

void IOChair::Trigger(std::string_view trigger) const {
  if (animator && animator->HasTrigger(trigger)) animator->SetTrigger(trigger);
}

}  // namespace lumo::library
