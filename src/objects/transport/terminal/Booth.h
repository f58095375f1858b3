#pragma once

#include <vector>

#include "core/surfaces/IEWall.h"
#include "engine/audio/Sound.h"
#include "objects/library/photos/IOCamera.h"
#include "objects/library/seats/IOChair.h"

namespace lumo::core {
class IECounterStandingSurface;
}

namespace lumo::terminal {

/// The photo booth: whoever sits in it has the curtain drawn and a portrait taken, and the curtain opens again once the
/// photo has come out.
class PhotoBooth : public library::IOChair, public library::IPhotoBooth {
  LUMO_COMPONENT(PhotoBooth, library::IOChair, iOCamera, curtain)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void photoTaken() override;

  Ref<library::IOCamera> iOCamera;
  Ref<Animator> curtain;  // plays "OpenAnimation" and "CloseAnimation"

 private:
  Routine TakePhoto();
};

/// The booth's back wall: somebody let go against it stands still there.
class PotoBoothWall : public core::IEWall {
  LUMO_COMPONENT(PotoBoothWall, core::IEWall)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
};

/// A bag scanner: it hums and its light runs each time something comes to rest on its counter.
class IOScanner : public core::IObject {
  LUMO_COMPONENT(IOScanner, core::IObject, standingSurface, scanSound)

 public:
  void Init() override;
  Ref<core::IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  void OnCharacterAttached(core::IObject& thing);

  Ref<core::IECounterStandingSurface> standingSurface;
  Sound scanSound;

 private:
  Ref<Animator> animator;
};

/// A small table to carry about, with room for one thing on top; it stands on counters and shelves too.
class IOSmallTable : public library::IOChair {
  LUMO_COMPONENT(IOSmallTable, library::IOChair)

 public:
  void Init() override;
  void OnSelected() override;
};

}  // namespace lumo::terminal
