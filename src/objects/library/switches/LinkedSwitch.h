#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"

namespace lumo::library {

/// A switch whose "anim" states other animators play along with.
class LinkedSwitch : public core::IOSimpleTap {
  LUMO_COMPONENT(LinkedSwitch, IOSimpleTap)

 public:
  void UpdateState() override;

  /// For whatever follows the switch. Not raised for a state that has a trigger.
  Event<> OnClick;

 protected:
  virtual std::vector<Ref<Animator>> Followers() const = 0;
};

/// Works any number of lamps or machines.
class IOMainSwitch : public LinkedSwitch {
  LUMO_COMPONENT(IOMainSwitch, LinkedSwitch, animators)

 private:
  std::vector<Ref<Animator>> Followers() const override { return animators; }

  std::vector<Ref<Animator>> animators;
};

/// A siren and its light.
class IOSiren : public LinkedSwitch {
  LUMO_COMPONENT(IOSiren, LinkedSwitch, animator1)

 private:
  std::vector<Ref<Animator>> Followers() const override { return {animator1}; }

  Ref<Animator> animator1;
};

}  // namespace lumo::library
