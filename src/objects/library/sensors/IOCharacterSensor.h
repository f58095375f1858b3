#pragma once

#include "characters/Contacts.h"
#include "core/entities/IObject.h"

namespace lumo::library {

/// A light that is on while a character is held over it or stands on its spot.
class IOCharacterSensor : public core::IObject, public characters::ICharacterSensor {
  LUMO_COMPONENT(IOCharacterSensor, IObject, position)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  void OnCharacterEnter(characters::CharacterBehaviour& character) override;
  void OnCharacterExit(characters::CharacterBehaviour& character) override;

 private:
  Ref<Node> position;  // where the character is put
  RoutineHandle lightingUp;
};

}  // namespace lumo::library
