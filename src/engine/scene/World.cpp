/*
 * Keeps the scene trees, calls the components' hooks frame by frame and frees what was doomed. A
 * component enters by Enlist, gets its start hook from RunStartHooks and is then visited by Run,
 * phase by phase. Destroying is split in two: requests only queue nodes, components, scenes or a
 * switch of scene, and DestroyDoomed later carries them out. References in the queues may have
 * gone empty by the time they are read, so they are tested first.
 */
#include "engine/scene/World.h"

#include "engine/routines/Scheduler.h"
#include "engine/scene/Guard.h"

namespace lumo {
namespace {

struct Hook {
  std::string_view name;
  void (Component::*method)();
};

// Run indexes this with the phase's number, so the order must stay that of Phase.
constexpr Hook kHooks[kPhaseCount] = {
    {"OnFixedUpdate", &Component::OnFixedUpdate},
    {"OnUpdate", &Component::OnUpdate},
    {"OnAnimate", &Component::OnAnimate},
    {"OnLateUpdate", &Component::OnLateUpdate},
};

// The owned object must be in the list, since the found place is used unchecked. Moving the
// pointer out before the erase keeps the object alive for the caller.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, T& owned) {
  const auto place = std::ranges::find(owners, &owned, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*place);
  owners.erase(place);
  return taken;
}

}  // namespace

std::vector<Ref<Node>> World::Roots() const {
  std::vector<Ref<Node>> roots;
  for (const auto& scene : scenes) std::ranges::move(scene->Roots(), std::back_inserter(roots));
  std::ranges::move(lasting.Roots(), std::back_inserter(roots));
  return roots;
}

// The hooks run only after all roots are inserted, so that the first root's hooks can already find
// the last root.
Scene& World::AddScene(std::string name, std::vector<std::unique_ptr<Node>> roots) {
  Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
  std::vector<Ref<Component>> woken;
  for (std::unique_ptr<Node>& root : roots) Insert(std::move(root), nullptr, scene).SpreadActivity(true, woken);
  Component::RunActivityHooks(woken);
  return scene;
}

// With no active scene, the one added last is taken, or a nameless empty one is made. The choice
// is stored, so later calls agree with it.
Scene& World::ActiveScene() {
  if (!activeScene) activeScene = scenes.empty() ? AddScene("", {}) : *scenes.back();
  return *activeScene;
}

// DoomDue and DestroyDoomed go through `scenes` only, so a switch of scene does not reach what
// hangs under `lasting`.
void World::KeepAcrossScenes(Node& node) {
  node.SetParent(nullptr);
  Insert(Extract(node), nullptr, lasting);
}

// Parent and scene must be set before Siblings is asked for the list that will own the node. Only
// a root is given a scene here.
Node& World::Insert(std::unique_ptr<Node> node, const Ref<Node>& parent, const Ref<Scene>& scene) {
  node->parent = parent.Get();
  if (!parent) node->scene = scene ? *scene : ActiveScene();
  node->InvalidatePose();
  OnTreeChanged();
  auto& siblings = node->Siblings();
  return *siblings.emplace_back(std::move(node));
}

// The reverse order of Insert: the owning list is looked up while parent and scene are still set.
std::unique_ptr<Node> World::Extract(Node& node) {
  std::unique_ptr<Node> taken = TakeOut(node.Siblings(), node);
  node.parent = nullptr;
  node.scene = nullptr;
  return taken;
}

// Numbers run on from root to root: if the first tree has 3 nodes, they get 0 to 2 and the next
// root starts at 3. Nothing is done until OnTreeChanged clears the flag.
void World::NumberTree() {
  if (std::exchange(treeIsNumbered, true)) return;
  int next = 0;
  for (const Ref<Node>& root : Roots()) root->Walk([&next](Node& node) { node.treeOrder = next++; });
}

// The `listed` flag keeps a component that is disabled and enabled again between two runs from
// being visited twice in a phase.
void World::Enlist(Component& component) {
  if (!component.started) unstarted.emplace_back(component);
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    if (component.Type().runsIn[phase] && !std::exchange(component.listed[phase], true)) {
      visited[phase].emplace_back(component);
    }
  }
}

