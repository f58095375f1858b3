#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "objects/library/shelves/IEShelf.h"

namespace lumo {
class Text;
}

namespace lumo::terminal {

/// The check-in belt: it weighs each bag put on it, shows the total, and carries the bag off to its end.
class IOConveyorBeltMachine : public core::IObject {
  LUMO_COMPONENT(IOConveyorBeltMachine, core::IObject, restPoint, endPos, weightText, sound,
                 holds(GetNode, "children", Offered))

 public:
  void Init() override;
  void IUpdate() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;
  Ref<core::IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  float Weight() const { return weight; }
  /// What a bag weighs: its box, and every box of it and its parts.
  static float WeightOf(const core::IObject& bag);

  Vec3 restPoint{0};  // its z is the depth of a bag on the belt
  Ref<Node> endPos;
  Ref<Text> weightText;
  Sound sound;

 private:
  Routine Move(Ref<core::IObject> bag);
  void ShowWeight();

  struct Bag {
    Ref<core::IObject> bag;
    RoutineHandle travel;
    float weight = 0;
  };
  std::vector<Bag> child;
  Ref<Animator> animator;
  float weight = 0;
};

/// A shelf that plays its scan when something is put on it.
class IEScanner : public library::IEShelf {
  LUMO_COMPONENT(IEScanner, library::IEShelf, scanningAnim)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;

  Ref<Animator> scanningAnim;
};

/// A scale: it shows what stands on it weighs.
class IEWeighMachine : public library::IEShelf {
  LUMO_COMPONENT(IEWeighMachine, library::IEShelf, weighingText, w)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;
  void SetText(int shown);

  Ref<Text> weighingText;
  int w = 0;  // the weight shown
};

/// The walk-through body scanner: it scans one person at a time.
class IECharacterScan : public core::IEntity {
  LUMO_COMPONENT(IECharacterScan, core::IEntity, holdPoint, scanSound)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;
  bool IsOccupied() const;

  Vec3 holdPoint{0};
  Sound scanSound;

 private:
  Ref<Animator> animator;
};

}  // namespace lumo::terminal
