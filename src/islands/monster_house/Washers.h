#pragma once

#include "core/entities/IOSimpleTap.h"

namespace lumo::islands {

/// A washing machine with a door that a tap opens and closes. Open, it takes one towel; closed on a towel, it washes
/// it and opens again.
class IOWM : public core::IObject {
  LUMO_COMPONENT(IOWM, core::IObject, states, currentState, animObject, stillObject, openColliderOffset,
                 openColliderSize, holdPoint, saved(currentState, "state", AsText), holds(GetNode, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnSaving() override;
  void OnRestored() override;

  void TryPlayAnimation();
  void SetAllActive(bool status);
  void SetTouchCollider(Vec2 offset, Vec2 size);
  bool IsHolder() const;
  bool IsWashing() const { return static_cast<bool>(washing); }

  std::vector<Ref<Node>> states;  // the door's pictures, one for each state
  int currentState = 0;           // 0: closed
  Ref<Node> animObject;           // shown while it washes
  Ref<Node> stillObject;
  Vec2 closeColliderOffset{0};
  Vec2 closeColloderSize{1};
  Vec2 openColliderOffset{0};
  Vec2 openColliderSize{1};
  Vec3 holdPoint{0};

 private:
  void ShowState();
  Routine Wait(float sec);

  Ref<Animator> anim;
  RoutineHandle washing;
};

/// Its drum takes clothes or a towel while the door is open. Closed on them, it washes them, and opens again.
class IOWashingMachine : public core::IOSimpleTap {
  LUMO_COMPONENT(IOWashingMachine, core::IOSimpleTap, holder)

 public:
  void Init() override;
  bool OnObstructInteractee(IObject& interactee) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnSaving() override;
  void OnRestored() override;

  void TryPlayAnimation(Vec3 wP, int pI);
  void SetAllActive(bool status);
  bool IsWashing() const { return static_cast<bool>(washing); }

  Ref<class IEClothsHolder> holder;  // the drum

 private:
  Routine Wait(Vec3 wP, int pI, float sec);
  void SetTouchable(bool touchable);

  Ref<Node> animMachine;
  Ref<Node> machinStatic;
  Ref<Animator> anim;
  RoutineHandle washing;
};

/// Stands in front of a machine: what is let go against it drops to the machine's foot, and goes no further.
class IOwashinMachinObstruct : public core::IObject {
  LUMO_COMPONENT(IOwashinMachinObstruct, core::IObject, PlayAnimationSound)

 public:
  void Init() override {}
  bool OnObstructInteractee(IObject& interactee) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  void PlayAnimationSound(const std::string& sound) const;
};

/// The drum: one towel or piece of clothing at a time.
class IEClothsHolder : public core::IEntity {
  LUMO_COMPONENT(IEClothsHolder, core::IEntity, holdPoint, holds(GetNode, "children", Offered))

 public:
  void Init() override { id = core::ID::IECLOTHS_HOLDER; }
  bool OnHandleInteractee(core::IObject& interactee) override;

  Vec3 holdPoint{0};
};

}  // namespace lumo::islands
