/*
 * Simulates a cord as a chain of points that remember where they were a step ago, so that velocity
 * is the difference between the two positions. Each fixed step moves the points on and then pulls
 * neighbours back to their spacing, and the late update copies the result to the line. OnStart has
 * to come first, since it gives the chain and the line the same number of points.
 */
#include "objects/library/hanging/Rope.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::library {

namespace {

constexpr Vec2 kGravityForce{0, -1.5F};
constexpr int kConstraintPasses = 50;

}  // namespace

LUMO_DEFINE(Rope);

void Rope::OnStart() {
  GetNode().SetLocalPosition(WithZ(GetNode().LocalPosition(), localZ));
  Vec2 point = startpoint->Position();
  // At least two points, so that the front and the back, which are pinned to the two ends, are
  // different ones.
  for (int i = 0; i < std::max(segmentLength, 2); ++i, point.y -= ropeSegLen) ropeSegments.push_back({point, point});
  lineRenderer = GetNode().GetOrAdd<LineRenderer>();
  lineRenderer->useWorldSpace = true;
  lineRenderer->width = lineWidth;
  lineRenderer->points.resize(ropeSegments.size());
}

void Rope::Simulate() {
  if (ropeSegments.empty() || !startpoint || !endpoint) return;
  // The first point is left out, as ApplyConstraint puts it on the start anyway.
  for (RopeSegment& segment : std::span(ropeSegments).subspan(1)) {
    const Vec2 velocity = segment.posNow - segment.posOld;
    segment.posOld = segment.posNow;
    segment.posNow += velocity + kGravityForce * kFixedStepTime;
  }
  const Vec2 start = startpoint->Position();
  const Vec2 end = endpoint->Position();
  // One pass mends a link but disturbs its neighbour; repeating it lets the errors even out along
  // the chain.
  for (int pass = 0; pass < kConstraintPasses; ++pass) ApplyConstraint(start, end);
}

void Rope::ApplyConstraint(Vec2 start, Vec2 end) {
  ropeSegments.front().posNow = start;
  ropeSegments.back().posNow = end;
  for (std::size_t i = 0; i + 1 < ropeSegments.size(); ++i) {
    Vec2& first = ropeSegments[i].posNow;
    Vec2& second = ropeSegments[i + 1].posNow;
    const float distance = glm::distance(first, second);
    // Two points in one place give no direction to push in, and the division below would fail.
    if (distance == 0) continue;
    // For a spacing of 0.25 and a distance of 0.5 the factor is 0.5: each point moves a quarter of
    // the gap, 0.125, which leaves 0.25.
    const Vec2 change = (first - second) * (1 - ropeSegLen / distance);
    // The first point stays on the start, so its neighbour takes the whole correction.
    const float firstShare = i == 0 ? 0 : 0.5F;
    first -= change * firstShare;
    second += change * (1 - firstShare);
  }
}

void Rope::DrawRope() {
  if (!lineRenderer) return;
  lineRenderer->SetEnabled(startpoint && endpoint);
  std::ranges::transform(ropeSegments, lineRenderer->points.begin(), &RopeSegment::posNow);
}

}  // namespace lumo::library
