/*
 * Loads templates on demand and copies node trees into the World. Loaded templates stay owned by
 * one service, so later requests for a GUID get the same node.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"

namespace lumo {
namespace {

struct LoadedTemplates {
  std::map<std::string, std::unique_ptr<Node>, std::less<>> byGuid;
};

}  // namespace

Ref<Node> FindTemplate(std::string_view guid) {
  auto& loaded = Service<LoadedTemplates>().byGuid;
  if (const auto found = loaded.find(guid); found != loaded.end()) return *found->second;
  const Json blueprint = Service<Assets>().ReadJson(TemplatePath(guid));
  auto roots = TreeBuilder::Build(blueprint, std::string(guid));
  // A failed build isn't stored, so the next request tries again.
  if (roots.empty()) return nullptr;
  return *loaded.emplace(guid, std::move(roots.front())).first->second;
}

Node& Instantiate(const Node& original, const Placement& placement) {
  std::unique_ptr<Node> copy = TreeBuilder::Copy(original);
  const bool active = placement.active.value_or(original.IsActiveSelf());
  // The copy enters the World inactive, so that its position and rotation are set before SetActive
  // below can activate it.
  copy->SetActive(false);
  Node& node = Service<World>().Insert(std::move(copy), placement.parent);
  if (placement.position) node.SetPosition(*placement.position);
  if (placement.rotation) node.SetRotation(*placement.rotation);
  node.SetActive(active);
  return node;
}

}  // namespace lumo
