#pragma once

#include "core/surfaces/IEGroundSurface.h"

namespace lumo::apartment {

/// A stall or tub that stands what is let go over it on its top line, each a little nearer or further than the last,
/// and steams from the moment something arrives until something leaves. What stands in it is saved with it.
class SmokeChamber : public core::IEGroundSurface {
  LUMO_COMPONENT(SmokeChamber, IEGroundSurface, smoke, handleSingleCharacter, xPos)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;

  /// Whether a character stands in it.
  bool IsCharacterPresent() const;

  Ref<Node> smoke;                     // the steam; optional
  bool handleSingleCharacter = false;  // one character at a time
  float xPos = 0.3026193F;             // where, across it, the last arrival was put

 protected:
  void ShowSmoke(bool shown) const;
};

}  // namespace lumo::apartment
