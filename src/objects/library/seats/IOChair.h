#pragma once

#include "core/entities/IObject.h"
#include "engine/system/Event.h"

namespace lumo::library {

/// A seat for one character or thing. Whatever else is let go above its seat line is stood there. A thing on the seat
/// is saved with it; a character remembers its seat itself.
class IOChair : public core::IObject {
  LUMO_COMPONENT(IOChair, IObject, characterOnly, restPoint, chairBaseLine, obstructHandle,
                 holds(child, "child", Offered))

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  bool OnHandleInteractee(IObject& interactee) override;
  bool OnObstructInteractee(IObject& interactee) override;
  void OnChildAttached(IEntity& attached) override;
  void OnChildRemoved(IEntity& removed) override;

  bool ISChild() const { return child && child->GetNode().IsActiveSelf(); }

  /// Whether any object lies directly under the seat, seated or not.
  bool IsOccupied() const { return !HeldObjects().empty(); }

  bool characterOnly = false;
  Vec3 restPoint{0, 0, -0.1F};  // where the sitter's origin goes
  float chairBaseLine = 0;      // the seat line's height above the chair's origin
  bool obstructHandle = true;

  Ref<IObject> child;
  Ref<Animator> animator;         // its own, if any: it gets the triggers "chair occupied" and "idle"
  Event<IObject&> OnObjectAdded;  // once the sitter has arrived
  Event<> OnObjectRemoved;

 private:
  void Trigger(std::string_view trigger) const;
  bool IsWheelchairInPortal() const;
};

}  // namespace lumo::library
