#include "core/entities/Overlaps.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Physics.h"

namespace lumo::core {

namespace {

constexpr float kSameDepth = 0.07F;

/// Sorts each run of entities at nearly one depth by their distance from the point.
void PutNearestFirst(std::vector<Ref<IEntity>>& frontFirst, Vec3 point) {
  const auto areApart = [](const Ref<IEntity>& front, const Ref<IEntity>& back) {
    return back->Position().z - front->Position().z >= kSameDepth;
  };
  const auto distance = [point](const Ref<IEntity>& entity) { return glm::distance(entity->Position(), point); };
  for (auto first = frontFirst.begin(); first != frontFirst.end();) {
    auto end = std::adjacent_find(first, frontFirst.end(), areApart);
    if (end != frontFirst.end()) ++end;
    std::ranges::stable_sort(first, end, {}, distance);
    first = end;
  }
}

}  // namespace

std::vector<Ref<IEntity>> EntitiesTouching(const IEntity& seeker, const Collider& probe) {
  std::vector<Ref<IEntity>> entities;
  if (!seeker.iSystem) return entities;
  for (const Ref<Collider>& hit : CollidersTouching(probe)) {
    Ref<IEntity> entity = seeker.iSystem->GetIEntityByInstanceId(hit->Id());
    if (entity && !entity->GetNode().IsWithin(seeker.GetNode())) entities.push_back(std::move(entity));
  }
  PutNearestFirst(entities, probe.GetNode().Position());
  return entities;
}

}  // namespace lumo::core
