#include "engine/physics/Physics.h"

#include "engine/scene/Guard.h"

namespace lumo {
namespace {

bool IsInFront(const Collider* a, const Collider* b) {
  const float az = a->GetNode().Position().z;
  const float bz = b->GetNode().Position().z;
  if (az != bz) return az < bz;
  if (&a->GetNode() == &b->GetNode()) return a->Id() < b->Id();
  return a->GetNode().TreeOrder() > b->GetNode().TreeOrder();
}

template <class Test>
std::vector<Ref<Collider>> FrontFirst(const Rect& area, const ColliderFilter& filter, Test hits) {
  std::vector<Collider*> found = Service<Physics>().Near(area, filter);
  std::erase_if(found, [&](const Collider* collider) { return !hits(*collider); });
  std::ranges::sort(found, IsInFront);
  return {found.begin(), found.end()};
}

/// The height at which a line straight down from the point first meets the collider.
std::optional<float> TopBelow(const Collider& collider, Vec2 point) {
  if (collider.Contains(point)) return point.y;
  std::optional<float> top;
  const std::vector<Vec2> outline = collider.Outline();
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    if (a.x == b.x || point.x < std::min(a.x, b.x) || point.x > std::max(a.x, b.x)) continue;
    const float y = a.y + (point.x - a.x) / (b.x - a.x) * (b.y - a.y);
    if (y <= point.y && (!top || y > *top)) top = y;
  }
  return top;
}

void TellContact(const Collider& collider, Collider& other) {
  for (const Ref<Component>& component : collider.GetNode().GetAll<Component>()) {
    if (component->IsActiveAndEnabled()) Guard(*component, "OnContact", [&] { component->OnContact(other); });
  }
}

}  // namespace

std::vector<Ref<Collider>> CollidersAt(Vec2 point, const ColliderFilter& filter) {
  return FrontFirst({point, point}, filter, [point](const Collider& other) { return other.Contains(point); });
}

std::vector<Ref<Collider>> CollidersIn(const Rect& area, const ColliderFilter& filter) {
  return FrontFirst(area, filter, [](const Collider&) { return true; });
}

std::vector<Ref<Collider>> CollidersTouching(const Collider& collider, const ColliderFilter& filter) {
  return FrontFirst(collider.Bounds(), filter,
                    [&collider](const Collider& other) { return &other != &collider && collider.Overlaps(other); });
}

std::vector<RayHit> CastDown(Vec2 origin, float maxDistance, const ColliderFilter& filter) {
  std::vector<RayHit> hits;
  for (const Ref<Collider>& collider : CollidersIn({{origin.x, origin.y - maxDistance}, origin}, filter)) {
    const std::optional<float> top = TopBelow(*collider, origin);
    if (top && origin.y - *top <= maxDistance) hits.push_back({collider, {origin.x, *top}, origin.y - *top});
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

void Physics::Add(Collider& collider) {
  collider.slot = static_cast<int>(entries.size());
  entries.push_back({{}, &collider, true});
}

void Physics::Remove(Collider& collider) {
  entries.back().collider->slot = collider.slot;
  entries[std::exchange(collider.slot, -1)] = entries.back();
  entries.pop_back();
}

std::vector<Collider*> Physics::Near(const Rect& area, const ColliderFilter& filter) {
  std::vector<Collider*> found;
  for (Entry& entry : entries) {
    if (entry.stale) entry = {entry.collider->ShapeBounds(), entry.collider, false};
    if (!entry.bounds.Overlaps(area)) continue;
    const Collider& collider = *entry.collider;
    if (!collider.IsActiveAndEnabled() || (collider.isTrigger && !filter.triggers)) continue;
    if (!filter.layer || collider.GetNode().GetLayer() == *filter.layer) found.push_back(entry.collider);
  }
  return found;
}

void Physics::ReportContacts() {
  std::vector<Collider*> reporters;
  for (const Entry& entry : entries) {
    if (entry.collider->reportsContacts) reporters.push_back(entry.collider);
  }
  std::ranges::sort(reporters, {}, &Collider::Id);
  for (Collider* reporter : reporters) {
    const std::vector<int> before = std::exchange(reporter->touching, {});
    for (const Ref<Collider>& other : CollidersTouching(*reporter)) {
      if (other->GetNode().IsWithin(reporter->GetNode())) continue;
      reporter->touching.push_back(other->Id());
      if (std::ranges::find(before, other->Id()) != before.end()) continue;
      TellContact(*reporter, *other);
      if (!other->reportsContacts) TellContact(*other, *reporter);
    }
  }
}

}  // namespace lumo