void World::RunStartHooks() {
  while (!unstarted.empty()) {
    // The list is swapped out because OnStart may enlist more; the outer loop then takes those up.
    for (const Ref<Component>& component : std::exchange(unstarted, {})) {
      // `started` is set only on a live component, so one that is disabled now is enlisted as
      // unstarted again later. A component listed twice starts once.
      if (!component || !component->live || std::exchange(component->started, true)) continue;
      Guard(*component, "OnStart", [&] { component->OnStart(); });
    }
  }
}

void World::Run(Phase phase) {
  const int index = static_cast<int>(phase);
  std::vector<Ref<Component>>& list = visited[index];
  // The assignment is intended: dropping a component that is not live also clears its flag, so
  // that Enlist can add it again.
  std::erase_if(list, [index](const Ref<Component>& component) {
    return !component || !(component->listed[index] = component->live);
  });
  // An animator poses its object in the very frame that made it, so that it is never drawn unposed.
  const bool needsStart = phase != Phase::Animate;
  // By index: hooks may enlist more components.
  for (std::size_t i = 0; i < list.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component& component = *list[i];
    // Tested again here, as a hook earlier in this pass may have disabled the component.
    if (!component.live || (needsStart && !component.started)) continue;
    Guard(component, kHooks[index].name, [&] { (component.*kHooks[index].method)(); });
  }
}

void World::Broadcast(std::string_view hookName, const std::function<void(Component&)>& hook) {
  for (const Ref<Component>& component : FindAllOfType<Component>()) {
    if (component->live) Guard(*component, hookName, [&] { hook(*component); });
  }
}

void World::DestroyLater(Node& node, float delaySeconds) {
  if (node.IsTemplate()) throw std::logic_error("the template " + node.Path() + " cannot be destroyed");
  if (delaySeconds > 0) {
    // At frame 100, a delay of 30 frames gives the key 130; DoomDue takes it once the count
    // reaches 130.
    doomedAtFrame.emplace(std::int64_t{FrameCount()} + Seconds(delaySeconds).frames, node);
  } else if (!std::exchange(node.doomed, true)) {
    doomedNodes.emplace_back(node);
  }
}

void World::DoomDue() {
  while (!doomedAtFrame.empty() && doomedAtFrame.begin()->first <= FrameCount()) {
    // The entry leaves the map before Destroy is called; a node that is already gone is skipped.
    if (const Ref<Node> node = doomedAtFrame.extract(doomedAtFrame.begin()).mapped()) node->Destroy();
  }
  for (const auto& scene : scenes) {
    // A pending switch marks all scenes, including one added since the last round.
    scene->unloading |= nextScene.has_value();
    if (!scene->unloading) continue;
    for (const auto& root : scene->roots) root->Destroy();
  }
}

void World::DestroyDoomed() {
  // The hooks of what goes may doom more, or add to a scene that is going.
  for (DoomDue(); !doomedNodes.empty() || !doomedComponents.empty(); DoomDue()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) Destroy(*component);
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
      if (node) Destroy(*node);
    }
  }
  // Old scenes go before the next is loaded, so the two never exist side by side.
  std::erase_if(scenes, [](const std::unique_ptr<Scene>& scene) { return scene->unloading; });
  if (const auto name = std::exchange(nextScene, std::nullopt); name && !LoadScene(*name)) {
    ReportError("there is no scene {}", *name);
  }
}

// The flag makes OnDestroy run once at most, and tasks stop only after it, including any that the
// hook began.
void World::Retire(Component& component) {
  if (std::exchange(component.destroyed, true)) return;
  if (component.created) Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
  component.StopTasks([](const Task&) { return true; });
}

void World::Destroy(Node& node) {
  node.SetActive(false);
  for (const Ref<Component>& component : node.GetAllInChildren<Component>(Search::All)) {
    // A hook may have rescued it by giving it another parent.
    if (component->GetNode().IsWithin(node)) Retire(*component);
  }
  // The returned owner is dropped, which frees the node with all that it still owns.
  Extract(node);
}

void World::Destroy(Component& component) {
  component.SetEnabled(false);
  Retire(component);
  TakeOut(component.GetNode().components, component);
}

void World::Clear() {
  // Routines first: their locals may still look at objects as they unwind.
  for (const Ref<Component>& component : FindAllOfType<Component>(Search::All)) {
    component->StopTasks([](const Task&) { return true; });
  }
  scenes.clear();
  lasting.roots.clear();
}

}  // namespace lumo
