#pragma once

#include <string>

#include "characters/PaletteObject.h"
#include "characters/parts/Eater.h"

namespace lumo::characters {

/// An animal to ride and feed. It shows a trick a while after it is pressed, unless it is dragged.
class FourLeggedBehaviour : public PaletteObject {
  LUMO_COMPONENT(FourLeggedBehaviour, PaletteObject, animator)

 public:
  void Init() override;
  void OnRegistered() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;

  void OnHold() const;

  Ref<Animator> animator;  // by default its first

 private:
  RoutineHandle holdTimer;
};

/// A place on an animal that takes things itself.
class FourLeggedPart : public core::IEntity {
  LUMO_COMPONENT(FourLeggedPart, IEntity)

 public:
  /// Binds the part to its animal and joins that one's hub.
  void ReInitialize(FourLeggedBehaviour& animal);

 protected:
  void PlayOnAnimal(const std::string& state) const;

  Ref<FourLeggedBehaviour> fourLegged;
};

/// Seats one character, who is not saved there.
class FourLeggedBackSeat : public FourLeggedPart {
  LUMO_COMPONENT(FourLeggedBackSeat, FourLeggedPart, AnimStateAfterSitting)

 public:
  void Init() override { id = ID::FOUR_LEGGED_BACKSEAT; }
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& removed) override;

  Ref<core::IObject> child;

 private:
  std::string AnimStateAfterSitting;
};

class FourLeggedMouth : public FourLeggedPart, public Eater {
  LUMO_COMPONENT(FourLeggedMouth, FourLeggedPart, eatingClip, eatingAnimation, AnimStateOnEating)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;

 private:
  std::string AnimStateOnEating;
};

}  // namespace lumo::characters
