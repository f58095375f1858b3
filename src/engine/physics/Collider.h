#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace lumo {

enum class Shape { Box, Circle, Polygon };
LUMO_ENUM(Shape, Box, Circle, Polygon)

/// A shape in the picture's plane that queries (see Physics.h) can find while it is active and enabled.
class Collider : public Component {
  LUMO_COMPONENT(Collider, Component, shape, size, radius, points, offset, isTrigger, reportsContacts)

 public:
  static constexpr bool kWakesFirst = true;

  Collider();
  ~Collider() override;

  /// Unique in the run; a later collider has a higher one.
  int Id() const { return id; }

  // The shape, in the object's own space.

  Shape GetShape() const { return shape; }
  Vec2 Size() const { return size; }
  float Radius() const { return radius; }
  const std::vector<Vec2>& Points() const { return points; }
  Vec2 Offset() const { return offset; }
  void SetSize(Vec2 boxSize);
  void SetRadius(float circleRadius);
  void SetPoints(std::vector<Vec2> polygon);
  void SetOffset(Vec2 newOffset);

  /// Takes the other's shape and offset.
  void CopyFrom(const Collider& other);

  /// The world rectangle round the shape. While inactive or disabled it has no size and lies at the object's position.
  Rect Bounds() const;

  /// What Bounds would be if the collider were active.
  Rect ShapeBounds() const;

  /// The shape's corners in the world; a circle gives a fine polygon.
  std::vector<Vec2> Outline() const;

  bool Contains(Vec2 worldPoint) const;
  bool Overlaps(const Collider& other) const;
  /// Whether the shape is an upright box, which fills its bounds.
  bool FillsBounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnPoseChanged() override;

  bool isTrigger = false;

  /// Has OnContact called on both objects when this begins to touch another collider.
  bool ReportsContacts() const { return reportsContacts; }
  void SetReportsContacts(bool reports);

  /// Set by a table that keeps something under this collider's id, and never cleared: whoever looks up what a query
  /// found in such a table can pass over the colliders that never were in one.
  bool isKey = false;

 private:
  friend class Physics;

  Vec2 WorldCenter() const;
  float WorldRadius() const;

  Shape shape = Shape::Box;
  Vec2 size{1};
  float radius = 0.5F;
  std::vector<Vec2> points;
  Vec2 offset{0};
  bool reportsContacts = false;

  int id;
  int slot = -1;              // in Physics, while enabled
  std::vector<int> touching;  // ids, as of the last fixed step
};

}  // namespace lumo
