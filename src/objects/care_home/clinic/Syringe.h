#pragma once

#include "core/entities/IOSimple.h"

namespace lumo::clinic {

/// A syringe. Dropped on its bottle it fills; held over somebody's hand it turns and its liquid goes in. How full it is
/// is read along its barrel, in its own space, however it is turned.
class IOInjection : public core::IOSimple {
  LUMO_COMPONENT(IOInjection, core::IOSimple, liquid, starts, ends, injectSound)

 public:
  void Init() override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

  /// How far the liquid stands from the empty mark toward the full one: 0 empty, 1 full.
  float Fill() const;
  bool IsFull() const;
  bool IsEmpty() const;

  /// Fills up from the bottle that holds it; the bottle keeps the handle so that a pick-up stops both.
  void StartRefilling(RoutineHandle bottleFill);

  Ref<Node> liquid;  // the barrel's liquid, which slides along the barrel
  Vec3 starts{0};    // where it stands when full, and
  Vec3 ends{0};      // when empty, in the syringe's space

 private:
  Routine InjectingSyringe();
  Routine Refilling();
  void StopRefilling();

  Sound injectSound;
  bool isHovering = false;
  RoutineHandle injecting;
  RoutineHandle reFilling;
  RoutineHandle syringeBottle;  // the bottle's side of the fill
};

/// A bottle of medicine that fills one syringe after another until it is empty.
class IOSyringeBottle : public core::IObject {
  LUMO_COMPONENT(IOSyringeBottle, core::IObject, syringeRestPoint, liquid, starts, ends, neck, pickSound,
                 holds(neck, "children"))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void PlayPickSound() override { PlaySound(pickSound); }

  bool IsEmpty() const { return isEmpty; }

 private:
  Routine FillingSyringe(Ref<IOInjection> syringe);

  Vec3 syringeRestPoint{0};  // where the syringe stands in it
  Ref<Node> liquid;
  Vec3 starts{0};  // full
  Vec3 ends{0};    // empty
  Ref<Node> neck;  // where the syringe is kept
  Sound pickSound;

  bool isEmpty = false;
};

}  // namespace lumo::clinic
