#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "core/sound/AudioObject.h"
#include "objects/town_services/bank/VaultParts.h"

namespace lumo {
class AudioSource;
}

namespace lumo::services {

/// The big vault door. A tap on the closed door pops up its code game, and a right code opens it; until a game is
/// given, the tap opens it at once. What lies on its inner shelves is within reach only while it is open.
class IOBigVault : public core::IObject {
  LUMO_COMPONENT(IOBigVault, IObject, rollingGame, openCollid, slots, openSound, closeSound)

 public:
  void Init() override;
  void IUpdate() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// The code was right: the panel goes at once and the door opens.
  void GameWin();

  /// The game's close button.
  void CloseGame();

  void PlayDoorSound(const core::AudioObject& obj) const;

  bool isOpen = false;
  bool isGameOn = false;  // the panel is out, or coming out

  Ref<Node> rollingGame;  // with an ICodeGame; none until the game stands
  Ref<Collider> openCollid;
  std::vector<Ref<Node>> slots;
  core::AudioObject openSound;
  core::AudioObject closeSound;

 private:
  ICodeGame* Game() const;

  Ref<AudioSource> audioS;
  VaultDoor door;
  PopUpPanel panel;
};

}  // namespace lumo::services
