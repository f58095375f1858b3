#pragma once

#include "core/entities/IOSimple.h"

namespace lumo {
class ParticleSystem;
}  // namespace lumo

namespace lumo::library {

/// A little creature in hiding. It puffs when it is first uncovered, and cheers up in a hand.
class HiddenCharacter : public core::IOSimple {
  LUMO_COMPONENT(HiddenCharacter, IOSimple, poof)

 public:
  void Init() override;
  bool OnHandleInteractor(IEntity& interactor) override;

 private:
  Routine Puff();

  Ref<ParticleSystem> poof;
};

}  // namespace lumo::library
