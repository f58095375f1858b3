#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace lumo {

class Linker;

/// Makes trees of objects that belong to no scene yet, and so are asleep.
///
/// A blueprint is the baked JSON of a template or scene. It lists the nodes, parents before their children and siblings
/// in order; references are indices into that list (see FieldKind). Only "name" and "parent" are required:
///
///     {"nodes": [{"name": "Toaster", "parent": -1, "position": [0, 0, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1],
///                 "active": true, "tag": "", "layer": "Default",
///                 "components": [{"type": "IOToaster", "enabled": true, "fields": {"slot": 1}}]},
///                {"name": "Slot", "parent": 0}]}
class TreeBuilder {
 public:
  /// The roots of a blueprint: one for a template, maybe more for a scene. Throws if it does not fit the code.
  static std::vector<std::unique_ptr<Node>> Build(const Json& blueprint, const std::string& templateId = {});

  static std::unique_ptr<Node> Copy(const Node& original);

 private:
  static std::unique_ptr<Node> BuildNode(const Json& baked);
  static std::unique_ptr<Node> CopyShape(const Node& original, Linker& linker);
  static void CopyFields(const Node& original, Node& copy, const Linker& linker);
  static void AddChild(Node& parent, std::unique_ptr<Node> child);
};

}  // namespace lumo
