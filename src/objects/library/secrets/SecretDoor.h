#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/render/Sprite.h"

namespace lumo {
class SpriteRenderer;
}  // namespace lumo

namespace lumo::core {
class IOSimpleTap;
}  // namespace lumo::core

namespace lumo::library {

/// A wall that crumbles while a tool is held over it, until it shows a way through.
class SecretDoor : public core::IOSimple {
  LUMO_COMPONENT(SecretDoor, IOSimple, sprites, spriteRenderer, waitForSec, sceneLoader, ioSimpleTap, timeToWait,
                 startFromStart, successSound)

 public:
  void Init() override;
  void IUpdate() override;

  /// Crumbles on from the stage reached.
  void playAnim();
  void StopAnim() { spriteCoroutine.Stop(); }

  bool isOpen = false;

 private:
  Routine OpenSecretDoor();
  void ShowStage(int stage);
  void ShowWay(bool shown) const;
  bool IsCovered() const;

  std::vector<Sprite> sprites;  // from whole to open
  Ref<SpriteRenderer> spriteRenderer;
  float waitForSec = 0.1F;             // for each stage
  Ref<Node> sceneLoader;               // the way through
  Ref<core::IOSimpleTap> ioSimpleTap;  // a cover in front of the wall, if there is one
  float timeToWait = 1;                // seconds from opening the cover until the way shows again
  bool startFromStart = false;         // otherwise from a random stage
  Sound successSound;

  int index = 0;  // the stage shown
  float timer = 0;
  RoutineHandle spriteCoroutine;
};

}  // namespace lumo::library
