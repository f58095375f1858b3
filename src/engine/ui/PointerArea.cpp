#include "engine/ui/PointerArea.h"

#include <tuple>

#include "engine/scene/Define.h"
#include "engine/ui/Canvas.h"

namespace lumo {
namespace {

struct EnabledAreas : std::vector<Ref<PointerArea>> {};

/// Sorting order, nearness and tree order.
using Rank = std::tuple<int, float, int>;

Rank RankOf(const Node& node, int order) { return {order, -node.Position().z, node.TreeOrder()}; }

/// How the object is drawn; `groups` gets the ranks of the sorting groups that it lies in, the outermost first.
DrawScope ScopeOf(const Node& node, std::vector<Rank>& groups) {
  DrawScope scope = node.Parent() ? ScopeOf(*node.Parent(), groups) : DrawScope();
  const bool wasOnScreen = scope.onScreen;
  for (const Ref<DrawModifier>& modifier : node.GetAll<DrawModifier>()) {
    if (modifier->IsEnabled()) modifier->Modify(scope);
  }
  if (scope.onScreen != wasOnScreen) groups.clear();
  if (const auto order = std::exchange(scope.groupOrder, std::nullopt)) groups.push_back(RankOf(node, *order));
  return scope;
}

}  // namespace

/// Rises towards the viewer, as things are drawn.
struct PointerArea::Depth {
  bool onScreen;
  std::vector<Rank> ranks;

  auto operator<=>(const Depth&) const = default;
};

LUMO_DEFINE(PointerArea);

Ref<PointerArea> PointerArea::At(Vec2 pixels) {
  Ref<PointerArea> front;
  std::optional<Depth> frontDepth;
  for (const Ref<PointerArea>& area : Service<EnabledAreas>()) {
    std::optional<Depth> depth = area ? area->DepthAt(pixels) : std::nullopt;
    if (depth <= frontDepth) continue;
    front = area;
    frontDepth = std::move(depth);
  }
  return front;
}

Vec2 PointerArea::ScreenCenter() const {
  return WorldToScreenOf(GetNode(), GetNode().ToWorld(Vec3(Area().Center(), 0)));
}

void PointerArea::OnEnable() {
  Service<EnabledAreas>().emplace_back(this);
  Service<Input>().Listen(this, PointerPriority::Widgets);
}

void PointerArea::OnDisable() {
  std::erase(Service<EnabledAreas>(), this);
  SetEntered(false);
}

void PointerArea::OnUpdate() {
  bool isTouched = false;
  for (int id = 0; id < kMaxPointers && !isTouched; ++id) {
    const std::optional<PointerEventData> pointer = Service<Input>().Pointer(id);
    isTouched = pointer && Area().Contains(ToLocal(pointer->position)) && At(pointer->position) == this;
  }
  SetEntered(isTouched);
}

Vec2 PointerArea::ToLocal(Vec2 pixels) const {
  return GetNode().ToLocal(Vec3(ScreenToWorldOf(GetNode(), pixels), GetNode().Position().z));
}

Rect PointerArea::Area() const {
  if (size != Vec2(0)) return Box();
  if (const std::optional<Rect> box = BoxOf(GetNode())) return *box;
  const Ref<Renderer> renderer = Get<Renderer>();
  return renderer ? renderer->LocalBounds() : Rect{};
}

std::optional<PointerArea::Depth> PointerArea::DepthAt(Vec2 pixels) const {
  const Node& node = GetNode();
  if (node.Scale().x * node.Scale().y == 0 || !Area().Contains(ToLocal(pixels))) return std::nullopt;
  std::vector<Rank> ranks;
  const DrawScope scope = ScopeOf(node, ranks);
  if (scope.alpha <= 0 || (scope.clip && !scope.clip->Contains(ScreenToWorldOf(node, pixels)))) return std::nullopt;
  const Ref<Renderer> renderer = Get<Renderer>();
  ranks.push_back(RankOf(node, renderer ? renderer->sortingOrder : 0));
  return Depth{scope.onScreen, std::move(ranks)};
}

void PointerArea::SetEntered(bool value) {
  if (std::exchange(isEntered, value) == value) return;
  (value ? entered : exited).Raise();
  (value ? onEnter : onExit)();
}

}  // namespace lumo
