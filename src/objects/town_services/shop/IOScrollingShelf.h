#pragma once

#include "core/entities/IObject.h"

namespace lumo::services {

/// A shelf wall taller than the shop, whose shelves a drag slides up and down and a flick sends gliding. Until the
/// child first lets go of it, in this visit or an earlier one, it slowly sinks to show the shelves up under the
/// ceiling. It never slides beyond its lowest and highest shelves, and keeps where it was left and what stands on each
/// shelf.
class IOScrollingShelf : public core::IObject {
  LUMO_COMPONENT(IOScrollingShelf, IObject, transformToMove, friction, moveSpeed, lowest, highest,
                 saved(contentY, "contentY"), saved(isTouched, "touched"), parts(transformToMove, "children"))

 public:
  void Init() override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnBackButton() override;
  void OnSaving() override;
  void FromJSON(const Json& record) override;

  Ref<Node> transformToMove;  // the shelves and what stands on them
  float friction = 0.06F;     // of the glide, lost each frame
  float moveSpeed = 0.5F;     // glide a frame after a full flick
  float lowest = -4;          // of the content's height
  float highest = 0;

  Vec2 lastTouch{0};
  Vec2 moveDir{0};
  float lastTouchTime = -1;  // of the last step of a drag
  float velocity = 0;        // a frame
  bool isTouched = false;    // ever let go of by the child
  float idleTime = 0;
  bool stopMoving = false;

 private:
  void MoveContent(float dy);

  float contentY = 0;  // of the shelves, as saved
};

}  // namespace lumo::services
