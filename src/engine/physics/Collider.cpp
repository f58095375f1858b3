/*
 * Gives a collider its world shape and answers whether it contains a point or overlaps another.
 * Tests go from cheap to costly: bounds first, then the exact cases of upright boxes and circles,
 * then polygon outlines. Each change of shape or pose marks the collider in Physics, which works
 * out its bounds again at the next query. A slot of 0 or more means that Physics holds the
 * collider.
 */
#include "engine/physics/Collider.h"

#include <utility>

#include "engine/physics/Physics.h"
#include "engine/scene/Define.h"

namespace lumo {
namespace {

using Polygon = std::vector<Vec2>;

constexpr int kCircleCorners = 32;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Visits each edge, including the one from the last corner back to the first, until the test
// returns true.
template <class Test>
bool AnyEdge(const Polygon& polygon, Test test) {
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    if (test(polygon[i], polygon[(i + 1) % polygon.size()])) return true;
  }
  return false;
}

// Counts the edges that a ray to the right of the point crosses; an odd number means inside. The
// uneven comparison counts a corner shared by two edges once and skips level edges, which would
// divide by zero.
bool Inside(const Polygon& polygon, Vec2 point) {
  bool inside = false;
  AnyEdge(polygon, [&](Vec2 a, Vec2 b) {
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
      inside = !inside;
    }
    return false;
  });
  return inside;
}

// True if each segment has its ends strictly on opposite sides of the other. Segments that merely
// touch, or lie on one line, give a product of 0 and don't cross.
bool Crosses(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  return Cross(b - a, c - a) * Cross(b - a, d - a) < 0 && Cross(d - c, a - c) * Cross(d - c, b - c) < 0;
}

bool Overlap(const Polygon& one, const Polygon& other) {
  const auto hasCornerIn = [](const Polygon& corners, const Polygon& area) {
    return std::ranges::any_of(corners, [&](Vec2 corner) { return Inside(area, corner); });
  };
  // Corners catch one shape lying within the other; crossing edges catch shapes like a plus sign,
  // where neither has a corner in the other.
  return hasCornerIn(one, other) || hasCornerIn(other, one) || AnyEdge(one, [&](Vec2 a, Vec2 b) {
           return AnyEdge(other, [&](Vec2 c, Vec2 d) { return Crosses(a, b, c, d); });
         });
}

}  // namespace

LUMO_DEFINE(Collider);

Collider::Collider() : id(Service<Physics>().NextId()) {}

Collider::~Collider() {
  if (slot >= 0) Service<Physics>().Remove(*this);
}

void Collider::SetSize(Vec2 boxSize) {
  shape = Shape::Box;
  size = boxSize;
  OnPoseChanged();
}

void Collider::SetRadius(float circleRadius) {
  shape = Shape::Circle;
  radius = circleRadius;
  OnPoseChanged();
}

void Collider::SetPoints(std::vector<Vec2> polygon) {
  shape = Shape::Polygon;
  points = std::move(polygon);
  OnPoseChanged();
}

void Collider::SetOffset(Vec2 newOffset) {
  offset = newOffset;
  OnPoseChanged();
}

void Collider::CopyFrom(const Collider& other) {
  shape = other.shape;
  size = other.size;
  radius = other.radius;
  points = other.points;
  // Comes last, because it also reports the change to Physics once the other fields are set.
  SetOffset(other.offset);
}

Vec2 Collider::WorldCenter() const { return GetNode().ToWorld({offset, 0}); }

float Collider::WorldRadius() const {
  const Vec3 scale = glm::abs(GetNode().Scale());
  // A circle stays a circle under uneven scaling and takes the larger factor.
  return radius * std::max(scale.x, scale.y);
}

bool Collider::FillsBounds() const {
  const Mat4& matrix = GetNode().Matrix();
  // These two terms vanish when the box is not tilted; the tolerance absorbs rounding. A box
  // turned by 90 degrees fails the test and takes the slower outline path, with the same result.
  return shape == Shape::Box && std::abs(matrix[0].y) + std::abs(matrix[1].x) < 1e-5F;
}

Rect Collider::Bounds() const {
  return IsActiveAndEnabled() ? ShapeBounds() : Rect::Around(GetNode().Position(), Vec2(0));
}

Rect Collider::ShapeBounds() const {
  if (shape == Shape::Box) return TransformRect(GetNode().Matrix(), Rect::Around(offset, glm::abs(size)));
  if (shape == Shape::Circle) return Rect::Around(WorldCenter(), Vec2(2 * WorldRadius()));
  const Polygon outline = Outline();
  // Starts at a real corner, since starting at zero would stretch the bounds to the world's
  // origin. A polygon without points gets an empty rectangle at its centre.
  Rect bounds = Rect::Around(outline.empty() ? WorldCenter() : outline.front(), Vec2(0));
  for (const Vec2 corner : outline) bounds = bounds.Union({corner, corner});
  return bounds;
}

std::vector<Vec2> Collider::Outline() const {
  Polygon outline;
  if (shape == Shape::Circle) {
    for (int i = 0; i < kCircleCorners; ++i) {
      const float angle = 2 * kPi * static_cast<float>(i) / kCircleCorners;
      outline.push_back(WorldCenter() + Vec2(std::cos(angle), std::sin(angle)) * WorldRadius());
    }
    return outline;
  }
  const Vec2 half = size / 2.0F;
  // Corners run anticlockwise from the lower left, before the object's transform.
  outline = shape == Shape::Box ? Polygon{-half, {half.x, -half.y}, half, {-half.x, half.y}} : points;
  for (Vec2& corner : outline) corner = GetNode().ToWorld({corner + offset, 0});
  return outline;
}

bool Collider::Contains(Vec2 worldPoint) const {
  if (!IsActiveAndEnabled() || !ShapeBounds().Contains(worldPoint)) return false;
  if (shape == Shape::Circle) return glm::distance(worldPoint, WorldCenter()) <= WorldRadius();
  return FillsBounds() || Inside(Outline(), worldPoint);
}

bool Collider::Overlaps(const Collider& other) const {
  if (!IsActiveAndEnabled() || !other.IsActiveAndEnabled() || !ShapeBounds().Overlaps(other.ShapeBounds()))
    return false;
  if (FillsBounds() && other.FillsBounds()) return true;
  if (shape == Shape::Circle && other.shape == Shape::Circle) {
    return glm::distance(WorldCenter(), other.WorldCenter()) <= WorldRadius() + other.WorldRadius();
  }
  const Polygon outline = Outline();
  // Two equal shapes in one place have no corner strictly inside the other, and no edges that cross.
  return Overlap(outline, other.Outline()) || (Contains(WorldCenter()) && other.Contains(WorldCenter()));
}

void Collider::OnEnable() { Service<Physics>().Add(*this); }

void Collider::SetReportsContacts(bool reports) {
  // Only a real change while registered needs passing on; Add reads the flag for a collider that
  // is enabled later.
  if (std::exchange(reportsContacts, reports) != reports && slot >= 0) {
    Service<Physics>().OnReportsContactsChanged(*this);
  }
}

void Collider::OnDisable() {
  Service<Physics>().Remove(*this);
  // Forgetting the contacts means that they are reported afresh after the collider is enabled
  // again.
  touching.clear();
}

void Collider::OnPoseChanged() {
  if (slot >= 0) Service<Physics>().Invalidate(*this);
}

}  // namespace lumo
