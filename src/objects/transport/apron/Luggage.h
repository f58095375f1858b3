#pragma once

#include <utility>
#include <vector>

#include "core/entities/IOSimple.h"

namespace lumo::apron {

/// The x range that the room's markers "leftLimit" and "rightLimit" give; with both at 0 (or missing) there is none.
struct LimitMarkers {
  float left = 0;
  float right = 0;

  static LimitMarkers Of(const core::IEntity& entity);
  Vec3 Clamp(Vec3 position) const;
  /// Keeps what reaches that far behind the position and ahead of it within the range, as far as it fits.
  Vec3 Clamp(Vec3 position, float behind, float ahead) const;
};

/// A luggage cart. Let go over a cart that pulls none, it hooks on behind it and follows it, and the front cart's touch
/// area grows over all that hangs behind it. A head cart pulls but is never hooked behind another.
class IOTrolleyConnect : public core::IObject {
  // The carts hooked behind it are its children; what stands on its bed is the bed's.
  LUMO_COMPONENT(IOTrolleyConnect, core::IObject, isParentCar, holds(GetNode, "children"), parts(GetNode, "parts"))

 public:
  void Init() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildAttached(core::IEntity& child) override;
  void OnChildRemoved(core::IEntity& child) override;
  void OnSlotRestored(const SlotInfo& slot, core::IObject& thing) override;
  void OnRestored() override { SetCollider(); }

  /// Stretches the touch area over everything drawn under this cart, and then that of the cart it hangs behind.
  void SetCollider();
  /// Rolls the head of this chain in until the whole chain is within the limits.
  void KeepChainWithinLimits();

  const Ref<IOTrolleyConnect>& ChildTrolley() const { return childTrolley; }

  bool isParentCar = false;  // the head of a chain

 private:
  void LineUp(IOTrolleyConnect& cart, Vec2 frontHalf, float frontOffsetX, Vec2 cartHalf);
  /// Where the head of the chain may stand for the whole chain to be within the limits.
  Vec3 ChainWithinLimits(Vec3 position) const;

  Ref<IOTrolleyConnect> childTrolley;
  LimitMarkers limits;
};

/// A suitcase: a plain thing that no hand holds, kept within the room's limit markers.
class IOLuggage : public core::IOSimple {
  LUMO_COMPONENT(IOLuggage, core::IOSimple)

 public:
  void Init() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;

 private:
  LimitMarkers limits;
};

/// A hatch or hold that swallows a suitcase or a person let go over it: it shrinks into the middle and is gone, a
/// person back to the drawer and a thing of the room's back to its place, as from a bin. A thing on its way in when the
/// room is left is let go over it again on return, and goes in then.
class IOLuggageCarrier : public core::IObject {
  LUMO_COMPONENT(IOLuggageCarrier, core::IObject, MatchWidth, MatchHeight, MatchArea, characterOnly, luggageOnly,
                 center, swallowSound, holds(GetNode, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  /// What is on its way in is written at its full size.
  void OnSaving() override;
  Ref<core::IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  bool MatchWidth = true;
  bool MatchHeight = true;
  bool MatchArea = true;
  bool characterOnly = false;  // refuses suitcases
  bool luggageOnly = false;    // refuses people
  Vec3 center{0};              // where a swallowed thing shrinks to, in the carrier's space
  Sound swallowSound;

 private:
  bool Fits(const core::IObject& interactee) const;
  Routine ScaleDown(Ref<core::IObject> interactee, Vec3 startScale);

  std::vector<std::pair<Ref<core::IObject>, Vec3>> swallowing;  // and the size each had
};

}  // namespace lumo::apron
