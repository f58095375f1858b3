#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace lumo {

/// Where a copy goes. What is left out is taken from the original's local pose.
struct Placement {
  Ref<Node> parent;              // none: the root of the active scene
  std::optional<Vec3> position;  // in the world
  std::optional<Quat> rotation;  // in the world
  std::optional<bool> active;    // an inactive copy is created when it is first activated
};

/// Copies a template or a live object with everything below it. The copy has the same name and the authored fields'
/// present values; references to parts of the original become references to the copy's parts.
Node& Instantiate(const Node& original, const Placement& placement = {});

/// Copies a component's whole object, and answers the copy's component.
template <class T>
  requires(!std::is_same_v<T, Node>)
auto Instantiate(const T& original, const Placement& placement = {})
    -> decltype(original.GetNode(), std::declval<T&>()) {
  return *Instantiate(original.GetNode(), placement).template Get<T>();
}

/// The template with this GUID, or none.
Ref<Node> FindTemplate(std::string_view guid);

/// A template whose root has a T (or any template, as `Template<>`). It is loaded at first use. `->` reads the
/// original, which must not be changed.
template <class T = Node>
class Template {
 public:
  Template() = default;
  explicit Template(std::string guid) : guid(std::move(guid)) {}

  template <class U>
    requires(std::is_same_v<T, Node> || std::is_convertible_v<U*, T*>)
  Template(const Template<U>& other) : guid(other.Guid()) {}

  const std::string& Guid() const { return guid; }
  explicit operator bool() const { return !guid.empty(); }
  bool operator==(const Template&) const = default;

  /// None when this is empty, or names no template with a T.
  Ref<T> Get() const {
    const Ref<Node> root = FindTemplate(guid);
    return root ? root->Get<T>() : nullptr;
  }
  T& operator*() const { return *Get(); }
  T* operator->() const { return &*Get(); }

  T& Instantiate(const Placement& placement = {}) const {
    return *lumo::Instantiate(*FindTemplate(guid), placement).template Get<T>();
  }

 private:
  std::string guid;
};

}  // namespace lumo
