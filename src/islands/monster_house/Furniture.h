#pragma once

#include "core/entities/IOSimple.h"
#include "core/entities/IObject.h"

namespace lumo::islands {

/// A slide: what is put at its top slides down to its foot, and is let go there.
class IESlide : public core::IEntity {
  LUMO_COMPONENT(IESlide, core::IEntity, moveFrom, moveTo, content, speed, slideAudio)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;

  bool IsSliding() const { return static_cast<bool>(sliding); }

  Ref<Node> moveFrom;  // the top
  Ref<Node> moveTo;    // the foot, clear of the slide's own box
  Ref<Node> content;
  float speed = 1;
  Sound slideAudio;

 private:
  void CharacterPlaced(Ref<core::IObject> character);
  Routine StartSliding(Ref<core::IObject> character);
  static void OnSlideEnded(core::IObject& character);

  RoutineHandle sliding;
};

/// A bench for one.
class IOBench : public core::IObject {
  LUMO_COMPONENT(IOBench, core::IObject, characterOnly, restPoint, holds(child, "child", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  bool OnObstructInteractee(IObject& interactee) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  void OnChildRemoved(IEntity& removed) override;

  bool characterOnly = false;
  Vec3 restPoint{0, 0, -0.1F};
  Ref<IObject> child;

 private:
  Ref<Animator> animator;
};

/// A seat in a boat, for one person; anything else is put off at its side.
class IOBoatSit : public core::IObject {
  LUMO_COMPONENT(IOBoatSit, core::IObject, restPoint, OnExitHere)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  void OnChildRemoved(IEntity& removed) override;

  Vec3 restPoint{0, 0, -0.1F};
  Ref<IObject> child;
  Ref<Node> OnExitHere;  // where what is refused goes

 private:
  Ref<Animator> animator;
};

/// A mat that things are laid out on.
class IOMat : public core::IEntity {
  LUMO_COMPONENT(IOMat, core::IEntity, localY, localZ, holds(GetNode, "children", Offered))

 public:
  void Init() override { id = core::ID::MAT_GARDEN; }
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;
  bool OnHandleInteracteeFromTop(core::IObject& interactee, Vec3 /*raycastPoint*/) {
    return OnHandleInteractee(interactee);
  }

  int ItemsCount() const { return itemsCount; }

  float localY = 0;
  float localZ = -0.1F;

 private:
  int itemsCount = 0;
};

/// A line for towels, which hang open from it.
class IOHoldingRod : public core::IOSimple {
  LUMO_COMPONENT(IOHoldingRod, core::IOSimple, holds(GetNode, "children", Offered))

 public:
  static constexpr float kHangBelow = 1.8F;

  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
};

}  // namespace lumo::islands
