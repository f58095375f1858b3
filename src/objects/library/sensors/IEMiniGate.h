#pragma once

#include "characters/Contacts.h"
#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo::library {

/// A gate that stands open while a character or a ticket is held over it.
class IEMiniGate : public core::IObject, public characters::ICharacterSensor {
  LUMO_COMPONENT(IEMiniGate, IObject, gateOpenSound, gateCloseSound)

 public:
  void Init() override { id = core::ID::MINI_GATE; }
  void OnCharacterEnter(characters::CharacterBehaviour& /*character*/) override { Open(); }
  void OnCharacterExit(characters::CharacterBehaviour& /*character*/) override { Close(); }

  void Open() const;
  void Close() const;

 private:
  Sound gateOpenSound;
  Sound gateCloseSound;
};

}  // namespace lumo::library
