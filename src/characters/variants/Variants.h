#pragma once

#include <vector>

#include "characters/CharacterBehaviour.h"

namespace lumo::characters {

/// A character whose clothes are part of its picture, and who takes no others.
class NakedCharacterBehaviour : public CharacterBehaviour {
  LUMO_COMPONENT(NakedCharacterBehaviour, CharacterBehaviour)

 public:
  bool WearsClothes() const override { return false; }
};

/// A character whom only maternity clothes fit.
class PregnantCharacter : public CharacterBehaviour {
  LUMO_COMPONENT(PregnantCharacter, CharacterBehaviour)

 public:
  PregnantCharacter() { isPregnant = true; }
};

/// A shop's dummy: it can be dressed but not moved, and its button changes all that it wears.
class IOMannequin : public CharacterBehaviour {
  LUMO_COMPONENT(IOMannequin, CharacterBehaviour, WearableSets, switchClothSet, holds(hairClips, "hairClips"),
                 holds(earrings, "earrings"), holds(leftWrist, "leftWrist"), holds(rightWrist, "rightWrist"))

 public:
  IOMannequin() { isStatic = true; }

  void Init() override;
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;

  /// It belongs to its room, not to the drawer.
  core::SavedBy Keeper() const override { return core::SavedBy::Room; }

  bool OnHandleInteractee(IObject& interactee) override;

  void switchClothSet();

 private:
  std::vector<Outfit> WearableSets;
  // A character's accessories go with nobody's record, but the room keeps what its own dummy wears.
  Ref<Node> hairClips;
  Ref<Node> earrings;
  Ref<Node> leftWrist;
  Ref<Node> rightWrist;
};

}  // namespace lumo::characters
