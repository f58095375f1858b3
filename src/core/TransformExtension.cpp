/*
 * Searches a node tree by name and carries a node's local pose to and from JSON, where writer and
 * reader must agree on the three keys.
 */
#include "core/TransformExtension.h"

namespace lumo::core {

std::vector<Ref<Node>> FindAllDeepChildren(const Node& parent, std::string_view name) {
  std::vector<Ref<Node>> found;
  parent.Walk([&](const Node& each) {
    // One Find per visited node: of two siblings sharing the name, one is listed.
    if (Ref<Node> match = each.Find(name)) found.push_back(std::move(match));
  });
  return found;
}

Json TransformExtension::ToJSON(const Node& node, Json record) {
  return record.Set("localPosition", node.LocalPosition())
      .Set("localScale", node.LocalScale())
      .Set("localRotation", node.LocalRotation());
}

void TransformExtension::FromJSON(Node& node, const Json& record) {
  node.SetLocalPosition(record["localPosition"].AsVec3());
  node.SetLocalScale(record["localScale"].AsVec3());
  node.SetLocalRotation(record["localRotation"].AsQuat());
}

}  // namespace lumo::core
