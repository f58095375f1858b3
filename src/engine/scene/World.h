#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace lumo {

/// Owns the scenes, calls the components' hooks and does the destroying. Game code uses Node and Scene.h instead.
///
/// Objects are freed in DestroyDoomed only, when none of their code is running. That is what makes it safe for a hook
/// or a routine to destroy anything, itself included.
class World {
 public:
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes; }
  std::vector<Ref<Node>> Roots() const;
  Scene& AddScene(std::string name, std::vector<std::unique_ptr<Node>> roots);
  Scene& ActiveScene();
  void SetActiveScene(Scene& scene) { activeScene = scene; }
  void KeepAcrossScenes(Node& node);

  /// Puts a tree under a parent, else at the root of a scene (by default the active one), without waking it.
  Node& Insert(std::unique_ptr<Node> node, const Ref<Node>& parent, const Ref<Scene>& scene = nullptr);
  std::unique_ptr<Node> Extract(Node& node);
  void OnTreeChanged() {
    treeIsNumbered = false;
    ++treeVersion;
  }
  void NumberTree();
  /// Grows whenever a node comes, goes or changes its place in the tree, so that a look over a part of the tree
  /// can be kept until the tree changes.
  std::uint64_t TreeVersion() const { return treeVersion; }

  /// Has the frame visit a component that was just enabled.
  void Enlist(Component& component);
  void RunStartHooks();
  void Run(Phase phase);

  /// Calls a hook on every component that is active and enabled.
  void Broadcast(std::string_view hookName, const std::function<void(Component&)>& hook);

  void DestroyLater(Node& node, float delaySeconds);
  void RemoveLater(Component& component) { doomedComponents.emplace_back(component); }
  void UnloadLater(Scene& scene) { scene.unloading = true; }
  void SwitchLater(std::string sceneName) { nextScene = std::move(sceneName); }
  void DestroyDoomed();

  /// Frees every object without running a hook, as the end of the process would.
  void Clear();

 private:
  static void Retire(Component& component);
  void DoomDue();
  void Destroy(Node& node);
  void Destroy(Component& component);

  std::vector<std::unique_ptr<Scene>> scenes;
  Scene lasting{"Lasting"};
  Ref<Scene> activeScene;
  std::optional<std::string> nextScene;
  bool treeIsNumbered = false;
  std::uint64_t treeVersion = 0;

  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Component>> visited[kPhaseCount];

  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  std::multimap<std::int64_t, Ref<Node>> doomedAtFrame;
};

}  // namespace lumo
