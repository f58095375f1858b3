#pragma once

#include "engine/audio/Sound.h"
#include "objects/library/seats/IOChair.h"

namespace lumo::library {

/// A snug seat for characters only: it shrinks its sitter and hides the legs.
class IOSpaceChair : public IOChair {
  LUMO_COMPONENT(IOSpaceChair, IOChair, scaleLimit, disableLegs, onObstructHandle)

 public:
  IOSpaceChair() { characterOnly = true; }

  bool OnHandleInteractee(IObject& interactee) override;
  bool OnObstructInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& removed) override;

 private:
  void ToggleLegs(bool shown) const;

  float scaleLimit = 1;
  bool disableLegs = true;
  bool onObstructHandle = true;
};

/// A flying saucer's seat: the animator on or above it plays "anim1" while somebody rides, and "anim0" after that.
class IOUFO : public IOSpaceChair {
  LUMO_COMPONENT(IOUFO, IOSpaceChair, sound)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& removed) override;

 private:
  Sound sound;

  Ref<Animator> anim;
};

}  // namespace lumo::library
