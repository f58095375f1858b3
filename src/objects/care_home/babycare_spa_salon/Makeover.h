#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/render/Sprite.h"

namespace lumo {
class ParticleSystem;
}

namespace lumo::core {
class IECounterStandingSurface;
}

namespace lumo::characters {
class BodyWear;
class CharacterBehaviour;
class EyeWear;
class HeadWear;
}  // namespace lumo::characters

namespace lumo::library {
class IOAnimatedDoor;
}

namespace lumo::care_home {

/// Who stands on the face-paint machine.
enum class RandomClothChangerState { Empty = 1, CharacterID = 2, ToddlerID = 3 };

/// A platform with two buttons: one paints a random face tattoo on whoever stands there, the other wipes them off.
class RandomFaceTattooMachine : public core::IObject {
  LUMO_COMPONENT(RandomFaceTattooMachine, IObject, tattoos, multiTattoo, ApplyRandomTattoo, ClearTattoos)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& removed) override;

  /// The first press of a visit adds a layer; later ones paint that layer again.
  void ApplyRandomTattoo();
  void ClearTattoos();

  RandomClothChangerState State() const { return _state; }

  std::vector<Sprite> tattoos;
  bool multiTattoo = true;  // a visit's first layer goes over the earlier ones instead of wiping them

 private:
  RandomClothChangerState _state = RandomClothChangerState::Empty;
  Ref<characters::CharacterBehaviour> character;
  bool rendererCreated = false;
};

/// A changing cabin: it shuts on whoever steps in, dresses them at random and opens again.
class IOChangingRoom : public core::IObject {
  LUMO_COMPONENT(IOChangingRoom, IObject, door, surface, eyeWear, headWear, bodyWear, poofEffect)

 public:
  void Init() override;

  Ref<library::IOAnimatedDoor> door;
  Ref<core::IECounterStandingSurface> surface;  // the cabin's floor
  std::vector<Template<characters::EyeWear>> eyeWear;
  std::vector<Template<characters::HeadWear>> headWear;
  std::vector<Template<characters::BodyWear>> bodyWear;
  Ref<ParticleSystem> poofEffect;

 private:
  Routine ApplyWearables(Ref<IObject> visitor);
  void ShowDoor(int state) const;

  template <class Wear>
  void ApplyAccessories(const std::vector<Template<Wear>>& list, characters::CharacterBehaviour& dressed);
};

}  // namespace lumo::care_home
