#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo {
class Animator;
}

namespace lumo::library {
class IOEatableAdvanced;
}

namespace lumo::kitchen {

class IOPlateSimple;

/// An oven with a door: a raw food put in closes it, is cooked while the cooking picture plays, and comes out done on a
/// plate of its own.
class IOOven : public core::IObject {
  LUMO_COMPONENT(IOOven, core::IObject, holdPoint, states, animObject, stillObject, platePrefab, openColliderOffset,
                 openColliderSize, doorSound, cookingSound, servedSound, holds(GetNode, "child"))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildAttached(IEntity& child) override;
  void OnChildRemoved(IEntity& child) override;
  /// What was in it comes back behind an open door, to be taken out.
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// One step of the door: open, or close and cook what lies inside.
  void TryPlayAnimation();

  /// Whether a food lies directly in it.
  bool IsEatablePresent() const;
  Ref<IOPlateSimple> getPlate() const;

  bool IsOpen() const { return currentState != 0; }
  bool IsCooking() const { return created && static_cast<bool>(cooking); }

  Vec3 holdPoint{0};
  std::vector<Ref<Node>> states;  // the door's pictures; the one at currentState shows
  Ref<Node> animObject;           // the cooking picture, with its animations
  Ref<Node> stillObject;
  Template<IOPlateSimple> platePrefab;
  Vec2 openColliderOffset{0};
  Vec2 openColliderSize{1};
  Sound doorSound;
  Sound cookingSound;
  Sound servedSound;
  int currentState = 0;

 private:
  Routine Wait(float seconds);
  void SetAllActive(bool status);
  void EnableTouchCollider(bool status);
  void SetTouchCollider(Vec2 offset, Vec2 size);
  void ShowDoor();

  /// The raw food that lies in it, if any.
  Ref<library::IOEatableAdvanced> RawFood() const;

  Vec2 closeColliderOffset{0};
  Vec2 closeColliderSize{1};
  Ref<library::IOEatableAdvanced> eatable;  // taken by the last drop
  Ref<Animator> anim;
  bool created = false;  // from the start of a cooking until its end is handled
  RoutineHandle cooking;
};

}  // namespace lumo::kitchen
