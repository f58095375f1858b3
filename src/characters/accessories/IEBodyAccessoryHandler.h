#pragma once

#include <vector>

#include "characters/parts/CharacterPart.h"

namespace lumo::characters {

/// A place on the body that takes any number of accessories.
class IEBodyAccessoryHandler : public CharacterPart {
  LUMO_COMPONENT(IEBodyAccessoryHandler, CharacterPart, accessoryParent)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  /// Destroys what it holds.
  void ClearAll();

  std::vector<Ref<core::IObject>> handledAccessories;  // in the order they were put on

 protected:
  /// Where on `accessoryParent` a new accessory goes.
  virtual Vec3 PlaceFor(const core::IObject& /*accessory*/) const { return Vec3(0); }

 private:
  Ref<Node> accessoryParent;  // by default its own object
};

class IEWristHandler : public IEBodyAccessoryHandler {
  LUMO_COMPONENT(IEWristHandler, IEBodyAccessoryHandler)

 public:
  void Init() override { id = ID::WRIST_ACCESSORY_HANDLER; }
};

/// Keeps an accessory just where it was dropped.
class IEHairAccessoryHandler : public IEBodyAccessoryHandler {
  LUMO_COMPONENT(IEHairAccessoryHandler, IEBodyAccessoryHandler)

 public:
  void Init() override { id = ID::HAIR_ACCESSORY_HANDLER; }

 private:
  Vec3 PlaceFor(const core::IObject& accessory) const override;
};

/// Takes earrings only, and hangs their rings on the two ears.
class IEEarringHandler : public IEBodyAccessoryHandler {
  LUMO_COMPONENT(IEEarringHandler, IEBodyAccessoryHandler, leftRingParent, RightRingParent)

 public:
  void Init() override { id = ID::EARRING_ACCESSORY_HANDLER; }
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

 private:
  Ref<Node> leftRingParent, RightRingParent;
};

}  // namespace lumo::characters
