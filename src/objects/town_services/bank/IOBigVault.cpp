/*
 * Works a vault door and the code panel that guards it. A tap shuts an open door; on a closed one
 * it brings the panel out, or puts it away if it is already out. GameWin drops the panel and opens
 * the door, while CloseGame only shrinks the panel. IUpdate passes isOpen to the door in every
 * step, so that flag, not the animation, decides what can be reached.
 */
#include "objects/town_services/bank/IOBigVault.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::services {

LUMO_DEFINE(IOBigVault);

void IOBigVault::Init() {
  onReleaseFilter.Reset();
  audioS = GetNode().GetOrAdd<AudioSource>();
  door.Init(*this);
  openSound.Key = core::SoundManager::GetAudioKey(openSound.Key, "");
  closeSound.Key = core::SoundManager::GetAudioKey(closeSound.Key, "");
  if (rollingGame) {
    JoinHub(*rollingGame, iSystem);
    rollingGame->SetActive(false);
  }
}

void IOBigVault::IUpdate() {
  door.Follow(*this, isOpen, openCollid, slots);
  IObject::IUpdate();
}

bool IOBigVault::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (isOpen) {
    door.Swing(false);
    PlayDoorSound(closeSound);
    isOpen = false;
    return true;
  }
  ICodeGame* const game = Game();
  if (!game) {
    GameWin();
    return true;
  }
  panel.Stop();
  // If the game names another vault, the panel grows anew and the game restarts, even with
  // isGameOn set.
  if (isGameOn && game->GameVault().Get() == this) {
    panel.TransitionIn(*this, rollingGame);
    isGameOn = false;
  } else {
    panel.TransitionOut(*this, rollingGame);
    game->StartGame();
    isGameOn = true;
  }
  return true;
}

void IOBigVault::GameWin() {
  panel.Stop();
  if (rollingGame) rollingGame->SetActive(false);
  door.Swing(true);
  PlayDoorSound(openSound);
  isOpen = true;
  isGameOn = false;
}

void IOBigVault::CloseGame() {
  // The panel is switched off only when its scale has run down to 0.
  if (rollingGame) panel.TransitionIn(*this, rollingGame);
  isGameOn = false;
}

void IOBigVault::PlayDoorSound(const core::AudioObject& obj) const {
  if (!audioS) return;
  audioS->Stop();
  // Dropped even when no new sound follows, so the previous clip does not stay on the source.
  audioS->clip = {};
  if (obj.Key) obj.PlayOn(*audioS);
}

ICodeGame* IOBigVault::Game() const {
  if (!rollingGame) return nullptr;
  const Ref<ICodeGame> game = rollingGame->GetInChildren<ICodeGame>(Search::All);
  return game.Get();
}

}  // namespace lumo::services
