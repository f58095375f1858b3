#pragma once

#include "core/entities/IOSimple.h"

namespace lumo {
class Collider;
}

namespace lumo::garden {

class IEGrowableField;
class IOPlant;

/// Held over a dug, empty farm bed, it tips and a young plant flies out of it into the bed.
class IOSeedPacket : public core::IOSimple {
  LUMO_COMPONENT(IOSeedPacket, core::IOSimple, newInteracteeCollider, seed)

 public:
  static constexpr float kTiltTime = 0.2F;     // seconds before the plant comes out
  static constexpr float kFlightStep = 0.05F;  // of the way, each frame

  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;
  bool IsOverlapAABB(const IEntity& other) const override;

  Ref<Collider> newInteracteeCollider;
  Template<IOPlant> seed;

 private:
  Routine PlaceSeed(Ref<IEGrowableField> bed);
  RoutineHandle planting;
};

}  // namespace lumo::garden
