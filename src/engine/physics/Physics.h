#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace lumo {

/// Which colliders a query may answer.
struct ColliderFilter {
  std::optional<Layer> layer;
  bool triggers = true;
};

struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
  float distance;
};

// These three answer in rising z, so front first. At equal z, what is drawn in front comes first.

std::vector<Ref<Collider>> CollidersAt(Vec2 point, const ColliderFilter& filter = {});
std::vector<Ref<Collider>> CollidersIn(const Rect& area, const ColliderFilter& filter = {});
std::vector<Ref<Collider>> CollidersTouching(const Collider& collider, const ColliderFilter& filter = {});

/// What lies straight below a point, nearest first. A collider round the point is hit at distance 0.
std::vector<RayHit> CastDown(Vec2 origin, float maxDistance, const ColliderFilter& filter = {});

/// Keeps the bounds of the enabled colliders side by side, so that a query is one quick pass.
class Physics {
 public:
  int NextId() { return ++lastId; }
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Invalidate(const Collider& collider) { entries[collider.slot].stale = true; }

  /// The colliders whose bounds touch the area, in no order.
  std::vector<Collider*> Near(const Rect& area, const ColliderFilter& filter);

  void ReportContacts();

 private:
  struct Entry {
    Rect bounds;
    Collider* collider;  // it removes itself before it goes
    bool stale;
  };

  std::vector<Entry> entries;
  int lastId = 0;
};

}  // namespace lumo
