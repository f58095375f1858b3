#pragma once

#include <vector>

#include "core/entities/IOSimple.h"

namespace lumo {
class Animator;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::kitchen {

class IOPopcornCup;

/// Shows its stock as stacked levels; a tap pops corn, one more level a second until it is full.
class IOPopcornMachine : public core::IObject {
  LUMO_COMPONENT(IOPopcornMachine, core::IObject, allStatesRenderers, totalStates, popcornParticles, particleLocation,
                 handleAnimator, machineSound, handleSound, fillingDelay)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// A cup asks for one level. False when there is none.
  bool onPopCornCupHover(IOPopcornCup& cup);

  int Levels() const { return currentState; }
  bool IsFilling() const { return static_cast<bool>(filling); }

  std::vector<Ref<SpriteRenderer>> allStatesRenderers;  // the levels, lowest first
  int totalStates = 0;
  Template<> popcornParticles;
  Ref<Node> particleLocation;
  Ref<Animator> handleAnimator;
  Sound machineSound;
  Sound handleSound;
  float fillingDelay = 1;

 private:
  void UpdateStateVisually();
  void FadeInLast();
  void FadeOutLast();
  Routine FillingPopCorns();
  Routine Fade(Ref<SpriteRenderer> renderer, bool fadeIn);

  int currentState = 1;
  RoutineHandle filling;
};

/// Filled at the machine, eaten empty at a mouth.
class IOPopcornCup : public core::IOSimple {
  LUMO_COMPONENT(IOPopcornCup, core::IOSimple, isFilled)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;

  void onMachineHover();
  void onMouthHover();

  bool isFilled = false;

 private:
  Ref<Animator> _animator;
};

}  // namespace lumo::kitchen
