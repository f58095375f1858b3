#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo {
class Animator;
class QuadRenderer;
}  // namespace lumo

namespace lumo::terminal {

/// The belt's surface: a picture spread between four corners that slides along as the belt runs.
class IEMovingConveyorBelt : public core::IEntity {
  LUMO_COMPONENT(IEMovingConveyorBelt, core::IEntity, topLeft, bottomLeft, bottomRight, topRight)

 public:
  void Init() override;
  /// Slides the picture by that many world units.
  void Move(float x);

  Ref<Node> topLeft;
  Ref<Node> bottomLeft;
  Ref<Node> bottomRight;
  Ref<Node> topRight;

 private:
  Ref<QuadRenderer> quad;
};

/// A straight baggage belt. What is put on it rides along its top to the right and falls off the end; people and chairs
/// are stood in front of it instead.
class IOConveyorBelt : public core::IObject {
  LUMO_COMPONENT(IOConveyorBelt, core::IObject, contents, level, isOn, handleCharacterOnly, landOnNearBy, lightAnim,
                 anim, sound, holds(contents, "children"))

 public:
  void Init() override;
  void IUpdate() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;
  /// What rode on the belt rides on.
  void OnSlotRestored(const SlotInfo& slot, core::IObject& thing) override;
  Ref<core::IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<core::IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<core::IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  /// Carries whatever rides by that step and slides the surface with it.
  virtual void MoveBelt(Vec2 step);
  /// Lets fall what has passed either end.
  virtual void BeltMoved();

  /// Where the belt scatters a thing that fell off, from where it landed: a little on and down.
  static Vec2 ScatterRange(float from);

  const std::vector<Ref<core::IObject>>& Riders() const { return list; }
  float BeltLine() const { return level; }

  Ref<Node> contents;
  float level = 0;  // above the belt's top; from the start on, the height of the belt line in the world
  bool isOn = true;
  bool handleCharacterOnly = false;
  bool landOnNearBy = false;
  Ref<Animator> lightAnim;
  Ref<Animator> anim;  // with the bool "on" and the trigger "off"
  Sound sound;

 private:
  void AddIObject(core::IObject& thing);
  void RemoveIObject(core::IObject& thing);
  bool HandleAsTable(core::IObject& thing) const;
  void SwitchOnFor(const core::IObject& thing);
  static void LandOnNearBy(core::IObject& thing);

  std::vector<Ref<core::IObject>> list;  // what rides, and moves off the ends
  Ref<Animator> beltAnim;
  Ref<IEMovingConveyorBelt> movingBelt;
  float minBottom = 0;  // where people and chairs are stood
};

}  // namespace lumo::terminal
