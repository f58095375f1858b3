#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo::library {

/// Takes any number of things that fit into it, and is carried with them.
class IOContainer : public core::IObject {
  LUMO_COMPONENT(IOContainer, core::IObject, MatchWidth, MatchHeight, MatchArea, handleAnySize, scaleAfterHandle,
                 pickSound, dropSound, slot, matchPercentage, holds(slot, "children"))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  void OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) override { Take(thing); }
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  void PlayGroundHitSound() override { PlaySound(dropSound); }

  /// Shrinks an object that is larger than this. Answers the factor, which is 1 for any other.
  float HandleScaling(IObject& interactee) const;

  bool MatchWidth = true;
  bool MatchHeight = true;
  bool MatchArea = true;
  bool handleAnySize = false;
  bool scaleAfterHandle = true;
  float matchPercentage = 1;  // how many times its own size it takes
  Sound pickSound;
  Sound dropSound;
  Ref<Node> slot;                   // things stand at its height and depth
  std::vector<Ref<IObject>> Child;  // in order of arrival

 private:
  bool Fits(const IObject& object) const;
  void Take(IObject& object);
};

}  // namespace lumo::library
