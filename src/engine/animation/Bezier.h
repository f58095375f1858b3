#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace lumo {

/// Points on single curves; `t` is held to 0..1.
struct Bezier {
  static Vec3 EvaluateQuadratic(Vec3 a, Vec3 b, Vec3 c, float t);
  static Vec3 EvaluateCubic(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t);
};

/// A chain of cubic curves that moves with its object. All answers are in world space.
class BezierPath : public Component {
  LUMO_COMPONENT(BezierPath, Component, points, closed)

 public:
  float Length() const;

  /// An open path stops at its ends; a closed one goes round.
  Vec3 PointAtDistance(float distance) const;

  /// How far along the path its nearest place lies, in the picture's plane.
  float ClosestDistance(Vec2 point) const;
  Vec3 ClosestPoint(Vec2 point) const { return PointAtDistance(ClosestDistance(point)); }

  /// Local: an anchor, two handles, the next anchor, and so on. A closed path leaves out the last anchor.
  std::vector<Vec2> points;
  bool closed = false;

 private:
  struct Sample {
    Vec3 point;
    float distance;
  };

  /// The path as short straight pieces; never empty.
  std::vector<Sample> Samples() const;
};

}  // namespace lumo
