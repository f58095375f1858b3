#pragma once

#include "core/LerpFunction.h"
#include "core/entities/IEntity.h"

namespace lumo::core {

/// A shelf, counter or tray: things stand on the top edge of its box. Its holder saves it with what stands on it.
class IEGroundSurface : public IEntity {
  LUMO_COMPONENT(IEGroundSurface, IEntity, localY, localZ, holds(GetNode, "children"))

 public:
  void Init() override { id = ID::GROUNDSURFACE; }
  bool OnHandleInteractee(IObject& interactee) override;

  /// An object let go in front of the wall falls onto this point.
  virtual bool OnHandleInteracteeFromTop(IObject& interactee, Vec2 raycastPoint);

  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;

  float localY = 0;  // how far above the top edge things stand
  float localZ = 0;

 protected:
  /// Whether the object's bottom edge is no lower than this one's.
  bool IsHighEnough(const IObject& interactee) const;

  /// Where the object would stand, in this surface's space.
  Vec3 RestingPlace(const IObject& interactee) const;

  /// A bounce from above, a glide from inside.
  LerpFunction LandingMove(const IObject& interactee) const;

 private:
  void Restack();
};

}  // namespace lumo::core
