#pragma once

#include <vector>

#include "core/sound/AudioObject.h"
#include "objects/library/pouring/JuiceMachine.h"

namespace lumo {
class AudioSource;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::library {
class IOEatableAdvanced;
}

namespace lumo::kitchen {

/// A juice press: a fruit let go on it is pressed, its colour runs through the machine and into the glass in its slot.
class Jucier : public library::JuiceMachine {
  LUMO_COMPONENT(Jucier, library::JuiceMachine, colorchange, fillercolor, fruitPlacedPos, fillingDelay, gamesound)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  bool OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) override { return false; }

  bool IsJuicing() const { return static_cast<bool>(colorRoutine) || static_cast<bool>(pressing); }

  std::vector<Ref<SpriteRenderer>> colorchange;  // tinted with the juice while it runs
  Ref<SpriteRenderer> fillercolor;               // not used
  Ref<Node> fruitPlacedPos;
  float fillingDelay = 1;  // seconds from the pressing to the glass's filling
  core::AudioObject gamesound;

 private:
  Routine StartJuicing();
  Routine ChangeColour();
  void MinigameSound();

  Ref<library::IOEatableAdvanced> food;
  Color juice = kClear;  // of the fruit being pressed, kept for after it is gone
  Ref<Animator> anima;
  Ref<AudioSource> audioSc;
  RoutineHandle pressing;
  RoutineHandle colorRoutine;
};

}  // namespace lumo::kitchen
