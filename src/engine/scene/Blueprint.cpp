/*
 * Builds node trees from baked JSON or from an existing tree, in two passes: first all nodes and
 * components, then their fields. A field may refer to any node, even a later one, so all targets
 * must exist before fields are read. The Linker carries the mapping between the passes: list index
 * to node for a blueprint, original to twin for a copy.
 */
#include "engine/scene/Blueprint.h"

#include "engine/scene/Define.h"

namespace lumo {

Ref<Node> Linker::NodeAt(const Json& index) const {
  const int at = index.AsInt(-1);
  // In a list of three, 0 to 2 are found; -1 and 3 give none.
  return at >= 0 && at < std::ssize(nodes) ? nodes[at] : nullptr;
}

Ref<Object> Linker::CopyOf(const Ref<Object>& original) const {
  const auto found = copies.find(original.Get());
  // Anything outside the copied tree has no twin, so a reference to it stays on the original.
  return found == copies.end() ? original : found->second;
}

void TreeBuilder::AddChild(Node& parent, std::unique_ptr<Node> child) {
  child->parent = &parent;
  parent.children.push_back(std::move(child));
}

std::unique_ptr<Node> TreeBuilder::BuildNode(const Json& baked) {
  std::unique_ptr<Node> node(new Node(baked["name"].AsString()));
  node->tag = baked["tag"].AsString();
  node->layer = Layer(baked["layer"].AsString("Default"));
  node->activeSelf = baked["active"].AsBool(true);
  node->localPosition = baked["position"].AsVec3();
  node->localRotation = Euler(baked["rotation"].AsVec3());
  node->localScale = baked["scale"].AsVec3(Vec3(1));
  for (const Json& component : baked["components"].Items()) {
    const std::string typeName = component["type"].AsString();
    const TypeInfo* type = FindType(typeName);
    if (!type || !type->create) throw std::runtime_error("no class " + typeName + ": the content is out of date");
    // Set directly rather than through SetEnabled, which would run hooks.
    node->Attach(type->create()).enabled = component["enabled"].AsBool(true);
  }
  return node;
}

std::vector<std::unique_ptr<Node>> TreeBuilder::Build(const Json& blueprint, const std::string& templateId) {
  const Json bakedNodes = blueprint["nodes"];
  std::vector<std::unique_ptr<Node>> roots;
  Linker linker;
  for (const Json& baked : bakedNodes.Items()) {
    std::unique_ptr<Node> node = BuildNode(baked);
    // Looked up before this node joins the list, so only earlier nodes can be parents. A node
    // whose index finds none becomes a root.
    const Ref<Node> parent = linker.NodeAt(baked["parent"]);
    // The linker holds only references; the parent or `roots` owns the node.
    linker.nodes.push_back(node.get());
    if (parent) {
      AddChild(*parent, std::move(node));
    } else {
      node->templateId = templateId;
      roots.push_back(std::move(node));
    }
  }
  for (int index = 0; index < bakedNodes.Size(); ++index) {
    const Json baked = bakedNodes[index]["components"];
    for (int slot = 0; slot < baked.Size(); ++slot) {
      // Slots line up because BuildNode attached one component per baked entry, in the same order.
      Component& component = *linker.nodes[index]->components[slot];
      detail::ReadFields(component.Type(), &component, baked[slot]["fields"], linker);
    }
  }
  return roots;
}

std::unique_ptr<Node> TreeBuilder::Copy(const Node& original) {
  Linker linker;
  std::unique_ptr<Node> copy = CopyShape(original, linker);
  // Starts only when the whole shape exists, so that a parent's field can find a child's twin and
  // the reverse.
  CopyFields(original, *copy, linker);
  return copy;
}

std::unique_ptr<Node> TreeBuilder::CopyShape(const Node& original, Linker& linker) {
  std::unique_ptr<Node> copy(new Node(original.name));
  copy->tag = original.tag;
  copy->templateId = original.templateId;
  copy->layer = original.layer;
  copy->activeSelf = original.activeSelf;
  copy->localPosition = original.localPosition;
  copy->localRotation = original.localRotation;
  copy->localScale = original.localScale;
  // Nodes and components share this one map, so a reference to either is redirected.
  linker.copies[&original] = copy.get();
  for (const auto& component : original.components) {
    Component& twin = copy->Attach(component->Type().create());
    twin.enabled = component->enabled;
    linker.copies[component.get()] = &twin;
  }
  // Only children get a parent here; the top copy is left without one, even if its original had
  // one.
  for (const auto& child : original.children) AddChild(*copy, CopyShape(*child, linker));
  return copy;
}

void TreeBuilder::CopyFields(const Node& original, Node& copy, const Linker& linker) {
  for (std::size_t i = 0; i < original.components.size(); ++i) {
    // Both trees are walked by position, so they must still have the same shape.
    detail::CopyFields(copy.components[i]->Type(), copy.components[i].get(), original.components[i].get(), linker);
  }
  for (std::size_t i = 0; i < original.children.size(); ++i) {
    CopyFields(*original.children[i], *copy.children[i], linker);
  }
}

}  // namespace lumo
