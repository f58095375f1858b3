/*
 * Steps a wall through its sprites in a routine that can be stopped midway, and shows the way
 * through after the last one. The stage reached stays in index, so the next playAnim goes on from
 * there. IUpdate hides the way while a cover is shut, and restarts the wait that must pass before
 * it shows again.
 */
#include "objects/library/secrets/SecretDoor.h"

#include "core/entities/IOSimpleTap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::library {

LUMO_DEFINE(SecretDoor);

void SecretDoor::Init() {
  IOSimple::Init();
  id = core::ID::HOVER_ANIM;
  ShowWay(false);
  const int stages = static_cast<int>(sprites.size());
  // Half the time only the first half of the sprites is in the draw, so walls more often start
  // nearer to whole.
  if (!startFromStart) ShowStage(Random().Range(0, Random().Chance(0.5F) ? stages : stages / 2));
}

void SecretDoor::IUpdate() {
  IOSimple::IUpdate();
  if (IsCovered()) {
    ShowWay(false);
    timer = 0;
  } else if (ioSimpleTap && ioSimpleTap->currentState == 1 && isOpen) {
    timer += kFrameTime;
    if (timer >= timeToWait) ShowWay(true);
  }
}

void SecretDoor::playAnim() {
  if (!spriteCoroutine && !IsCovered()) spriteCoroutine = Start(OpenSecretDoor());
}

Routine SecretDoor::OpenSecretDoor() {
  for (int stage = index; stage < std::ssize(sprites); ++stage) {
    ShowStage(stage);
    co_await Seconds(waitForSec);
  }
  ShowWay(true);
  // Holding the tool over an open wall again reruns the routine, so the exchange keeps the sound
  // to the first opening.
  if (!std::exchange(isOpen, true)) PlaySound(successSound);
}

void SecretDoor::ShowStage(int stage) {
  index = stage;
  spriteRenderer->sprite = sprites.at(stage);
}

void SecretDoor::ShowWay(bool shown) const {
  if (sceneLoader) sceneLoader->SetActive(shown);
}

bool SecretDoor::IsCovered() const { return ioSimpleTap && ioSimpleTap->currentState == 0; }

}  // namespace lumo::library
