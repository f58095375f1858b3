/*
 * Answers questions about length and distance on a chain of cubic curves by first cutting it into
 * short straight pieces. `Samples` gives world-space points with their running distance from the
 * start, and the other path methods search that list. It is built anew for each call, so moved
 * points or a moved object count at once, but `ClosestPoint` pays for it twice.
 */
#include "engine/animation/Bezier.h"

#include <limits>

#include "engine/scene/Define.h"

namespace lumo {
namespace {

constexpr int kSamplesPerCurve = 32;

}  // namespace

Vec3 Bezier::EvaluateQuadratic(Vec3 a, Vec3 b, Vec3 c, float t) { return Lerp(Lerp(a, b, t), Lerp(b, c, t), t); }

Vec3 Bezier::EvaluateCubic(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  return Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

LUMO_DEFINE(BezierPath);

float BezierPath::Length() const { return Samples().back().distance; }

Vec3 BezierPath::PointAtDistance(float distance) const {
  const std::vector<Sample> samples = Samples();
  // A closed path without length is left alone, as there is nothing to wrap round.
  if (closed && samples.back().distance > 0) distance = Repeat(distance, samples.back().distance);
  // Finds the first sample strictly farther than `distance`. The two neighbours therefore never
  // lie at the same distance, even where points coincide, and the division behind the
  // interpolation stays defined.
  const auto next = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
  if (next == samples.begin()) return next->point;
  const Sample& last = *std::prev(next);
  if (next == samples.end()) return last.point;
  return Lerp(last.point, next->point, InverseLerp(last.distance, next->distance, distance));
}

float BezierPath::ClosestDistance(Vec2 point) const {
  const std::vector<Sample> samples = Samples();
  float smallestGap = std::numeric_limits<float>::max();
  float closest = 0;
  for (size_t i = 1; i < samples.size(); ++i) {
    const Vec2 from = samples[i - 1].point;
    const Vec2 piece = Vec2(samples[i].point) - from;
    // Projects the point onto the piece. From (0, 0) along (4, 0), the point (1, 3) gives 4 / 16,
    // a share of 0.25 and a gap of 3; between distances 10 and 14 that is 11.
    const float share = InverseLerp(0, glm::dot(piece, piece), glm::dot(point - from, piece));
    const float gap = glm::distance(point, from + piece * share);
    if (gap >= smallestGap) continue;
    smallestGap = gap;
    closest = Lerp(samples[i - 1].distance, samples[i].distance, share);
  }
  return closest;
}

std::vector<BezierPath::Sample> BezierPath::Samples() const {
  if (points.empty()) return {{GetNode().Position(), 0}};
  const auto at = [&](size_t index) { return GetNode().ToWorld(Vec3(points[index % points.size()], 0)); };
  std::vector<Sample> samples{{at(0), 0}};
  // An open chain needs the fourth point of each curve, a closed one borrows the first anchor
  // through the wrapped index. So 7 open points and 6 closed ones both make two curves, and
  // leftover points are ignored.
  for (size_t first = 0; first + (closed ? 2 : 3) < points.size(); first += 3) {
    const Vec3 a = at(first), b = at(first + 1), c = at(first + 2), d = at(first + 3);
    for (int i = 1; i <= kSamplesPerCurve; ++i) {
      const Vec3 point = Bezier::EvaluateCubic(a, b, c, d, static_cast<float>(i) / kSamplesPerCurve);
      samples.push_back({point, samples.back().distance + glm::distance(samples.back().point, point)});
    }
  }
  return samples;
}

}  // namespace lumo
