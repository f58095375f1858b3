#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo::core {
class IOSimpleTap;
}

namespace lumo::terminal {

/// The sloping belt up to a luggage door: a bag put on it rides up and, with the door open, goes in; with the door shut
/// it tumbles back down to the belt's foot.
class IOInclineConveyorBelt : public core::IObject {
  LUMO_COMPONENT(IOInclineConveyorBelt, core::IObject, door, content, startPoint, endPoint, moveSpeed, localZ,
                 beltSound, boxSqueakSound, holds(content, "children"))

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;
  /// A bag that was on its way starts again from the foot.
  void OnSlotRestored(const SlotInfo& slot, core::IObject& thing) override;
  Ref<core::IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<core::IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<core::IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  bool IsLuggageDoorOpen() const;
  const std::vector<Ref<core::IObject>>& Riders() const { return objectsList; }

  Ref<core::IOSimpleTap> door;
  Ref<Node> content;
  Ref<Node> startPoint;
  Ref<Node> endPoint;
  float moveSpeed = 0.5F;  // of the slope a second
  float localZ = 0;
  Sound beltSound;
  Sound boxSqueakSound;

 private:
  void MoveToStartPoint(core::IObject& bag);
  Routine MoveLuggageOnBelt(Ref<core::IObject> bag);
  Routine ScaleDown(Ref<core::IObject> bag);
  void DropLuggageToBottom(core::IObject& bag);

  std::vector<Ref<core::IObject>> objectsList;
  std::vector<RoutineHandle> rides;
};

}  // namespace lumo::terminal
