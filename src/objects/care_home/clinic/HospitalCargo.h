#pragma once

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "shell/portals/IOLift.h"

namespace lumo::core {
class IEBed;
}

namespace lumo::library {
class IOChair;
}

namespace lumo::clinic {

/// A bed on wheels with a mattress that takes one patient. It folds its rails while it rides in the ambulance, and the
/// clinic's lift takes it from floor to floor with whoever lies in it.
class IOHospitalBed : public core::IObject, public shell::LiftCargo {
  LUMO_COMPONENT(IOHospitalBed, core::IObject, bed, fullBed, foldedBed, pickSound)

 public:
  void Init() override;
  core::IEntity& Berth() const override;
  void PlayPickSound() override { PlaySound(pickSound); }

  /// Shows the bed with its rails down, as it lies in the ambulance, or standing up on its own.
  void Fold(bool folded) const;

  Ref<core::IEBed> bed;
  Ref<Node> fullBed;
  Ref<Node> foldedBed;
  Sound pickSound;  // its wheels rolling
};

/// A chair on wheels: one rider, whom the lift takes along.
class IOWheelChair : public core::IObject, public shell::LiftCargo {
  LUMO_COMPONENT(IOWheelChair, core::IObject, chair, pickSound)

 public:
  void Init() override;
  core::IEntity& Berth() const override;
  void PlayPickSound() override { PlaySound(pickSound); }

  Ref<library::IOChair> chair;
  Sound pickSound;  // its wheels rolling
};

}  // namespace lumo::clinic
