#include "core/entities/Overlaps.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Physics.h"

namespace lumo::core {

namespace {

constexpr float kSameDepth = 0.07F;

struct Touching {
  FrontOrder order;
  float z;         // of the entity
  float distance;  // of the entity from the probe
  int found;       // the entity's place in what was found
  int rank = 0;    // its place front first
};

/// Sorts each run of entities at nearly one depth, front first, by their distance from the point; at one distance the
/// one in front stays first.
void PutNearestFirst(std::vector<Touching>& frontFirst) {
  for (int rank = 0; rank < static_cast<int>(frontFirst.size()); ++rank) frontFirst[rank].rank = rank;
  const auto areApart = [](const Touching& front, const Touching& back) { return back.z - front.z >= kSameDepth; };
  const auto isNearer = [](const Touching& a, const Touching& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.rank < b.rank;
  };
  for (auto first = frontFirst.begin(); first != frontFirst.end();) {
    auto end = std::adjacent_find(first, frontFirst.end(), areApart);
    if (end != frontFirst.end()) ++end;
    if (end - first > 1) std::sort(first, end, isNearer);
    first = end;
  }
}

}  // namespace

std::vector<Ref<IEntity>> EntitiesTouching(const IEntity& seeker, const Collider& probe) {
  std::vector<Ref<IEntity>> entities;
  if (!seeker.iSystem || !probe.IsActiveAndEnabled()) return entities;
  const InteractiveSystem& system = *seeker.iSystem;
  Physics& physics = Service<Physics>();
  const bool fills = probe.FillsBounds();
  const Vec3 point = probe.GetNode().Position();
  // Most colliders near it are no entity's own (a thing's touch and drop areas), and the physics passes over those.
  std::vector<Ref<IEntity>> found;
  std::vector<Touching> order;
  for (Collider* other : physics.NearInAnyOrder(probe.Bounds(), {.keysOnly = true})) {
    Ref<IEntity> entity = system.GetIEntityByInstanceId(other->Id());
    if (!entity || !physics.Touches(probe, fills, *other) || entity->GetNode().IsWithin(seeker.GetNode())) continue;
    const Vec3 position = entity->Position();
    order.push_back(
        {FrontOrder::Of(*other), position.z, glm::distance(position, point), static_cast<int>(found.size())});
    found.push_back(std::move(entity));
  }
  std::ranges::sort(order, [](const Touching& a, const Touching& b) { return a.order.IsInFrontOf(b.order); });
  PutNearestFirst(order);
  entities.reserve(found.size());
  for (const Touching& each : order) entities.push_back(std::move(found[each.found]));
  return entities;
}

}  // namespace lumo::core
