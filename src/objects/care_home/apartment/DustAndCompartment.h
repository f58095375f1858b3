#pragma once

#include "objects/library/cleaning/IOSpounge.h"
#include "objects/library/seats/IOChair.h"

namespace lumo {
class Collider;
}  // namespace lumo

namespace lumo::library {
class IOAnimatedDoor;
}  // namespace lumo::library

namespace lumo::apartment {

/// A duster that wipes like the sponge. It lies folded, and unfolds while it is held.
class IODustCloth : public library::IOSpounge {
  LUMO_COMPONENT(IODustCloth, IOSpounge, open, close)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  void OpenTowel();
  void CloseTowel();

  Ref<Node> open;
  Ref<Node> close;
  Ref<Collider> openCol;
  Ref<Collider> closeCol;

 private:
  void Fold(bool unfolded);
};

/// A hiding place behind a door for one thing. While it holds it, its own touch area steps aside so that the thing can
/// be picked out; while its door is in state 1 nothing goes in.
class IOHiddenCompartment : public library::IOChair {
  LUMO_COMPONENT(IOHiddenCompartment, IOChair, door, touch_Collider)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& removed) override;

  Ref<library::IOAnimatedDoor> door;
  Ref<Node> touch_Collider;
};

/// Marks dust in a room; it does nothing of itself.
class IODust : public Component {
  LUMO_COMPONENT(IODust, Component)
};

}  // namespace lumo::apartment
