#pragma once

#include "characters/parts/CharacterPart.h"
#include "characters/parts/Eater.h"

namespace lumo::characters {

/// Eats food, swallows tablets and is shocked by teeth, but not in bed.
class CharacterMouth : public CharacterPart, public Eater {
  LUMO_COMPONENT(CharacterMouth, CharacterPart, eatingClip, eatingAnimation)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;

 private:
  Routine TeethAnimation();

  bool isNormalBehaviour = true;  // as the last tablet left it
};

/// A new-born's mouth, which takes nothing but a pacifier.
class BabyMouth : public CharacterMouth {
  LUMO_COMPONENT(BabyMouth, CharacterMouth)

 public:
  void Init() override { id = ID::NEW_BORN_BABY_MOUTH; }
  bool OnHandleInteractee(core::IObject& interactee) override;
};

}  // namespace lumo::characters
