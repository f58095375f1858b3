#pragma once

// What characters ask of the things that they meet. Each is implemented by an entity's own class.

#include "engine/routines/Routine.h"

namespace lumo {
class Node;
}

namespace lumo::characters {

class CharacterBehaviour;

/// Changes while a hand holds it, as a book opens or a water gun sprays.
class IHeldInHand {
 public:
  virtual ~IHeldInHand() = default;
  virtual void OnTakenInHand(bool isLeftHand) = 0;
  virtual void OnLeftHand() = 0;
};

/// A medicine that a mouth swallows; its kind is TABLET.
class ITablet {
 public:
  virtual ~ITablet() = default;

  /// Answers whether the character now counts as normal.
  virtual bool TabletEffect(CharacterBehaviour& character, bool isNormalBehaviour) = 0;
};

/// Marks a set of teeth, which gives a character a shock when put into its mouth.
class ITeeth {
 public:
  virtual ~ITeeth() = default;
};

/// Answers to a character that is carried over it, as a light sensor, a gate or a restricted area does.
class ICharacterSensor {
 public:
  virtual ~ICharacterSensor() = default;
  virtual void OnCharacterEnter(CharacterBehaviour& character) = 0;
  virtual void OnCharacterExit(CharacterBehaviour& character) = 0;
};

/// A ride of kind SLIDE on which characters may have to stand.
class ISlide {
 public:
  virtual ~ISlide() = default;
  virtual bool SeatsRider() const = 0;
};

/// An IOSimple of kind FLOATINGTUBE, worn round the waist.
class IWaistWear {
 public:
  virtual ~IWaistWear() = default;
  virtual void PlaceOnCharacter(CharacterBehaviour& character, Node& waist) = 0;
  virtual void OnRemovedFromCharacter() = 0;
};

class IOLensEyewear;

/// A lens that has fitted itself into an IOLensEyewear.
class ILens {
 public:
  virtual ~ILens() = default;
  virtual bool IsOnLeftSide() const = 0;

  /// Sits in that side of the frame, as it did when the character was last seen.
  virtual void FitInto(IOLensEyewear& frame, bool left) = 0;
};

/// The stand that a drip band hangs on.
class IDripStand {
 public:
  virtual ~IDripStand() = default;

  /// Empties the bag bit by bit. Ends at once when there is no bag.
  virtual Routine Drain() = 0;
};

}  // namespace lumo::characters
