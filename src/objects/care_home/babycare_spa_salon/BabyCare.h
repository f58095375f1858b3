#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/entities/IOSimple.h"
#include "objects/library/liquids/IOGlass.h"

namespace lumo {
class ParticleSystem;
class SpriteRenderer;
class Text;
}  // namespace lumo

namespace lumo::core {
class IEBed;
}

namespace lumo::care_home {

/// A bathtub in which new-borns bob on the water: most in the middle, not at all at the rim. Whoever overhangs its
/// rim is set down in front of it instead.
class Bathtube : public core::IObject {
  LUMO_COMPONENT(Bathtube, core::IObject, localZ, holds(GetNode, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  bool OnObstructInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  /// The new-borns in the tub, in the order they came.
  const std::vector<Ref<IObject>>& Babies() const { return child; }
  float Amplitude() const { return amplitude; }

 private:
  struct Floater {
    Ref<IObject> baby;
    RoutineHandle routine;
  };

  void SetDownInFront(IObject& thing);
  void BeginFloat(IObject& baby);
  Routine Float(Ref<IObject> baby);

  float localZ = -0.1F;  // of the floating, in the tub's space
  float amplitude = 0;   // of the bob, shared by all
  float halfPoolWidth = 1;
  std::vector<Ref<IObject>> child;
  std::vector<Floater> floaters;
};

/// A baby's bath whose foam takes the colour of the bath bomb dropped in it, and slowly turns back.
class IEBabyBathTub : public core::IEntity {
  LUMO_COMPONENT(IEBabyBathTub, core::IEntity, foam, colorChangeTime)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;

  Color FoamColor() const;

 private:
  Routine ChangeFoamColor(Color target);
  Routine ChangeFoamColorToOriginal();
  void SetFoam(Color color) const;

  Ref<SpriteRenderer> foam;
  float colorChangeTime = 1;  // seconds toward a bomb's colour
  Color currentFoamColor = kWhite;
  Color originalFoamColor = kWhite;
  RoutineHandle running;
};

/// A bath bomb, which colours a baby's bath.
class IOBathBomb : public core::IOSimple {
  LUMO_COMPONENT(IOBathBomb, core::IOSimple, bathbombColor)

 public:
  void Init() override;

  Color bathbombColor = kWhite;
};

/// The place over a bath where shampoo pours.
class ShampooEffect : public core::IObject {
  LUMO_COMPONENT(ShampooEffect, core::IObject)

 public:
  void Init() override;
};

/// A shampoo bottle that tips and lets a drop fall while it is held over the shampoo place, and bubbles.
class IOShampoo : public core::IOSimple {
  LUMO_COMPONENT(IOShampoo, core::IOSimple, droparea, particle, liquiddrop)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

  bool IsTipped() const { return isTipped; }

 private:
  Routine Liquid();
  Routine StopBubbles();

  Ref<Node> droparea;
  Ref<Node> particle;
  Template<> liquiddrop;  // a picture of one drop
  Ref<ParticleSystem> bubbles;
  bool isTipped = false;
  RoutineHandle stopping;
};

/// A baby's bottle of milk, which only a new-born drinks from.
class MilkBottle : public library::IOGlass {
  LUMO_COMPONENT(MilkBottle, library::IOGlass, milk)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;

 private:
  Color milk = kClear;  // what a new bottle is full of; a saved one keeps what it had
};

/// A baby scale. It shows the weight of whoever lies on its bed: always the same for one kind of baby while the room
/// lasts.
class Babyweighingmachine : public core::IObject {
  LUMO_COMPONENT(Babyweighingmachine, core::IObject, bed, mytext, modulus)

 public:
  void Init() override;
  void IUpdate() override;

  std::string Shown() const;

 private:
  float WeightOf(const std::string& guid);

  Ref<core::IEBed> bed;
  Ref<Text> mytext;
  int modulus = 10;  // weights are whole multiples of its inverse
  float random = 0;
  bool characterpresent = false;
  std::map<std::string, float> database;  // by template, for this visit
};

/// A little box that turns into a pacifier at a tap.
class IOPacifierBox : public core::IOSimple {
  LUMO_COMPONENT(IOPacifierBox, core::IOSimple, pacifier, poof)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  Routine ShowPacifier();

  Template<core::IObject> pacifier;
  Ref<Animator> poof;
  bool isOpening = false;
};

}  // namespace lumo::care_home
