/*
 * Keeps a node at a chosen point of the nearest box among its ancestors, moving it only by how far
 * that point has shifted, so that its offset survives.
 */
#include "engine/ui/Anchor.h"

#include "engine/scene/Define.h"
#include "engine/ui/Boxed.h"

namespace lumo {
namespace {

std::optional<Rect> BoxAbove(const Node& node) {
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    if (const std::optional<Rect> box = BoxOf(*above)) return box;
  }
  return std::nullopt;
}

}  // namespace

LUMO_DEFINE(Anchor);

void Anchor::SetOffset(Vec2 offset) {
  GetNode().SetLocalPosition(Vec3(applied + offset, GetNode().LocalPosition().z));
  Follow();
}

void Anchor::Follow() {
  Node& node = GetNode();
  const std::optional<Rect> box = BoxAbove(node);
  if (!box) return;
  const Vec2 point = box->min + box->Size() * to;
  // With to at 1, 1, a box whose max goes from 4, 2 to 5, 2 moves the node by 1, 0.
  if (point != applied) node.SetLocalPosition(node.LocalPosition() + Vec3(point - applied, 0));
  applied = point;

  if (!stretch && !stretchWidth) return;
  for (const Ref<Boxed>& boxed : node.GetAll<Boxed>()) {
    // With stretchWidth alone, each Boxed keeps its own height.
    boxed->size = {box->Width(), stretch ? box->Height() : boxed->Box().Height()};
  }
}

}  // namespace lumo
