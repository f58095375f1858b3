#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/system/Event.h"

namespace lumo::characters {
class Garment;
}

namespace lumo::services {

/// A hanger for one piece of clothing. A touch on it picks the clothes off.
class IOHanger : public core::IObject {
  LUMO_COMPONENT(IOHanger, IObject, hangPoint, holds(child, "child"))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& removed) override;
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;

  Vec3 hangPoint{0};
  Ref<characters::Garment> child;

 protected:
  void Hang(characters::Garment& garment, bool glide);
};

class IORotatingHanger;

/// A hanger on a turning rack, which stays upright as the rack turns.
class IOHangerAdvanced : public IOHanger {
  LUMO_COMPONENT(IOHangerAdvanced, IOHanger)

 public:
  void Init() override;
  void UpdateRotation();

  Ref<IORotatingHanger> rotatingHanger;
};

/// A wheel of hangers that a drag spins, and that flicked keeps turning, slowing down to a slow turn of its own. It
/// keeps its hangers with what hangs on them.
class IORotatingHanger : public core::IObject {
  LUMO_COMPONENT(IORotatingHanger, IObject, parts(GetNode, "children"))

 public:
  void Init() override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  void IdleRotation();
  void AddForceRotation();
  void UpdateHangersRotation() { onDragEvent.Raise(); }

  Vec2 refPosition{0};
  Vec2 startPosition{0};
  Vec2 endPosition{0};
  Vec2 direction{0};
  float angle = 0;  // radians, of the last step of a drag
  int dir = 1;
  float f = 1;
  float force = 0;  // degrees a second
  bool isDragging = false;
  std::vector<Ref<IOHangerAdvanced>> hangers;
  Event<> onDragEvent;

 private:
  void Turn(float degrees);
};

}  // namespace lumo::services
