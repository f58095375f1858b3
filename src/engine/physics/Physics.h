#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider.h"

namespace lumo {

/// Which colliders a query may answer.
struct ColliderFilter {
  std::optional<Layer> layer;
  bool triggers = true;
  bool keysOnly = false;  // only those marked Collider::isKey
};

struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
  float distance;
};

/// What puts one collider in front of another, read once for each: the lower z first; at equal z, on one object the
/// older collider, and otherwise the one drawn in front. As two objects in the world's tree never share a place in it,
/// no two colliders are level in this order, and sorting by it gives one answer whatever order they came in.
struct FrontOrder {
  float z;
  int treeOrder;
  const Node* node;
  int id;

  static FrontOrder Of(const Collider& collider);
  bool IsInFrontOf(const FrontOrder& other) const {
    if (z != other.z) return z < other.z;
    return node == other.node ? id < other.id : treeOrder > other.treeOrder;
  }
};

// These three answer in rising z, so front first, as FrontOrder puts them.

std::vector<Ref<Collider>> CollidersAt(Vec2 point, const ColliderFilter& filter = {});
std::vector<Ref<Collider>> CollidersIn(const Rect& area, const ColliderFilter& filter = {});
std::vector<Ref<Collider>> CollidersTouching(const Collider& collider, const ColliderFilter& filter = {});

/// What lies straight below a point, nearest first. A collider round the point is hit at distance 0.
std::vector<RayHit> CastDown(Vec2 origin, float maxDistance, const ColliderFilter& filter = {});

/// Keeps the bounds of the enabled colliders in a grid of square cells, so that a query looks only at the colliders
/// near its area. Bounds are brought up to date, and moved between cells, at the first query after a collider moved.
class Physics {
 public:
  /// The side of a cell. A thing in the rooms is about one across.
  static constexpr float kCellSize = 1;
  /// A collider whose bounds cover more cells than this is looked at by every query instead.
  static constexpr int kMostCells = 256;

  int NextId() { return ++lastId; }
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void OnReportsContactsChanged(Collider& collider);
  void Invalidate(const Collider& collider);

  /// The colliders whose bounds touch the area, in the order in which they were enabled, except that the last one
  /// takes the place of one that is disabled.
  std::vector<Collider*> Near(const Rect& area, const ColliderFilter& filter);

  /// The same by looking at every collider: what the grid must agree with.
  std::vector<Collider*> NearByScan(const Rect& area, const ColliderFilter& filter);

  /// What Near answers, in no particular order, for a caller that puts them in an order of its own.
  std::vector<Collider*> NearInAnyOrder(const Rect& area, const ColliderFilter& filter);

  /// Whether the collider, found by a query round the probe's bounds, overlaps the probe. `probeFills` is the probe's
  /// FillsBounds, which two upright boxes whose bounds touch need not work out again.
  bool Touches(const Collider& probe, bool probeFills, const Collider& other) const;

  /// Collider::FillsBounds as of the last query.
  bool FilledBounds(const Collider& collider) const { return entries[collider.slot].fills; }

  void ReportContacts();

 private:
  /// A range of cells, both ends included.
  struct Cells {
    int left = 0, bottom = 0, right = -1, top = -1;
    long Count() const { return static_cast<long>(right - left + 1) * (top - bottom + 1); }
    bool operator==(const Cells&) const = default;
  };

  struct Entry {
    Rect bounds;
    Collider* collider;  // it removes itself before it goes
    bool stale = true;
    bool fills = false;
    bool placed = false;  // in the cells or among the large ones
    bool large = false;
    Cells cells;
    int staleAt = -1;  // its place in `stale`
    int largeAt = -1;  // its place in `large`
    unsigned seen = 0;
  };

  /// The cells that the rectangle touches, if it is small enough to be found through them.
  static std::optional<Cells> CellsOf(const Rect& rect, long most);
  static std::uint64_t Key(int x, int y) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(y);
  }
  static bool Answers(const Entry& entry, const Rect& area, const ColliderFilter& filter);

  /// The slots of the colliders that Near answers, in no particular order.
  std::vector<int> NearSlots(const Rect& area, const ColliderFilter& filter);
  void BringUpToDate();
  void Place(int slot);
  void Unplace(int slot);
  void Unlist(std::vector<Collider*>& list, int Entry::* place, int slot);

  std::vector<Entry> entries;
  std::vector<Collider*> stale;
  std::vector<Collider*> large;
  std::vector<Collider*> reporters;  // of contacts, among the entries
  std::unordered_map<std::uint64_t, std::vector<Collider*>> grid;
  unsigned lastSeen = 0;
  int lastId = 0;
};

}  // namespace lumo
