/*
 * Finds nodes across the loaded scenes and hands scene changes to the World service, which owns
 * the list of scenes and roots. Loading reads the scene's JSON through Assets, builds a node tree
 * from it and adds that to the World at once, while switching and unloading are only queued there.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"

namespace lumo {
namespace {

std::vector<Ref<Node>> ActiveNodesWhere(const std::function<bool(const Node&)>& wanted) {
  std::vector<Ref<Node>> found;
  for (const Ref<Node>& root : AllRoots()) {
    // Walk starts below this test, so an inactive root is skipped with its whole tree.
    if (!root->IsActive()) continue;
    root->Walk(
        [&](Node& node) {
          if (wanted(node)) found.emplace_back(node);
        },
        Search::Active);
  }
  return found;
}

// Compares from the last segment upwards: "Hall/Door" matches a node Door whose parent is Hall,
// however deep Hall itself lies. A path with more segments than the node has ancestors fails at
// the missing parent.
bool PathEndsWith(const Node& node, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == path.npos) return node.Name() == path;
  return node.Name() == path.substr(slash + 1) && node.Parent() && PathEndsWith(*node.Parent(), path.substr(0, slash));
}

}  // namespace

Scene::Scene(std::string name) : name(std::move(name)) {}

Scene::~Scene() = default;

std::vector<Ref<Node>> Scene::Roots() const {
  std::vector<Ref<Node>> list;
  list.reserve(roots.size());
  for (const auto& root : roots) list.emplace_back(*root);
  return list;
}

bool SceneExists(std::string_view name) { return Service<Assets>().Read(ScenePath(name)).has_value(); }

std::string SceneNameAt(int index) { return Service<Assets>().ReadJson(kGameSettingsPath)["scenes"][index].AsString(); }

Ref<Scene> LoadScene(std::string_view name) {
  if (!SceneExists(name)) return nullptr;
  return Service<World>().AddScene(std::string(name), TreeBuilder::Build(Service<Assets>().ReadJson(ScenePath(name))));
}

void SwitchToScene(std::string name) { Service<World>().SwitchLater(std::move(name)); }

void UnloadScene(Scene& scene) { Service<World>().UnloadLater(scene); }

Scene& ActiveScene() { return Service<World>().ActiveScene(); }

void SetActiveScene(Scene& scene) { Service<World>().SetActiveScene(scene); }

void KeepAcrossScenes(Node& node) { Service<World>().KeepAcrossScenes(node); }

std::vector<Ref<Node>> AllRoots() { return Service<World>().Roots(); }

Ref<Node> FindNode(std::string_view nameOrPath) {
  const auto found = ActiveNodesWhere([nameOrPath](const Node& node) { return PathEndsWith(node, nameOrPath); });
  return found.empty() ? nullptr : found.front();
}

}  // namespace lumo
