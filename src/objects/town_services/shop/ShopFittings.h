#pragma once

#include "core/entities/IOSimpleTap.h"
#include "core/sound/AudioObject.h"
#include "objects/library/containers/IOBasket.h"

namespace lumo {
class AudioSource;
class Text;
}  // namespace lumo

namespace lumo::services {

/// The greengrocer's scale. Food laid on it stays and is added to the total shown; anything else is not taken.
class ObjectsWeighingmachine : public library::IOBasket {
  LUMO_COMPONENT(ObjectsWeighingmachine, IOBasket, text, weighingsound)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;

  /// The larger side of its box, as it was made.
  static float MeasureWeight(const IObject& food);

  Ref<Text> text;  // the total; "..." when empty
  Sound weighingsound;
  float weight = 0;       // of what came or went last
  float totalweight = 0;  // shown
  bool handled = false;

 private:
  void ShowTotal();
};

/// The till's receipt printer. A tap prints one receipt, which waits in its mouth until it is taken.
class ReceiptPrint : public core::IOSimpleTap {
  LUMO_COMPONENT(ReceiptPrint, IOSimpleTap, ticket, delay, name, x, y, z, printSound, holds(childTicket, "ticket"))

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnChildRemoved(IEntity& child) override;
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;

  Routine CreateTicket();

  Template<IObject> ticket;
  float delay = 0.5F;
  std::string name = "ticket";
  float x = -1.01F;
  float y = -1.88F;
  float z = -0.1F;
  Sound printSound;
  Ref<IObject> childTicket;  // waiting to be taken

 private:
  RoutineHandle printing;
};

/// A shopping trolley that turns to face the way it is pushed and rattles while it moves.
class IOSimpleTrolley : public core::IObject {
  LUMO_COMPONENT(IOSimpleTrolley, IObject, movingSound)

 public:
  void Init() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  void MoveTrolley(int dir);
  void PlayMovingSound();

  core::AudioObject movingSound;
  bool isPointingRight = false;
  Vec3 oldpos{0};

 private:
  Ref<AudioSource> source;
};

/// A spot on the floor where one character stands, feet on its mark.
class IOStanding : public core::IObject {
  LUMO_COMPONENT(IOStanding, IObject, slotPoint)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;

  Vec3 slotPoint{0};
};

/// Goods too heavy for a character's hand: only a child carries them.
class IOHeavyShoppingObjects : public core::IOSimple {
  LUMO_COMPONENT(IOHeavyShoppingObjects, IOSimple)

 public:
  void Init() override;
};

}  // namespace lumo::services
