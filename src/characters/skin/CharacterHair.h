#pragma once

#include <vector>

#include "core/entities/IOHoverDrag.h"

namespace lumo::characters {

class CharacterBehaviour;
struct HairHandler;
struct HairStyle;

/// A character's hair as something that sprays and machines work on.
class CharacterHair : public core::IOHoverModify {
  LUMO_COMPONENT(CharacterHair, IOHoverModify)

 public:
  CharacterHair() { isStatic = true; }

  void Set_Character(CharacterBehaviour& owner);

  /// The colour that the hair takes on while a spray is held over it. The same colour again goes on where it was.
  void SelectHairColor(Color color);

  /// Also ends a cycle of colours.
  void SetHairStyle(const HairStyle& hairStyle);

  /// Goes through the colours, at least one, for ever.
  void ChangeHairColor(std::vector<Color> colors) { Restart(colorChangeRoutine, ChangeColor(std::move(colors))); }

  /// The finger goes through to the character.
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  Ref<CharacterBehaviour> character;

 protected:
  void InitID() override { selfID = core::ID::CHARACTER_HAIR; }
  Routine Change() override;

 private:
  Routine ChangeColor(std::vector<Color> colors);
  HairHandler& Hair() const;

  Color targetHairColor = kWhite;
  Color lastHairColor = kWhite;
  int blendStep = 0;
  RoutineHandle colorChangeRoutine;
};

}  // namespace lumo::characters
