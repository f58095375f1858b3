/*
 * Keeps a tree of nodes and what follows from it: activity, world poses, component searches and
 * messages. A change to a local transform just marks the poses from there down as out of date, and
 * they are worked out when next read. A change of activity first sets the flags throughout the
 * subtree and then runs the hooks. Creating, moving and destroying nodes goes through the World
 * service.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace lumo {
namespace {

// Turns (2, 3, 0) into (2, 3, 1); zeros in x and y stay and do flatten.
Vec3 KeepingDepth(Vec3 scale) { return scale.z == 0 ? WithZ(scale, 1) : scale; }

/// Along an axis that is squashed flat there is no answer, and `fallback` stands in.
Vec3 Divide(Vec3 value, Vec3 scale, Vec3 fallback) {
  constexpr float kFlat = 1e-8F;
  for (int axis = 0; axis < 3; ++axis) {
    // For value (6, 4, 5), scale (2, 0, 1) and fallback (1, 1, 1) the result is (3, 1, 5).
    if (std::abs(scale[axis]) > kFlat) fallback[axis] = value[axis] / scale[axis];
  }
  return fallback;
}

/// A rotation as it looks in the mirror of a negative scale.
Quat Mirrored(Quat q, Vec3 scale) {
  // With scale (-1, 1, 1) y and z change sign, so a turn of 30 degrees about z becomes -30. Doing
  // it twice with the same nonzero signs gives back the original, which SetRotation relies on.
  const Vec3 s(Sign(scale.x), Sign(scale.y), Sign(scale.z));
  return {q.w, q.x * s.y * s.z, q.y * s.x * s.z, q.z * s.x * s.y};
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() { Expire(); }

Node& Node::Create(std::string name, const Ref<Node>& parent) {
  Node& node = Service<World>().Insert(std::unique_ptr<Node>(new Node(std::move(name))), parent);
  // Comes after Insert because it reads the parent and scene set there; a new node starts
  // inactive.
  node.RefreshActivity();
  return node;
}

std::string Node::Path(char separator) const { return parent ? parent->Path(separator) + separator + name : name; }

void Node::SetActive(bool value) {
  if (std::exchange(activeSelf, value) != value) RefreshActivity();
}

void Node::RefreshActivity() {
  std::vector<Ref<Component>> changed;
  // A root counts as active through its scene. A template's root has none, so nothing in a
  // template becomes active. The hooks run after the whole subtree has its flags, so they see a
  // consistent tree.
  SpreadActivity(parent ? parent->active : static_cast<bool>(scene), changed);
  Component::RunActivityHooks(changed);
}

void Node::SpreadActivity(bool parentIsActive, std::vector<Ref<Component>>& changed) {
  const bool shouldBeActive = parentIsActive && activeSelf;
  // Where the flag does not change, everything below is right already: a child switched off by
  // itself is unaffected when its parent goes inactive.
  if (std::exchange(active, shouldBeActive) == shouldBeActive) return;
  for (const auto& component : components) changed.emplace_back(*component);
  for (const auto& child : children) child->SpreadActivity(active, changed);
}

void Node::Destroy(float delaySeconds) { Service<World>().DestroyLater(*this, delaySeconds); }

Node& Node::Root() const { return parent ? parent->Root() : const_cast<Node&>(*this); }

// Needs a parent or a scene; the root of a template has neither, which SiblingIndex tests first.
std::vector<std::unique_ptr<Node>>& Node::Siblings() const { return parent ? parent->children : scene->roots; }

void Node::SetParent(const Ref<Node>& newParent, Keep keep) {
  if (newParent == parent) return;
  if (IsTemplate() || (newParent && (newParent->IsWithin(*this) || newParent->IsTemplate()))) {
    LogDebug("{} cannot go under {}", Path(), newParent ? newParent->Path() : "the scene");
    return;
  }
  // Copied, with the scene, while the node is still in its old place, since both depend on the
  // parent. The scene is the home of a node that becomes a root.
  const WorldPose before = Pose();
  const Ref<Scene> home = GetScene();
  World& world = Service<World>();
  world.Insert(world.Extract(*this), newParent, home);
  if (keep == Keep::WorldPose) {
    // World scale 2 under a parent of scale 4 becomes 0.5. On an axis that the parent flattens,
    // the local scale stays.
    SetLocalScale(parent ? Divide(before.scale, parent->Scale(), localScale) : before.scale);
    SetRotation(before.rotation);
    SetPosition(before.matrix[3]);
  }
  // Left until last so that hooks find the node in its final pose.
  RefreshActivity();
}

Ref<Node> Node::Child(int index) const { return index >= 0 && index < ChildCount() ? children[index].get() : nullptr; }

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> list;
  list.reserve(children.size());
  for (const auto& child : children) list.emplace_back(*child);
  return list;
}

int Node::SiblingIndex() const {
  if (!parent && !scene) return 0;
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  const auto from = siblings.begin() + SiblingIndex();
  // The index is clamped, so with four siblings 99 means 3. Moving A to 2 in A B C D gives B C A
  // D, and moving D to 1 gives A D B C.
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from < to) std::rotate(from, from + 1, to + 1);
  if (to < from) std::rotate(to, from, from + 1);
  Service<World>().OnTreeChanged();
}

int Node::TreeOrder() const {
  Service<World>().NumberTree();
  return treeOrder;
}

Ref<Node> Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const auto goOn = [&](Node& next) { return slash == path.npos ? Ref(next) : next.Find(path.substr(slash + 1)); };
  if (first == "..") return parent ? goOn(*parent) : nullptr;
  for (const auto& child : children) {
    if (child->name != first) continue;
    // Siblings may share a name: if the first "Body" has no "Head", "Body/Head" goes on to the
    // next "Body".
    if (Ref<Node> found = goOn(*child)) return found;
  }
  return nullptr;
}

Ref<Node> Node::FindDeep(std::string_view childName) const {
  if (Ref<Node> found = Find(childName)) return found;
  // All direct children have been tried by now, but the search then exhausts one child's subtree
  // before the next, so a deep match under the first child beats a shallow one under the second.
  for (const auto& child : children) {
    if (Ref<Node> found = child->FindDeep(childName)) return found;
  }
  return nullptr;
}

void Node::Walk(const std::function<void(Node&)>& visit, Search search) const {
  visit(const_cast<Node&>(*this));
  for (const auto& child : children) {
    if (search == Search::All || child->activeSelf) child->Walk(visit, search);
  }
}

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition, position) != position) InvalidatePose(PoseState::kMoved);
}

void Node::SetLocalRotation(Quat rotation) {
  if (std::exchange(localRotation, rotation) != rotation) InvalidatePose();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale, scale) != scale) InvalidatePose();
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
  // Undoes what UpdatePose does with the parent: the conjugate removes its rotation and Mirrored
  // reverses its own effect.
  if (parent) rotation = Mirrored(glm::conjugate(parent->Rotation()) * rotation, parent->Scale());
  SetLocalRotation(glm::normalize(rotation));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
  // Undoes position, rotation and scale in that order, after the ancestors have done so. At (10,
  // 0, 0) with scale 2 and no rotation, under no parent, world (14, 0, 0) gives (2, 0, 0); a flat
  // axis gives 0.
  return Divide(glm::conjugate(localRotation) * (inParent - localPosition), KeepingDepth(localScale), Vec3(0));
}

void Node::UpdatePose() const {
  if (poseState == PoseState::kMoved) {
    // The rest of the pose stands. This is the sum that the product of the matrices below gives for the last column.
    const Vec4 place(localPosition, 1);
    if (parent) {
      const Mat4& above = parent->Pose().matrix;
      pose.matrix[3] = above[0] * place.x + above[1] * place.y + above[2] * place.z + above[3] * place.w;
    } else {
      pose.matrix[3] = place;
    }
    poseState = PoseState::kCurrent;
    return;
  }
  const Vec3 scale = KeepingDepth(localScale);
  Mat4 local = localRotation == kNoRotation ? Mat4(1) : glm::mat4_cast(localRotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
  local[3] = Vec4(localPosition, 1);
  if (parent) {
    const WorldPose& above = parent->Pose();
    // Rotation and scale are combined separately from the matrix, the scale axis by axis, so the
    // skew of a turned child under an uneven scale shows in the matrix alone.
    pose = {above.matrix * local, above.rotation * Mirrored(localRotation, above.scale), above.scale * scale};
  } else {
    pose = {local, localRotation, scale};
  }
  poseState = PoseState::kCurrent;
}

void Node::InvalidatePose(PoseState state) {
  // The worse state wins: a move after a rotation leaves the pose stale, as the short way in
  // UpdatePose would miss the rotation.
  const PoseState was = std::exchange(poseState, std::max(poseState, state));
  // Below a pose that is not current every pose is stale already, and the components have been told.
  if (was != PoseState::kCurrent) return;
  // Runs once until the pose is read again, however many changes come in between.
  for (const auto& component : components) component->OnPoseChanged();
  for (const auto& child : children) child->InvalidatePose();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->node = this;
  return *components.emplace_back(std::move(component));
}

Component& Node::Add(const TypeInfo& type) {
  if (!type.create) throw std::logic_error(fmt::format("{} is abstract", type.name));
  // The reference stays good when the list grows, because the list holds pointers.
  Component& component = Attach(type.create());
  Component::RunActivityHooks({component});
  return component;
}

bool Node::IsOfType(const Component& component, const TypeInfo& type) { return component.Type().IsA(type); }

Ref<Object> Node::FindComponent(Matcher matches, bool deep, Search search) const {
  // The starting node is searched whatever its activity; Search::Active applies to the children.
  for (const auto& component : components) {
    if (matches(*component)) return *component;
  }
  if (!deep) return nullptr;
  for (const auto& child : children) {
    if (search == Search::Active && !child->activeSelf) continue;
    if (Ref<Object> found = child->FindComponent(matches, true, search)) return found;
  }
  return nullptr;
}

void Node::CollectComponents(Matcher matches, bool deep, Search search, std::vector<Ref<Object>>& found) const {
  for (const auto& component : components) {
    if (matches(*component)) found.emplace_back(*component);
  }
  if (!deep) return;
  for (const auto& child : children) {
    if (search == Search::All || child->activeSelf) child->CollectComponents(matches, true, search, found);
  }
}

bool Node::Send(std::string_view method, const Json& argument) {
  bool received = false;
  // Walks a list of its own, so a method may add components; those do not get this message.
  for (const Ref<Component>& component : GetAll<Component>()) {
    if (const MethodInfo* info = component->Type().FindMethod(method)) {
      // Set before the call, so a method that throws counts as having received the message.
      received = true;
      Guard(*component, info->name, [&] { info->call(*component, argument); });
    }
  }
  return received;
}

bool Node::SendUp(std::string_view method, const Json& argument) {
  // Taken before Send, whose methods may move this node; the message still goes to the old parent.
  const Ref<Node> above = parent;
  const bool received = Send(method, argument);
  // The call upwards stands first because || would skip it once `received` is true.
  return (above && above->SendUp(method, argument)) || received;
}

bool Node::SendDown(std::string_view method, const Json& argument) {
  bool received = Send(method, argument);
  // Listed after this node's own methods have run, so children they add are included.
  for (const Ref<Node>& child : Children()) {
    if (child->activeSelf) received |= child->SendDown(method, argument);
  }
  return received;
}

}  // namespace lumo
