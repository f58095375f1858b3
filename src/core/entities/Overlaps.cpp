#include "core/entities/Overlaps.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Physics.h"

namespace lumo::core {

namespace {

constexpr float kSameDepth = 0.07F;

/// Sorts each run of entities at nearly one depth by their distance from the point.
void PutNearestFirst(std::vector<Ref<IEntity>>& frontFirst, Vec3 point) {
  struct Place {
    float z;
    float distance;
    int index;
  };
  std::vector<Place> places;
  places.reserve(frontFirst.size());
  for (const Ref<IEntity>& entity : frontFirst) {
    const Vec3 position = entity->Position();
    places.push_back({position.z, glm::distance(position, point), static_cast<int>(places.size())});
  }
  const auto areApart = [](const Place& front, const Place& back) { return back.z - front.z >= kSameDepth; };
  bool moved = false;
  for (auto first = places.begin(); first != places.end();) {
    auto end = std::adjacent_find(first, places.end(), areApart);
    if (end != places.end()) ++end;
    if (end - first > 1 && !std::ranges::is_sorted(first, end, {}, &Place::distance)) {
      std::ranges::stable_sort(first, end, {}, &Place::distance);
      moved = true;
    }
    first = end;
  }
  if (!moved) return;
  std::vector<Ref<IEntity>> sorted;
  sorted.reserve(frontFirst.size());
  for (const Place& place : places) sorted.push_back(std::move(frontFirst[place.index]));
  frontFirst = std::move(sorted);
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
