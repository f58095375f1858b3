#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/system/Json.h"
#include "engine/system/Math.h"

namespace lumo {

class Component;
class Scene;
struct TypeInfo;

/// A named group of objects that queries can be limited to.
class Layer {
 public:
  constexpr Layer() : Layer("Default") {}
  constexpr explicit Layer(std::string_view name) {
    for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619U;
  }
  bool operator==(const Layer&) const = default;

 private:
  std::uint32_t hash = 2166136261U;
};

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// What stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A scene object: a named place in a tree, with a transform and components.
class Node final : public Object {
 public:
  /// A new empty object at its parent's origin, or at the root of the active scene.
  static Node& Create(std::string name, const Ref<Node>& parent = nullptr);
  ~Node() override;

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  const std::string& Tag() const { return tag; }
  Layer GetLayer() const { return layer; }
  void SetLayer(Layer newLayer) { layer = newLayer; }

  /// The names from the root down to this object.
  std::string Path(char separator = '/') const;

  /// The GUID of the template that this object is, or was copied from; empty for any other.
  const std::string& TemplateId() const { return templateId; }

  /// Whether this belongs to a template, which can be read and copied but never wakes.
  bool IsTemplate() const { return !Root().scene; }

  // Activity and lifetime

  bool IsActiveSelf() const { return activeSelf; }

  /// Whether this and all its ancestors are active.
  bool IsActive() const { return active; }
  void SetActive(bool value);

  /// Destroys this and everything below it at the end of the frame, or after a delay.
  void Destroy(float delaySeconds = 0);

  /// Whether this or an ancestor goes at the end of this frame.
  bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

  // The tree

  Ref<Node> Parent() const { return parent; }
  Node& Root() const;
  Ref<Scene> GetScene() const { return Root().scene; }

  /// Makes this the last child of the new parent, or a root of its scene. Its own descendants are refused.
  void SetParent(const Ref<Node>& newParent, Keep keep = Keep::WorldPose);

  /// Whether this is the other object or lies below it.
  bool IsWithin(const Node& other) const { return this == &other || (parent && parent->IsWithin(other)); }

  int ChildCount() const { return static_cast<int>(children.size()); }

  /// None for an index out of range.
  Ref<Node> Child(int index) const;

  /// The children as they are now; the tree may change while the list is walked.
  std::vector<Ref<Node>> Children() const;
  /// The children themselves, for a walk that cannot change the tree (drawing, say): no list is made.
  std::span<const std::unique_ptr<Node>> ChildNodes() const { return children; }

  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  /// Rises through a depth-first walk of all scenes.
  int TreeOrder() const;

  /// The descendant, active or not, at a path of names such as "Body/Head"; ".." goes up.
  Ref<Node> Find(std::string_view path) const;

  /// A child of that name, else the first such descendant of each child in turn.
  Ref<Node> FindDeep(std::string_view childName) const;

  /// Visits this and its descendants, parents first. The visitor must not change the tree.
  void Walk(const std::function<void(Node&)>& visit, Search search = Search::All) const;

  // The transform. A z scale of 0 does not flatten the depth of what lies below.

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const { return Pose().rotation; }
  Vec3 Scale() const { return Pose().scale; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }

  /// The turn in the picture's plane: degrees anticlockwise, -180..180.
  float Angle() const { return DeltaAngle(0, EulerAngles(Rotation()).z); }
  float LocalAngle() const { return DeltaAngle(0, EulerAngles(localRotation).z); }
  void SetAngle(float degrees) { SetRotation(RotationZ(degrees)); }
  void SetLocalAngle(float degrees) { SetLocalRotation(RotationZ(degrees)); }

  /// From this object's space to the world.
  const Mat4& Matrix() const { return Pose().matrix; }
  Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Components. T may be an interface; Get<Node>() is the object itself.

  template <class T>
  T& Add() {
    static_assert(std::is_same_v<typename T::Self, T>, "A component class opens with LUMO_COMPONENT.");
    return static_cast<T&>(Add(T::StaticType()));
  }
  Component& Add(const TypeInfo& type);

  template <class T>
  Ref<T> Get() const;

  template <class T>
  T& GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? *found : Add<T>();
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const;

  /// The first on this object or below it, depth first.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::Active) const;

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const;

  /// The nearest on this object or above it.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }

  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  // Messages call the method of that name on every component that has one, and answer whether any had.

  bool Send(std::string_view method, const Json& argument = {});
  bool SendUp(std::string_view method, const Json& argument = {});
  bool SendDown(std::string_view method, const Json& argument = {});

 private:
  friend class World;
  friend class TreeBuilder;

  struct WorldPose {
    Mat4 matrix{1};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
  };

  using Matcher = bool (*)(const Component&);
  template <class T>
  static bool Is(const Component& component) {
    if constexpr (detail::OwnComponentType<T>) {
      return IsOfType(component, T::StaticType());
    } else {
      return dynamic_cast<const T*>(&component) != nullptr;
    }
  }
  static bool IsOfType(const Component& component, const TypeInfo& type);
  Ref<Object> FindComponent(Matcher matches, bool deep, Search search) const;
  void CollectComponents(Matcher matches, bool deep, Search search, std::vector<Ref<Object>>& found) const;
  template <class T>
  std::vector<Ref<T>> Collect(bool deep, Search search) const;

  explicit Node(std::string name);
  /// How the world pose stands to the local transforms and those above.
  enum class PoseState : std::uint8_t {
    kCurrent,
    kMoved,  // only the local position has changed since
    kStale,
  };

  const WorldPose& Pose() const {
    if (poseState != PoseState::kCurrent) UpdatePose();
    return pose;
  }
  void UpdatePose() const;
  void InvalidatePose(PoseState state = PoseState::kStale);
  std::vector<std::unique_ptr<Node>>& Siblings() const;
  Component& Attach(std::unique_ptr<Component> component);

  /// Brings `active` up to date here and below, and runs the hooks that follow from it.
  void RefreshActivity();
  void SpreadActivity(bool parentIsActive, std::vector<Ref<Component>>& changed);

  std::string name;
  std::string tag;
  std::string templateId;
  Layer layer;
  bool activeSelf = true;
  bool active = false;
  bool doomed = false;
  mutable PoseState poseState = PoseState::kStale;
  int treeOrder = 0;

  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  mutable WorldPose pose;

  Node* parent = nullptr;  // owns this
  Ref<Scene> scene;        // owns this, if it is a root
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
};

template <class T>
Ref<T> Node::Get() const {
  if constexpr (std::is_same_v<T, Node>) {
    return const_cast<Node*>(this);
  } else {
    return FindComponent(&Is<T>, false, Search::All).template Unchecked<T>();
  }
}

template <class T>
Ref<T> Node::GetInChildren(Search search) const {
  return FindComponent(&Is<T>, true, search).template Unchecked<T>();
}

template <class T>
std::vector<Ref<T>> Node::Collect(bool deep, Search search) const {
  std::vector<Ref<Object>> found;
  CollectComponents(&Is<T>, deep, search, found);
  std::vector<Ref<T>> typed;
  typed.reserve(found.size());
  for (const Ref<Object>& component : found) typed.push_back(component.Unchecked<T>());
  return typed;
}

template <class T>
std::vector<Ref<T>> Node::GetAll() const {
  return Collect<T>(false, Search::All);
}

template <class T>
std::vector<Ref<T>> Node::GetAllInChildren(Search search) const {
  return Collect<T>(true, search);
}

}  // namespace lumo
