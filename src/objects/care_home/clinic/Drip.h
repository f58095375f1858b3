#pragma once

#include "characters/Contacts.h"
#include "core/entities/IObject.h"

namespace lumo::characters {
class IOSlineBand;
}

namespace lumo::clinic {

/// A bag of saline for the drip stand. Its liquid sinks while it hangs and the stand's band is worn.
class IOSalinePack : public core::IObject {
  LUMO_COMPONENT(IOSalinePack, core::IObject, hangingPoint, starts, ends, saline)

 public:
  void Init() override;

  /// Lowers the liquid step by step to the empty mark. The bag is full again at the next visit.
  Routine DecrasingLiquid();

  bool IsEmpty() const;
  void DrainStep() const;

  Vec3 hangingPoint{0};  // its hook, from its origin
  Vec3 starts{0};        // the liquid's place when full, and
  Vec3 ends{0};          // when empty
  Ref<Node> saline;      // the liquid
};

/// The drip stand: one bag hangs from its hook, and its band drains the bag while somebody wears it. It shows its band
/// and tube only while a bag hangs.
class IOSalineStand : public core::IObject, public characters::IDripStand {
  LUMO_COMPONENT(IOSalineStand, core::IObject, salinePoint, bands, rope, hook, holds(hook, "children"))

 public:
  void Init() override;
  void IUpdate() override;
  bool OnHandleInteractee(IObject& interactee) override;
  bool OnObstructInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  void OnRestored() override;

  Routine Drain() override;

  Ref<IOSalinePack> Hanging() const { return saline; }

 private:
  void ShowDrip(bool shown) const;

  Vec3 salinePoint{0};  // where a bag's hook goes, in the stand's space
  Ref<characters::IOSlineBand> bands;
  Ref<Node> rope;
  Ref<Node> hook;  // what a bag hangs from

  Ref<IOSalinePack> saline;
};

}  // namespace lumo::clinic
