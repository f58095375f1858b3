#include "engine/render/DrawList.h"

#include "engine/render/Batcher.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Scene.h"

namespace lumo {
namespace {

/// Finer than any difference that the game makes, and coarser than the rounding that re-parenting leaves.
constexpr double kDepthSteps = 20'000;
constexpr double kMaxDepth = 100'000;

int64_t Rank(int order, float z) {
  const double nearness = std::isnan(z) ? 0 : std::clamp<double>(-z, -kMaxDepth, kMaxDepth);
  return (int64_t{order} << 32) + std::llround(nearness * kDepthSteps);
}

/// The component if it is an enabled T. Far cheaper than a dynamic_cast that fails.
template <class T>
const T* Enabled(const Component& component) {
  return component.IsEnabled() && component.Type().IsA(T::StaticType()) ? static_cast<const T*>(&component) : nullptr;
}

Batcher::Stencil StencilFor(MaskInteraction interaction) {
  if (interaction == MaskInteraction::None) return Batcher::Stencil::kIgnore;
  return interaction == MaskInteraction::VisibleInsideMask ? Batcher::Stencil::kInside : Batcher::Stencil::kOutside;
}

}  // namespace

Rect ScreenView(Vec2 size) { return Rect::Around(Vec2(0), size * (kScreenViewHeight / size.y)); }

void DrawList::Draw(const Shot& shot, Batcher& batcher) {
  items.clear();
  groups.assign(2, {});
  beyondZ = shot.beyondZ;
  for (const Ref<Node>& root : AllRoots()) Collect(*root, {}, kWorld);

  for (const int top : {kWorld, kScreen}) {
    if (top == kScreen && !shot.withScreen) break;
    Painter painter(batcher, top == kWorld ? shot.view : ScreenView(shot.size), shot.size);
    drawnMaskOwner.reset();
    DrawGroup(top, top, painter, batcher);
  }
}

void DrawList::Collect(const Node& node, DrawScope scope, int group) {
  if (!node.IsActive()) return;
  const bool wasOnScreen = scope.onScreen;
  for (const auto& component : node.Components()) {
    if (const auto* modifier = Enabled<DrawModifier>(*component)) {
      Guard(*modifier, "Modify", [&] { modifier->Modify(scope); });
    }
  }
  if (scope.alpha <= 0) return;
  if (scope.onScreen != wasOnScreen) group = scope.onScreen ? kScreen : kWorld;
  if (const std::optional<int> order = std::exchange(scope.groupOrder, std::nullopt)) {
    const int inner = static_cast<int>(groups.size());
    Add(group, *order, node.Position().z, {nullptr, inner, {}});
    groups.push_back({.parent = group});
    group = inner;
  }
  for (const auto& component : node.Components()) {
    if (const auto* renderer = Enabled<Renderer>(*component)) {
      const float z = node.Position().z;
      if (!beyondZ || z > *beyondZ) Add(group, renderer->sortingOrder, z, {renderer, kNoGroup, scope});
    } else if (const auto* mask = Enabled<SpriteMask>(*component)) {
      groups[group].masks.push_back(mask);
    }
  }
  for (const std::unique_ptr<Node>& child : node.ChildNodes()) Collect(*child, scope, group);
}

void DrawList::Add(int group, int order, float z, const Item& item) {
  groups[group].entries.push_back({Rank(order, z), static_cast<int>(items.size())});
  items.push_back(item);
}

void DrawList::DrawGroup(int group, int maskOwner, Painter& painter, Batcher& batcher) {
  if (!groups[group].masks.empty()) maskOwner = group;
  std::ranges::sort(groups[group].entries);
  for (const Entry& entry : groups[group].entries) {
    const Item& item = items[entry.item];
    if (!item.renderer) {
      DrawGroup(item.group, maskOwner, painter, batcher);
      continue;
    }
    const Renderer& renderer = *item.renderer;
    if (renderer.maskInteraction != MaskInteraction::None && drawnMaskOwner != maskOwner) {
      if (!painter.MayShow(renderer)) continue;
      DrawMasks(maskOwner, painter, batcher);
    }
    batcher.SetStencil(StencilFor(renderer.maskInteraction));
    painter.Begin(renderer.GetNode().Matrix(), renderer.material, item.scope);
    Guard(renderer, "Draw", [&] { renderer.Draw(painter); });
  }
}

void DrawList::DrawMasks(int maskOwner, Painter& painter, Batcher& batcher) {
  static const Material plain;
  drawnMaskOwner = maskOwner;
  batcher.NewMask();
  batcher.SetStencil(Batcher::Stencil::kWrite);
  for (int group = maskOwner; group != kNoGroup; group = groups[group].parent) {
    for (const SpriteMask* mask : groups[group].masks) {
      painter.Begin(mask->GetNode().Matrix(), plain, {});
      painter.DrawSprite(mask->sprite, mask->sprite.Bounds(), kWhite);
    }
  }
}

}  // namespace lumo
