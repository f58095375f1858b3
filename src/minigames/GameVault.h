#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "core/sound/AudioObject.h"
#include "objects/town_services/bank/VaultParts.h"

namespace lumo {
class AudioSource;
}

namespace lumo::minigames {

/// A vault door that pops up a game panel shared by every such door of the room. The panel is told which door showed
/// it last, and opens that one when it is won. What lies on the door's inner shelves is within reach only while it is
/// open.
class GameVault : public core::IObject {
  LUMO_COMPONENT(GameVault, IObject, openCollid, slots, openSound, closeSound)

 public:
  static constexpr float kPoll = 0.5F;  // seconds between two looks at the room's loading

  void Init() override;
  void IUpdate() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// The panel was won: it goes at once and the door opens.
  void GameWin();

  /// The panel's close button.
  void CloseGame();

  void PlayDoorSound(const core::AudioObject& obj) const;

  bool isOpen = false;
  bool isGameOn = false;  // the panel is out, or coming out

  Ref<Collider> openCollid;
  std::vector<Ref<Node>> slots;
  core::AudioObject openSound;
  core::AudioObject closeSound;

 protected:
  /// The room's one panel of this door's kind, or none.
  virtual Ref<Node> FindPanel() const = 0;
  /// A fresh game on the panel, which now reports to this door.
  virtual void StartPanel() = 0;
  /// Whether the panel reports to this door.
  virtual bool PanelIsMine() const = 0;
  /// The panel reports to no door.
  virtual void ForgetPanel() = 0;

  /// Hides the panel once the room has been built, and has its buttons join the hub.
  Routine Waiting();

  Ref<Node> panelNode;

 private:
  Ref<AudioSource> audioS;
  services::VaultDoor door;
  services::PopUpPanel panel;
};

}  // namespace lumo::minigames
