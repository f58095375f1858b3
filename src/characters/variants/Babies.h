#pragma once

#include "characters/CharacterBehaviour.h"

namespace lumo::characters {

/// A toddler, who can be carried in a hand and changed into other baby clothes.
class BabyCharacterBehaviour : public CharacterBehaviour {
  LUMO_COMPONENT(BabyCharacterBehaviour, CharacterBehaviour, babyWearablesData)

 public:
  WearablesData_Base* Wearables() override { return babyWearablesData ? &*babyWearablesData : nullptr; }

  std::optional<BabyWearablesData> babyWearablesData;

 private:
  void InitKind() override;
};

/// A new-born, who can be carried in a hand and takes only a pacifier and its own kind of clothes.
class NewBornBabyBehaviour : public CharacterBehaviour {
  LUMO_COMPONENT(NewBornBabyBehaviour, CharacterBehaviour, babyWearablesData)

 public:
  NewBornBabyBehaviour() { InPalleteScaleFactor = 1.25F; }

  WearablesData_Base* Wearables() override { return babyWearablesData ? &*babyWearablesData : nullptr; }

  std::optional<NewBornBabyWearablesData> babyWearablesData;

 private:
  void InitKind() override;
};

}  // namespace lumo::characters
