#pragma once

#include <vector>

#include "objects/library/containers/IOBasket.h"

namespace lumo {
class Animator;
}

namespace lumo::care_home {

/// A panel that shows the outline of one toy robot at a time; a tap makes that robot, once a visit.
class IORobotSelection : public core::IObject {
  LUMO_COMPONENT(IORobotSelection, IObject, silvet, robot, position, anim, sound, holds(position, "children"))

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnChildRemoved(IEntity& removed) override;
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;
  /// A robot caught between two blinks is shown: the room keeps only what is in sight.
  void OnSaving() override;

  /// Shows that outline only.
  void ChangingState(int j);

  /// Steps the outline shown by one, either way, round the ends.
  void Step(int by);

  int Shown() const { return i; }

  std::vector<Ref<Node>> silvet;  // the outlines, in the order of `robot`
  std::vector<Template<IObject>> robot;
  Ref<Node> position;  // where a robot appears, and stays until it is taken
  Ref<Animator> anim;
  Sound sound;

 private:
  static constexpr int kBlinks = 5;

  Routine Fliker();

  int i = 0;
  std::vector<int> counter;  // 1 for each robot made this visit
  bool robotpresent = false;
  int count = kBlinks;
  Ref<IObject> instantiatedrobot;
};

/// An arrow beside the panel: it shows the next outline, or the one before.
class FrontButton : public core::IObject {
  LUMO_COMPONENT(FrontButton, IObject, panel, sound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<IORobotSelection> panel;
  Sound sound;

 protected:
  virtual int Direction() const { return 1; }
};

class BackButton : public FrontButton {
  LUMO_COMPONENT(BackButton, FrontButton)

 protected:
  int Direction() const override { return -1; }
};

/// A stand for one robot, which moves while it holds one.
class IORobot_Stand : public library::IOBasket {
  LUMO_COMPONENT(IORobot_Stand, IOBasket, anim)

 public:
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& removed) override;

  Ref<Animator> anim;
};

}  // namespace lumo::care_home
