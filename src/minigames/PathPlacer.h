#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace lumo::minigames {

/// Cubic curves, evaluated with every step clamped to the curve's ends.
struct Bezier {
  static Vec3 EvaluateQuadratic(Vec3 a, Vec3 b, Vec3 c, float t);
  static Vec3 EvaluateCubic(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t);
};

/// A closed chain of curves through markers placed in the scene, three to a segment (anchor, handle, handle), and
/// points spread evenly along it.
class PathPlacer : public Component {
  LUMO_COMPONENT(PathPlacer, Component, bezierPoints, spacing, resolution)

 public:
  void OnCreate() override;

  /// Takes the markers' places as they are now.
  void UpdatePoints();
  /// Points `spacing` apart along the path as it stood at the last UpdatePoints, from the first anchor on.
  std::vector<Vec3> GetPathPoints() const { return calculateEvenlySpacedCurvePoints(spacing, resolution); }

  int NumOfSegments() const { return static_cast<int>(points.size()) / 3; }
  int NumOfPoints() const { return static_cast<int>(points.size()); }
  std::array<Vec3, 4> GetPointsInSegment(int i) const;
  int LoopIndex(int index) const;
  /// None without markers, or without a positive spacing or resolution: those would never end.
  std::vector<Vec3> calculateEvenlySpacedCurvePoints(float pointSpacing, float curveResolution) const;

  std::vector<Ref<Node>> bezierPoints;
  std::vector<Vec3> points;
  float spacing = 0.1F;
  float resolution = 1;
};

}  // namespace lumo::minigames
