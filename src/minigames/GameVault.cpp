/*
 * Runs a vault door that brings out a game panel when tapped and swings open once that panel is
 * won. Init looks for the panel and starts Waiting, which finishes the set-up after the room has
 * loaded. OnTap then either shuts an open door or toggles the panel, while derived classes deal
 * the game and record which door it reports to. isOpen and isGameOn carry the state from one tap
 * to the next.
 */
#include "minigames/GameVault.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "objects/town_services/ServiceParts.h"
#include "shell/SceneBuilder.h"

namespace lumo::minigames {

LUMO_DEFINE(GameVault);

void GameVault::Init() {
  onReleaseFilter.Reset();
  isStatic = true;
  audioS = GetNode().GetOrAdd<AudioSource>();
  door.Init(*this);
  openSound.Key = core::SoundManager::GetAudioKey(openSound.Key, "");
  closeSound.Key = core::SoundManager::GetAudioKey(closeSound.Key, "");
  panelNode = FindPanel();
  // Out of sight from the first frame; its buttons join the hub once the room is built.
  if (panelNode && !PanelIsMine()) panelNode->SetActive(false);
  Start(Waiting());
}

Routine GameVault::Waiting() {
  while (shell::SceneBuilder::IsSceneLoading()) co_await Seconds(kPoll);
  if (!panelNode) panelNode = FindPanel();
  if (!panelNode) co_return;
  services::JoinHub(*panelNode, iSystem);
  co_await Seconds(kPoll);
  // Another door of the room may have shown it meanwhile.
  if (!isGameOn && !PanelIsMine()) panelNode->SetActive(false);
}

void GameVault::IUpdate() {
  door.Follow(*this, isOpen, openCollid, slots);
  IObject::IUpdate();
}

bool GameVault::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (isOpen) {
    door.Swing(false);
    PlayDoorSound(closeSound);
    isOpen = false;
    return true;
  }
  if (!panelNode) panelNode = FindPanel();
  if (!panelNode) return true;
  panel.Stop();
  // isGameOn alone is not enough: another door may have taken the panel over since, and then this
  // tap claims it back instead of hiding it.
  if (isGameOn && PanelIsMine()) {
    panel.TransitionIn(*this, panelNode);
    ForgetPanel();
    isGameOn = false;
  } else {
    panel.TransitionOut(*this, panelNode);
    StartPanel();
    isGameOn = true;
  }
  return true;
}

void GameVault::GameWin() {
  panel.Stop();
  if (panelNode) panelNode->SetActive(false);
  door.Swing(true);
  PlayDoorSound(openSound);
  isOpen = true;
  isGameOn = false;
}

void GameVault::CloseGame() {
  if (panelNode) panel.TransitionIn(*this, panelNode);
  ForgetPanel();
  isGameOn = false;
}

void GameVault::PlayDoorSound(const core::AudioObject& obj) const {
  if (!audioS) return;
  audioS->Stop();
  // Emptied first, so that a sound without a key leaves no old clip on the source.
  audioS->clip = {};
  if (obj.Key) obj.PlayOn(*audioS);
}

}  // namespace lumo::minigames
