#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"
#include "islands/princess_castle/PrincessObject.h"
#include "islands/princess_castle/PrincessShelves.h"
#include "objects/library/liquids/IORotatingFiller.h"

namespace lumo {
class ParticleSystem;
}

namespace lumo::princess_castle {

class IECookingVessel_Princess;

/// A cup: it is drunk empty at a mouth, with a gulp when there was something in it.
class IOCup_Princess : public IORotatingObj_Princess {
  LUMO_COMPONENT(IOCup_Princess, IORotatingObj_Princess)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  Routine FadeIn(Color color, float duration) override;

 private:
  bool oneTimeCall = false;
};

/// A glass, which is never turned.
class IOGlassObject_Princess : public IORotatingObj_Princess {
  LUMO_COMPONENT(IOGlassObject_Princess, IORotatingObj_Princess)

 public:
  void Init() override;
  void SetObjectRotation() override {}
};

/// A ladle, carried turned; it hangs on the rail and lies on a burner.
class IOLadle_Princess : public IORotatingObj_Princess {
  LUMO_COMPONENT(IOLadle_Princess, IORotatingObj_Princess)

 public:
  void Init() override;
};

/// A spoon: dipped in the pot a moment, it takes the soup's colour, and tipped over a cup it pours it in.
class IOCutlery_Princess : public IORotatingObj_Princess {
  LUMO_COMPONENT(IOCutlery_Princess, IORotatingObj_Princess)

 public:
  static constexpr float kDipTime = 1.5F;  // seconds over the pot

  void Init() override;
  void IUpdate() override;
  void SetInteracteeCollider(float /*x*/, float /*y*/) override {}
  void SetObjectRotation() override;

  void SetRotation();
  void OnEmptyInCup(IOCup_Princess& cup);
  void OnEmptyInGlass(IOGlassObject_Princess& glass);
  static bool IsEmpty(Color color) { return color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0; }
  static bool Overlapping(const Rect& b1, const Rect& b2);
  Color LiquidColor() const { return liquidColor; }

 private:
  Routine OnFill(Ref<IECookingVessel_Princess> pot);
  Routine OnEmpty(Ref<IORotatingObj_Princess> target);

  int counter = 0;
  bool tilted = false;
  bool alreadyTilted = false;
  Color liquidColor = kClear;
  bool filling = false;
  bool removing = false;
};

/// A bottle that pours its colour into the castle's cups, glasses and spoons.
class IORotatingFiller_Derived : public library::IORotatingFiller {
  LUMO_COMPONENT(IORotatingFiller_Derived, library::IORotatingFiller, pouringSound)

 public:
  void IUpdate() override;
  Ref<library::IOLiquidCarrier> GetLiquidCarrier() const override { return nullptr; }
  virtual Ref<IORotatingObj_Princess> GetRotatingObj_Princess() const;

  void Fill(const Ref<IORotatingObj_Princess>& target);

  Sound pouringSound{"juice pouring"};

 private:
  bool isPouringSoundPlayed_D = false;
};

/// The teapot: it pours into cups and spoons, but not into those put away on their stands.
class IOTeaPot_Princess : public IORotatingFiller_Derived {
  LUMO_COMPONENT(IOTeaPot_Princess, IORotatingFiller_Derived)

 public:
  void Init() override;
  Ref<IORotatingObj_Princess> GetRotatingObj_Princess() const override;
};

/// A pan for the stove, which steams on a lit burner. Its lid and soup are its parts.
class IOCookingVessel_Princess : public core::IOSimple {
  LUMO_COMPONENT(IOCookingVessel_Princess, core::IOSimple, steam, parts(GetNode, "children"))

 public:
  void Init() override;

  void BurnerVessel(bool switching);
  bool IsSteaming() const;

  Ref<ParticleSystem> steam;
};

class IOCookingVesselLid_Princess : public IOSObject_Princess {
  LUMO_COMPONENT(IOCookingVesselLid_Princess, IOSObject_Princess)

 public:
  void Init() override;
};

/// The stove's knob: it lights and puts out the fire under every burner it controls.
class IOSwitchingFire_Princess : public core::IOSimpleTap {
  LUMO_COMPONENT(IOSwitchingFire_Princess, core::IOSimpleTap, forSteamEffect, steam, onlySteam)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnRestored() override;

  bool IsOn() const { return shouldSmokeCome; }

  std::vector<Ref<class IEBurnerShelf_Princess>> forSteamEffect;
  Ref<Node> steam;
  bool shouldSmokeCome = true;
  bool onlySteam = false;

 private:
  void ShowFire();
};

/// The soup in a pan: food dropped in colours it, a spoon takes that colour, and a lid closes it.
class IECookingVessel_Princess : public core::IEGroundSurface, public library::ILiquidFiller {
  LUMO_COMPONENT(IECookingVessel_Princess, core::IEGroundSurface, fillerSR)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;
  Color GetLiquidColor() const override;

  void HandleInteractee(core::IObject& interactee);

  Ref<SpriteRenderer> fillerSR;
  float changeTime = 4;  // seconds

 private:
  Routine ChangeColor(Color currentColor, Color changedColor);

  float incTime = 0;
};

/// A burner of the stove: it takes a pan, and spoons and ladles beside it.
class IEBurnerShelf_Princess : public IETableShelf_Princess {
  LUMO_COMPONENT(IEBurnerShelf_Princess, IETableShelf_Princess, smokeChecking)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;

  Ref<IOCookingVessel_Princess> Vessel() const { return onPlaceChecking ? forSteamEffect : nullptr; }

  Ref<IOSwitchingFire_Princess> smokeChecking;

 private:
  void TakeVessel(IOCookingVessel_Princess& vessel);

  Ref<IOCookingVessel_Princess> forSteamEffect;
  bool onPlaceChecking = false;
};

}  // namespace lumo::princess_castle
