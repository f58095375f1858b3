#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"
#include "engine/render/Sprite.h"

namespace lumo {
class Collider;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::library {
class Drawable;
}

namespace lumo::services {

/// A picture board over a chalk board. Each tap that shows the panel brings the next letter's picture, and every tap
/// wipes the chalk board clean.
class IOPictureBoard : public core::IObject {
  LUMO_COMPONENT(IOPictureBoard, IObject, canvasBoard, otherCanvas, drawable, picture, alphabeticalPictures)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<Node> canvasBoard;  // the panel with the picture
  Ref<Node> otherCanvas;  // hidden at every tap
  Ref<library::Drawable> drawable;
  Ref<SpriteRenderer> picture;
  std::vector<Sprite> alphabeticalPictures;  // one a letter
  int index = 0;                             // of the picture shown last
};

/// Rests on the chalk board's ledge; held, it rubs out what it is moved over, and let go it slides back.
class Duster : public core::IOSimple {
  LUMO_COMPONENT(Duster, IOSimple, drawables)

 public:
  static constexpr int kRubWidth = 35;  // pixels on each side of its middle

  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  void OnSelected() override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  Ref<library::Drawable> drawables;

 private:
  void Rub(Vec2 fingerPoint) const;

  Color originalColor{1, 0, 0, 1};
  Vec3 startPos{0};
  Ref<Node> home;  // the board's, on which it rests
};

/// What rolls up when carried and opens when pinned: a poster, or a photo for a frame.
class RollingSheet : public core::IOSimple {
  LUMO_COMPONENT(RollingSheet, IOSimple, rolledState, openState, openCollider)

 public:
  void Init() override;
  virtual void ChangePosterState(bool open);
  void InitializeRolledColliders();

  Ref<Node> rolledState;
  Ref<Node> openState;
  Ref<Collider> openCollider;  // the shape of the open sheet
  Ref<Collider> rolledCollider;
};

/// A rolled poster that opens on a poster board.
class Poster : public RollingSheet {
  LUMO_COMPONENT(Poster, RollingSheet)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  bool OnHandleInteractor(IEntity& interactor) override;
};

/// A cork board that keeps posters and folded paper pinned where they are put, pushed just inside its edges.
class PosterBoard : public core::IEntity {
  LUMO_COMPONENT(PosterBoard, IEntity, postersTransform, posterSound, holds(postersTransform, "children"))

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnSlotRestored(const SlotInfo& slot, core::IObject& thing) override;

  /// How far the box sticks out past the board's edges, on each axis.
  Vec2 Overhang(Rect box) const;

  Ref<Node> postersTransform;  // "Posters", which holds what is pinned
  Sound posterSound;
};

/// Folded paper that changes its fold at each tap, and may be pinned up.
class IOOragami : public core::IOSimpleTap {
  LUMO_COMPONENT(IOOragami, IOSimpleTap, sprites, spriteRenderer)

 public:
  void Init() override;
  void UpdateState() override;

  std::vector<Sprite> sprites;  // one a fold
  Ref<SpriteRenderer> spriteRenderer;
};

/// A photo for a frame: it opens over the frame of its own number, and its picture moves at each tap.
class IOFramePhoto : public RollingSheet {
  LUMO_COMPONENT(IOFramePhoto, RollingSheet, framenumber, animator, framesound, saved(currstate, "state", AsText))

 public:
  void Init() override;
  void OnRestored() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  void ChangePosterState(bool open) override;

  /// Rolled up, with its picture held still at the start.
  void RollUp();

  int framenumber = 0;
  Ref<Animator> animator;
  int tap = 1;        // 1: the next tap plays "anim1"
  int a = 0;          // 1: it has just opened over its frame, its picture waiting
  int currstate = 0;  // 1 open, 0 rolled

 private:
  Sound framesound;
  // A touch lifts it out of its frame and a tap puts it straight back, which rolls it up and opens it again: what
  // its taps had reached is kept over that, for the tap to go on from. -1 when the touch did not start in a frame.
  int framedTap = -1;
  int framedA = 0;
};

/// A picture frame that takes the one photo of its number.
class IOFrame : public core::IObject {
  LUMO_COMPONENT(IOFrame, IObject, framenumber, photoposition, holds(GetNode, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& removed) override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  bool IsChildPresent() const;

  int framenumber = 0;
  Ref<Node> photoposition;  // where the photo hangs
  bool childpresent = false;
  Ref<IOFramePhoto> child;
};

}  // namespace lumo::services
