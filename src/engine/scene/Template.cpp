#include "engine/scene/Template.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/TemplateMemory.h"
#include "engine/scene/World.h"

namespace lumo {
namespace {

struct LoadedTemplates {
  struct Loaded {
    std::unique_ptr<Node> root;
    uint64_t lastUse = 0;
  };
  std::map<std::string, Loaded, std::less<>> byGuid;
  uint64_t uses = 0;
};

}  // namespace

Ref<Node> FindTemplate(std::string_view guid) {
  auto& loaded = Service<LoadedTemplates>();
  if (const auto found = loaded.byGuid.find(guid); found != loaded.byGuid.end()) {
    found->second.lastUse = ++loaded.uses;
    return *found->second.root;
  }
  const Json blueprint = Service<Assets>().ReadJson(TemplatePath(guid));
  auto roots = TreeBuilder::Build(blueprint, std::string(guid));
  if (roots.empty()) return nullptr;
  return *loaded.byGuid.emplace(guid, LoadedTemplates::Loaded{std::move(roots.front()), ++loaded.uses})
              .first->second.root;
}

uint64_t TemplateUses() { return Service<LoadedTemplates>().uses; }

void ForgetTemplatesUnusedSince(uint64_t mark) {
  std::erase_if(Service<LoadedTemplates>().byGuid, [mark](const auto& entry) { return entry.second.lastUse <= mark; });
}

Node& Instantiate(const Node& original, const Placement& placement) {
  std::unique_ptr<Node> copy = TreeBuilder::Copy(original);
  const bool active = placement.active.value_or(original.IsActiveSelf());
  copy->SetActive(false);
  Node& node = Service<World>().Insert(std::move(copy), placement.parent);
  if (placement.position) node.SetPosition(*placement.position);
  if (placement.rotation) node.SetRotation(*placement.rotation);
  node.SetActive(active);
  return node;
}

}  // namespace lumo
