#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"

namespace lumo::library {

/// A machine that drops one item into its tray at a tap, and gives no other until that one is taken. It plays "anim0"
/// when it starts to work and "anim1" when it is ready again. An item left in the tray is saved there.
class BottleGenerator : public core::IObject {
  LUMO_COMPONENT(BottleGenerator, IObject, delay, bottles, bottleParent, simpleTap, tapSound,
                 holds(bottleParent, "tray"))

 public:
  void Init() override;
  void OnChildRemoved(IEntity& child) override;
  void OnSlotRestored(const SlotInfo& /*slot*/, IObject& item) override { PutInTray(item); }
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// Makes one item, and takes touches again when it has arrived.
  virtual Routine GenerateObject();

  float delay = 0;  // seconds for which a new item cannot be touched
  std::vector<Template<core::IOSimple>> bottles;
  Ref<Node> bottleParent;            // the tray
  Ref<core::IOSimpleTap> simpleTap;  // a selector, whose state chooses the item
  bool bottleRemoved = true;
  Sound tapSound;

 protected:
  /// Puts the selector's item into the tray; without a selector, the one at that index.
  core::IOSimple& Dispense(int unselectedIndex);

  /// Takes a new item into the tray, where it waits to be taken.
  void PutInTray(core::IObject& item);

  /// Keeps fingers off the item and the machine for `delay`.
  Routine Deliver(Ref<IObject> item);
};

/// A dispenser that works for a while before its item appears.
class IOPrinter : public BottleGenerator {
  LUMO_COMPONENT(IOPrinter, BottleGenerator)

 public:
  static constexpr float kPrintTime = 1.2F;  // seconds

  Routine GenerateObject() override;

  int i = 0;  // what it prints when it has no selector
};

}  // namespace lumo::library
