#pragma once

#include "characters/wear/WornItem.h"

namespace lumo::characters {

/// A new-born's pacifier.
class IOPacifier : public WornItem {
  LUMO_COMPONENT(IOPacifier, WornItem, firstSprite, secSprite)

 public:
  void Init() override;
  void OnPutOn(CharacterBehaviour& wearer) override;
  void OnTakenOff(CharacterBehaviour& wearer) override;

 private:
  Sprite firstSprite;  // lying
  Sprite secSprite;    // in the mouth
};

}  // namespace lumo::characters
