#pragma once

#include "core/entities/IEntity.h"

namespace lumo::palette {

/// How far a row may be scrolled to either side of its home.
struct ScrollLimits {
  /// For a row centred on its home: at rest it fills the view, and a finger can bring either end to the middle.
  static ScrollLimits Centred(float rowWidth, float viewWidth);

  float left = 0, right = 0;          // at any time
  float leftSoft = 0, rightSoft = 0;  // where it comes to rest
};

/// One finger scrolling and flinging a row, or pulling something up out of it. Points are in the drawer's space.
class StripScroll {
 public:
  bool IsHeld() const { return dragPointerId != core::IEntity::EMPTY; }
  bool IsHeldBy(int pointerId) const { return IsHeld() && dragPointerId == pointerId; }

  void Grab(int pointerId, Vec2 finger, const Node& row);

  /// How far the finger is above where it went down.
  float Rise(Vec2 finger) const { return finger.y - dragStart.y; }
  void Drag(Vec2 finger);

  /// Lets go; the row runs on in the direction of the last move.
  void Fling();
  void Free() { dragPointerId = core::IEntity::EMPTY; }

  /// Moves the row one frame on: with the finger, or else by the share `glide` of the remaining way.
  void Step(Node& row, float glide, const ScrollLimits& limits);

  float targetPosition = 0;

 private:
  int dragPointerId = core::IEntity::EMPTY;
  Vec2 dragStart{0};
  float offset = 0;  // from the row to the finger
  float lastTouchX = 0;
  float currentTouchX = 0;
};

}  // namespace lumo::palette
