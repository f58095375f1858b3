#pragma once

#include <array>

#include "core/entities/IObject.h"

namespace lumo {
class SpriteRenderer;
}  // namespace lumo

namespace lumo::clinic {

class IOGerms;

/// Dirt round a cut, which the wound cleaner fades away.
class IOWoundDirt : public core::IObject {
  LUMO_COMPONENT(IOWoundDirt, IObject)

 public:
  void Init() override;

  /// Fades while the cleaner works on it; about a second of cleaning in all, then it is gone.
  Routine Fading();
  /// As dirty as at the start, and shown.
  void ResetDirt();

  float dirtAlpha = 1;
  Ref<SpriteRenderer> dirtSprite;
};

/// A cut, which the stitcher closes in two stages.
class IOWoundCut : public core::IObject {
  LUMO_COMPONENT(IOWoundCut, IObject, StitchSprites, cutSprite)

 public:
  void Init() override;

  /// Runs while the stitcher is over the cut.
  Routine Stitching();
  /// Open again, with no stitches.
  void ResetCut();

  float t = 0;
  std::vector<Ref<Node>> StitchSprites;  // half, then fully stitched
  Ref<Node> cutSprite;
  bool isStitched = false;
};

/// The wound cleaner: held over a germ it shrinks it, over dirt it fades it. Let go, it glides back to its place.
class IOWoundCleaner : public core::IObject {
  LUMO_COMPONENT(IOWoundCleaner, IObject)

 public:
  void Init() override;
  void IUpdate() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  void OnReleased() override;

  /// Back at its place, working on nothing.
  void ResetTool();

  Ref<IOGerms> germ;
  Ref<IOWoundDirt> dirt;
  bool isHovering = false;
  Vec3 initPos{0};
  Ref<Node> parentObj;

 private:
  RoutineHandle germRoutine;
  RoutineHandle dirtRoutine;
  Ref<IOGerms> heldGerm;  // what the routines work on
  Ref<IOWoundDirt> heldDirt;
  bool germHeld = false;
  bool dirtHeld = false;
};

/// The stitcher: held over the cut it stitches it. Let go, it glides back to its place.
class IOStitcher : public core::IObject {
  LUMO_COMPONENT(IOStitcher, IObject)

 public:
  void Init() override;
  void IUpdate() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  void OnReleased() override;

  /// Back at its place, working on nothing.
  void ResetTool();

  bool isHovering = false;
  Ref<IOWoundCut> cut;
  Vec3 initPos{0};
  Ref<Node> parentObj;

 private:
  RoutineHandle stitching;
  bool stitchingHeld = false;
};

}  // namespace lumo::clinic
