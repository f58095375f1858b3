#pragma once

#include <string>
#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "objects/library/locks/Keypad.h"

namespace lumo::library {
class IOSecretCode;
}

namespace lumo::services {

/// The keypad of a vault game. The child types the number on the room's secret-code note; a right number is told to
/// the game.
class IOKeyboard : public core::IObject, public library::IKeypadPanel {
  LUMO_COMPONENT(IOKeyboard, IObject, button, displaytext, minigame, winSound, lossSound)

 public:
  void Init() override;
  void OnEnable() override;

  Text& Display() const override { return *displaytext; }
  void Displaytext(const Text& key) override;

  /// Puts the prompt on the display.
  void StartGame() const;

  /// Checks the display against the note, as a routine of the enter key. Answers an empty handle while a check runs.
  RoutineHandle CheckCode(Component& enterKey);
  Routine CheckingCode();

  void PlayGameSound(const Sound& snd) const;

  /// Has the keys join the room's hub.
  void SettingsIsystem() const;

  std::vector<Ref<Text>> button;  // the labels
  Ref<Text> displaytext;
  Ref<library::IOSecretCode> secretCode;
  std::string myCode;
  Ref<Node> minigame;  // with an IVaultGame
  bool isChecking = false;
  Sound winSound;
  Sound lossSound;
};

}  // namespace lumo::services
