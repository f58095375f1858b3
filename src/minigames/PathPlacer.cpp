/*
 * Turns scene markers into a closed chain of cubic curves and walks it to lay out evenly spaced
 * points. UpdatePoints copies the marker positions and the rest works from that copy, so a moved
 * marker counts only after the next call. Spacing is measured along short straight steps, and the
 * distance left over carries into the next segment.
 */
#include "minigames/PathPlacer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Define.h"

namespace lumo::minigames {

LUMO_DEFINE(PathPlacer);

namespace {

Vec3 ClampedLerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.0F, 1.0F); }

}  // namespace

Vec3 Bezier::EvaluateQuadratic(Vec3 a, Vec3 b, Vec3 c, float t) {
  return ClampedLerp(ClampedLerp(a, b, t), ClampedLerp(b, c, t), t);
}

Vec3 Bezier::EvaluateCubic(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  return ClampedLerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

void PathPlacer::OnCreate() {
  points.assign(bezierPoints.size(), Vec3(0));
  UpdatePoints();
}

void PathPlacer::UpdatePoints() {
  points.resize(bezierPoints.size());
  for (std::size_t i = 0; i < bezierPoints.size(); ++i) {
    // An empty marker leaves its point as it was, which is zero after OnCreate.
    if (bezierPoints[i]) points[i] = bezierPoints[i]->Position();
  }
}

std::array<Vec3, 4> PathPlacer::GetPointsInSegment(int i) const {
  const int n = NumOfPoints();
  // The modulo closes the path: with six points, segment 1 takes 3, 4, 5 and then 0 again.
  return {points[3 * i], points[3 * i + 1], points[3 * i + 2], points[(3 * i + 3) % n]};
}

int PathPlacer::LoopIndex(int index) const { return NumOfPoints() == 0 ? 0 : index % NumOfPoints(); }

std::vector<Vec3> PathPlacer::calculateEvenlySpacedCurvePoints(float pointSpacing, float curveResolution) const {
  std::vector<Vec3> evenlySpaced;
  if (points.empty() || !(pointSpacing > 0) || !(curveResolution > 0)) return evenlySpaced;
  evenlySpaced.push_back(points[0]);
  Vec3 previous = points[0];
  float carried = 0;
  for (int i = 0; i < NumOfSegments(); ++i) {
    const auto [p0, p1, p2, p3] = GetPointsInSegment(i);
    const float controlNet = glm::distance(p0, p1) + glm::distance(p1, p2) + glm::distance(p2, p3);
    const float estimated = glm::distance(p0, p3) + controlNet / 2;
    // At least one step, or a segment with its ends together would add nothing, not even its end.
    const int divisions = std::max(1, static_cast<int>(std::ceil(estimated * curveResolution * 10)));
    // t may overrun 1, as the evaluation clamps it to the segment's end: with one division it runs
    // 1, then 2, and the second pass adds no distance.
    for (float t = 0; t <= 1;) {
      t += 1.0F / static_cast<float>(divisions);
      const Vec3 c = Bezier::EvaluateCubic(p0, p1, p2, p3, t);
      carried += glm::distance(previous, c);
      // With spacing 1 and a step from 0 to 2.5, carried goes 2.5, 1.5, 0.5: points land at 1 and
      // 2, and 0.5 counts toward the next.
      while (carried >= pointSpacing) {
        carried -= pointSpacing;
        const Vec3 back = previous - c;
        const Vec3 point = c + (glm::length(back) > 0 ? glm::normalize(back) : Vec3(0)) * carried;
        evenlySpaced.push_back(point);
        previous = point;
      }
      previous = c;
    }
  }
  return evenlySpaced;
}

}  // namespace lumo::minigames
