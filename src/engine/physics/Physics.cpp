/*
 * Finds colliders by area through a grid of cells and reports new contacts. Add, Remove and
 * Invalidate only keep lists; BringUpToDate refreshes bounds and cells at the start of a query, so
 * many moves between queries cost one refresh. Each collider knows its slot in the entries, and
 * each entry knows its places in the stale and large lists, so removal needs no search there. The
 * free functions narrow the candidates with an exact test and sort them front first.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/scene/Guard.h"

namespace lumo {
namespace {

// Holds the sort key, so that it is worked out once per collider and not at each comparison.
struct Found {
  FrontOrder order;
  Collider* collider;
};

template <class Test>
std::vector<Ref<Collider>> FrontFirst(const Rect& area, const ColliderFilter& filter, Test hits) {
  std::vector<Found> found;
  for (Collider* collider : Service<Physics>().NearInAnyOrder(area, filter)) {
    if (hits(*collider)) found.push_back({FrontOrder::Of(*collider), collider});
  }
  // The order is total, so the order in which they were found does not matter.
  std::ranges::sort(found, [](const Found& a, const Found& b) { return a.order.IsInFrontOf(b.order); });
  std::vector<Ref<Collider>> frontFirst;
  frontFirst.reserve(found.size());
  for (const Found& each : found) frontFirst.emplace_back(*each.collider);
  return frontFirst;
}

/// The height at which a line straight down from the point first meets the collider.
std::optional<float> TopBelow(const Collider& collider, Vec2 point) {
  if (collider.Contains(point)) return point.y;
  std::optional<float> top;
  const std::vector<Vec2> outline = collider.Outline();
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    // Skips upright edges, which would divide by zero; their ends belong to the neighbouring edges
    // as well.
    if (a.x == b.x || point.x < std::min(a.x, b.x) || point.x > std::max(a.x, b.x)) continue;
    // On an edge from (0, 0) to (4, 2), x = 1 gives a height of 0.5.
    const float y = a.y + (point.x - a.x) / (b.x - a.x) * (b.y - a.y);
    if (y <= point.y && (!top || y > *top)) top = y;
  }
  return top;
}

void TellContact(const Collider& collider, Collider& other) {
  for (const Ref<Component>& component : collider.GetNode().GetAll<Component>()) {
    // Checked for each component in turn, since an earlier one may have disabled it in its own
    // OnContact.
    if (component->IsActiveAndEnabled()) Guard(*component, "OnContact", [&] { component->OnContact(other); });
  }
}

}  // namespace

FrontOrder FrontOrder::Of(const Collider& collider) {
  const Node& node = collider.GetNode();
  return {node.Position().z, node.TreeOrder(), &node, collider.Id()};
}

std::vector<Ref<Collider>> CollidersAt(Vec2 point, const ColliderFilter& filter) {
  return FrontFirst({point, point}, filter, [point](const Collider& other) { return other.Contains(point); });
}

std::vector<Ref<Collider>> CollidersIn(const Rect& area, const ColliderFilter& filter) {
  // Bounds that meet the area are enough here; the exact shape is not tested.
  return FrontFirst(area, filter, [](const Collider&) { return true; });
}

std::vector<Ref<Collider>> CollidersTouching(const Collider& collider, const ColliderFilter& filter) {
  if (!collider.IsActiveAndEnabled()) return {};
  const bool fills = collider.FillsBounds();
  const Physics& physics = Service<Physics>();
  return FrontFirst(collider.Bounds(), filter,
                    [&](const Collider& other) { return physics.Touches(collider, fills, other); });
}

std::vector<RayHit> CastDown(Vec2 origin, float maxDistance, const ColliderFilter& filter) {
  std::vector<RayHit> hits;
  // The ray is a rectangle without width, so this yields the colliders whose bounds it meets.
  for (const Ref<Collider>& collider : CollidersIn({{origin.x, origin.y - maxDistance}, origin}, filter)) {
    const std::optional<float> top = TopBelow(*collider, origin);
    if (top && origin.y - *top <= maxDistance) hits.push_back({collider, {origin.x, *top}, origin.y - *top});
  }
  // A stable sort keeps hits at equal distance in front-first order.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

void Physics::Add(Collider& collider) {
  collider.slot = static_cast<int>(entries.size());
  entries.push_back({.collider = &collider, .stale = false});
  if (collider.reportsContacts) reporters.push_back(&collider);
  // Lists the new entry as stale, so its bounds and cells are worked out by the next query. The
  // entry must start as not stale, or this call would return early.
  Invalidate(collider);
}

void Physics::OnReportsContactsChanged(Collider& collider) {
  // Erasing first keeps a collider from being listed twice.
  std::erase(reporters, &collider);
  if (collider.reportsContacts) reporters.push_back(&collider);
}

// Fills the gap with the last entry, so slots stay dense but their order changes. The collider
// must leave the cells and lists first, while its slot still leads to its own entry. If it is
// itself the last entry, the copy is harmless and the final -1 stands.
void Physics::Remove(Collider& collider) {
  const int slot = collider.slot;
  std::erase(reporters, &collider);
  Unplace(slot);
  if (entries[slot].stale) Unlist(stale, &Entry::staleAt, slot);
  entries.back().collider->slot = slot;
  entries[slot] = entries.back();
  entries.pop_back();
  collider.slot = -1;
}

void Physics::Invalidate(const Collider& collider) {
  Entry& entry = entries[collider.slot];
  // An entry is in the stale list at most once, at staleAt.
  if (entry.stale) return;
  entry.stale = true;
  entry.staleAt = static_cast<int>(stale.size());
  stale.push_back(entry.collider);
}

std::vector<Collider*> Physics::Near(const Rect& area, const ColliderFilter& filter) {
  std::vector<int> slots = NearSlots(area, filter);
  // Sorting by slot gives the same order as NearByScan, whatever way the grid was walked.
  std::ranges::sort(slots);
  std::vector<Collider*> found;
  found.reserve(slots.size());
  for (const int slot : slots) found.push_back(entries[slot].collider);
  return found;
}

std::vector<Collider*> Physics::NearInAnyOrder(const Rect& area, const ColliderFilter& filter) {
  const std::vector<int> slots = NearSlots(area, filter);
  std::vector<Collider*> found;
  found.reserve(slots.size());
  for (const int slot : slots) found.push_back(entries[slot].collider);
  return found;
}

bool Physics::Touches(const Collider& probe, bool probeFills, const Collider& other) const {
  // What a query finds is active and its bounds touch the probe's: two upright boxes then overlap.
  return &other != &probe && ((probeFills && FilledBounds(other)) || probe.Overlaps(other));
}

std::vector<int> Physics::NearSlots(const Rect& area, const ColliderFilter& filter) {
  BringUpToDate();
  std::vector<int> slots;
  // An area with more cells than there are entries is cheaper to answer by going through the
  // entries.
  const std::optional<Cells> cells = CellsOf(area, static_cast<long>(entries.size()));
  if (!cells) {
    for (int slot = 0; slot < static_cast<int>(entries.size()); ++slot) {
      if (Answers(entries[slot], area, filter)) slots.push_back(slot);
    }
    return slots;
  }
  // Each grid query has its own number, which marks the entries it has met without clearing marks
  // in between. When the counter wraps to 0, old marks could match again, so they are all reset.
  if (++lastSeen == 0) {
    for (Entry& entry : entries) entry.seen = 0;
    lastSeen = 1;
  }
  for (int x = cells->left; x <= cells->right; ++x) {
    for (int y = cells->bottom; y <= cells->top; ++y) {
      const auto cell = grid.find(Key(x, y));
      if (cell == grid.end()) continue;
      for (const Collider* collider : cell->second) {
        if (filter.keysOnly && !collider->isKey) continue;  // before its entry and its object are read
        Entry& entry = entries[collider->slot];
        // A collider is listed in each cell it covers, but must be answered once.
        if (entry.seen == lastSeen) continue;
        entry.seen = lastSeen;
        if (Answers(entry, area, filter)) slots.push_back(collider->slot);
      }
    }
  }
  // Large colliders are in no cell, so each query tests them one by one.
  for (const Collider* collider : large) {
    if (Answers(entries[collider->slot], area, filter)) slots.push_back(collider->slot);
  }
  return slots;
}

std::vector<Collider*> Physics::NearByScan(const Rect& area, const ColliderFilter& filter) {
  BringUpToDate();
  std::vector<Collider*> found;
  for (const Entry& entry : entries) {
    if (Answers(entry, area, filter)) found.push_back(entry.collider);
  }
  return found;
}

std::optional<Physics::Cells> Physics::CellsOf(const Rect& rect, long most) {
  // Far out, or turned inside out, a rectangle is left to the scan.
  constexpr float kFarthest = 1e8F;
  for (const int axis : {0, 1}) {
    // The comparisons are negated so that NaN, for which they are all false, is turned away too.
    if (!(rect.min[axis] <= rect.max[axis]) || !(rect.min[axis] > -kFarthest) || !(rect.max[axis] < kFarthest)) {
      return std::nullopt;
    }
  }
  // Rounds down rather than towards zero; otherwise the cells on both sides of 0 would fall
  // together.
  const auto cell = [](float at) { return static_cast<int>(std::floor(at / kCellSize)); };
  const Cells cells{cell(rect.min.x), cell(rect.min.y), cell(rect.max.x), cell(rect.max.y)};
  if (cells.Count() > most) return std::nullopt;
  return cells;
}

bool Physics::Answers(const Entry& entry, const Rect& area, const ColliderFilter& filter) {
  if (!entry.bounds.Overlaps(area)) return false;
  const Collider& collider = *entry.collider;
  if (filter.keysOnly && !collider.isKey) return false;
  if (!collider.IsActiveAndEnabled() || (collider.isTrigger && !filter.triggers)) return false;
  return !filter.layer || collider.GetNode().GetLayer() == *filter.layer;
}

void Physics::BringUpToDate() {
  while (!stale.empty()) {
    // The slot is read from the collider, because a removal may have moved its entry since it was
    // listed.
    const int slot = stale.back()->slot;
    stale.pop_back();
    Entry& entry = entries[slot];
    entry.stale = false;
    entry.staleAt = -1;
    entry.bounds = entry.collider->ShapeBounds();
    entry.fills = entry.collider->FillsBounds();
    const std::optional<Cells> cells = CellsOf(entry.bounds, kMostCells);
    // A small move usually stays in the same cells, and then the grid needs no change.
    if (entry.placed && !entry.large && cells == entry.cells) continue;
    Unplace(slot);
    Place(slot);
  }
}

void Physics::Place(int slot) {
  Entry& entry = entries[slot];
  const std::optional<Cells> cells = CellsOf(entry.bounds, kMostCells);
  entry.placed = true;
  entry.large = !cells;
  if (entry.large) {
    entry.largeAt = static_cast<int>(large.size());
    large.push_back(entry.collider);
    return;
  }
  // Remembered for Unplace, which must clear the cells that were filled, not those of newer
  // bounds.
  entry.cells = *cells;
  for (int x = cells->left; x <= cells->right; ++x) {
    for (int y = cells->bottom; y <= cells->top; ++y) grid[Key(x, y)].push_back(entry.collider);
  }
}

void Physics::Unplace(int slot) {
  Entry& entry = entries[slot];
  // A collider removed before any query has not been placed yet.
  if (!entry.placed) return;
  entry.placed = false;
  if (entry.large) {
    Unlist(large, &Entry::largeAt, slot);
    return;
  }
  const Cells& cells = entry.cells;
  for (int x = cells.left; x <= cells.right; ++x) {
    for (int y = cells.bottom; y <= cells.top; ++y) {
      const auto cell = grid.find(Key(x, y));
      std::vector<Collider*>& here = cell->second;
      *std::ranges::find(here, entry.collider) = here.back();
      // Its place was overwritten by the last one, which is now there twice; order within a cell
      // carries no meaning.
      here.pop_back();
      // Empty cells are dropped, or the grid would grow with each place that a moving collider has
      // passed.
      if (here.empty()) grid.erase(cell);
    }
  }
}

// Removes in constant time by moving the last item into the gap. From A, B, C, unlisting A leaves
// C, B, and C's entry now records place 0.
void Physics::Unlist(std::vector<Collider*>& list, int Entry::* place, int slot) {
  const int at = entries[slot].*place;
  Collider* moved = list.back();
  list[at] = moved;
  list.pop_back();
  entries[moved->slot].*place = at;
  // Must follow the line above: if the collider was itself the last item, both write to the same
  // entry and -1 has to win.
  entries[slot].*place = -1;
}

void Physics::ReportContacts() {
  // Those told may add and remove colliders.
  std::vector<Collider*> reporters = this->reporters;
  // Going by id makes the order of the calls independent of when each collider was enabled.
  std::ranges::sort(reporters, {}, &Collider::Id);
  for (Collider* reporter : reporters) {
    // The list is rebuilt from nothing, so a pair that has parted is forgotten and will be
    // reported when it meets again.
    const std::vector<int> before = std::exchange(reporter->touching, {});
    for (const Ref<Collider>& other : CollidersTouching(*reporter)) {
      // Colliders on the same object or below it don't count as contacts.
      if (other->GetNode().IsWithin(reporter->GetNode())) continue;
      reporter->touching.push_back(other->Id());
      if (std::ranges::find(before, other->Id()) != before.end()) continue;
      TellContact(*reporter, *other);
      // If the other one reports too, it finds this pair in its own turn; telling it here as well
      // would call it twice.
      if (!other->reportsContacts) TellContact(*other, *reporter);
    }
  }
}

}  // namespace lumo
