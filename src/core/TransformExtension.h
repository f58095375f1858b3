#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

// Searches, records and small changes of the tree, beyond those that Node has itself.
namespace lumo::core {

/// Shows or hides the node, if there is one.
inline void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

/// The first child of that name, and then the same below each child in turn.
std::vector<Ref<Node>> FindAllDeepChildren(const Node& parent, std::string_view name);

/// The component on the named child; either is made if it is missing.
template <class T>
T& FetchComponentInChild(Node& parent, const std::string& name) {
  const Ref<Node> child = parent.Find(name);
  return (child ? *child : Node::Create(name, parent)).GetOrAdd<T>();
}

/// The T of every descendant, active or not, parents first, apart from what lies within the excluded objects.
template <class T>
std::vector<Ref<T>> GetComponentsInChildren(const Node& parent, std::span<const Ref<Node>> excluded) {
  std::vector<Ref<T>> found = parent.GetAllInChildren<T>(Search::All);
  std::erase_if(found, [&](const Ref<T>& component) {
    const Node& node = component->GetNode();
    const auto holdsIt = [&](const Ref<Node>& root) { return root && node.IsWithin(*root); };
    return &node == &parent || std::ranges::any_of(excluded, holdsIt);
  });
  return found;
}

/// The enabled T of each active child.
template <class T>
std::vector<Ref<T>> GetImmediateIEntities(const Node& parent) {
  std::vector<Ref<T>> found;
  for (const Ref<Node>& child : parent.Children()) {
    if (Ref<T> entity = child->Get<T>(); entity && entity->IsActiveAndEnabled()) found.push_back(std::move(entity));
  }
  return found;
}

namespace TransformExtension {

/// Adds the object's pose under its parent to the record.
Json ToJSON(const Node& node, Json record = Json::Object());
void FromJSON(Node& node, const Json& record);

}  // namespace TransformExtension
}  // namespace lumo::core
