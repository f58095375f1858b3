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

/// What std::llround gives, halves away from 0, without the call into the library. Exact for any double that an
/// int64_t holds.
int64_t Rounded(double value) {
  const auto whole = static_cast<int64_t>(value);
  const double rest = value - static_cast<double>(whole);
  return whole + int64_t{rest >= 0.5} - int64_t{rest <= -0.5};
}

int64_t Rank(int order, float z) {
  const double nearness = std::isnan(z) ? 0 : std::clamp<double>(-z, -kMaxDepth, kMaxDepth);
  return (int64_t{order} << 32) + Rounded(nearness * kDepthSteps);
}

/// What an enabled component is to the drawing.
enum class Role : uint8_t { kNone, kModifier, kRenderer, kMask };

/// One look up the component's classes: far cheaper than a dynamic_cast that fails, or one look for each role.
Role RoleOf(const Component& component) {
  if (!component.IsEnabled()) return Role::kNone;
  static const TypeInfo& modifier = DrawModifier::StaticType();
  static const TypeInfo& renderer = Renderer::StaticType();
  static const TypeInfo& mask = SpriteMask::StaticType();
  for (const TypeInfo* type = &component.Type(); type; type = type->base) {
    if (type == &renderer) return Role::kRenderer;
    if (type == &modifier) return Role::kModifier;
    if (type == &mask) return Role::kMask;
  }
  return Role::kNone;
}

/// Sorts entries that are nearly in order in about as many steps as there are entries. Gives up when they are not, and
/// leaves them in some order.
template <class T>
bool SortNearlySorted(std::span<T> entries) {
  size_t moves = entries.size();
  for (size_t i = 1; i < entries.size(); ++i) {
    const T entry = entries[i];
    size_t place = i;
    for (; place > 0 && entry < entries[place - 1]; --place) {
      entries[place] = entries[place - 1];
      if (--moves == 0) {
        entries[place - 1] = entry;
        return false;
      }
    }
    entries[place] = entry;
  }
  return true;
}

/// Asks for an object's memory before it is read: every cache line that it touches.
template <class T>
void Prefetch(const T& object) {
  constexpr size_t kLine = 64;
  const auto* bytes = reinterpret_cast<const char*>(&object);
  for (size_t offset = 0; offset < sizeof(T); offset += kLine) __builtin_prefetch(bytes + offset);
  __builtin_prefetch(bytes + sizeof(T) - 1);
}

Batcher::Stencil StencilFor(MaskInteraction interaction) {
  if (interaction == MaskInteraction::None) return Batcher::Stencil::kIgnore;
  return interaction == MaskInteraction::VisibleInsideMask ? Batcher::Stencil::kInside : Batcher::Stencil::kOutside;
}

}  // namespace

Rect ScreenView(Vec2 size) { return Rect::Around(Vec2(0), size * (kScreenViewHeight / size.y)); }

void DrawList::Draw(const Shot& shot, Batcher& batcher) {
  items.clear();
  groupCount = 0;
  AddGroup(kNoGroup);  // the world's
  AddGroup(kNoGroup);  // the screen's
  beyondZ = shot.beyondZ;
  for (const Ref<Node>& root : AllRoots()) Collect(*root, {}, kWorld);
  lastPlaces.resize(items.size(), -1);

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
  // The renderers and masks wait until every modifier has had its say.
  const size_t first = found.size();
  for (const auto& component : node.Components()) {
    const Role role = RoleOf(*component);
    if (role == Role::kModifier) {
      const auto& modifier = static_cast<const DrawModifier&>(*component);
      Guard(modifier, "Modify", [&] { modifier.Modify(scope); });
    } else if (role == Role::kRenderer) {
      found.push_back({.renderer = static_cast<const Renderer*>(component.get())});
    } else if (role == Role::kMask) {
      found.push_back({.mask = static_cast<const SpriteMask*>(component.get())});
    }
  }
  const std::span drawn = std::span(found).subspan(first);
  if (scope.alpha <= 0) return found.resize(first);
  if (scope.onScreen != wasOnScreen) group = scope.onScreen ? kScreen : kWorld;
  if (const std::optional<int> order = std::exchange(scope.groupOrder, std::nullopt)) {
    const int inner = AddGroup(group);
    Add(group, *order, node.Position().z, {nullptr, nullptr, inner, {}});
    group = inner;
  }
  for (const Found& part : drawn) {
    if (part.mask) {
      groups[group].masks.push_back(part.mask);
      continue;
    }
    const float z = node.Position().z;
    if (!beyondZ || z > *beyondZ) {
      Add(group, part.renderer->sortingOrder, z, {part.renderer, &node.Matrix(), kNoGroup, scope});
    }
  }
  found.resize(first);
  for (const std::unique_ptr<Node>& child : node.ChildNodes()) Collect(*child, scope, group);
}

int DrawList::AddGroup(int parent) {
  if (groupCount == groups.size()) groups.emplace_back();
  Group& group = groups[groupCount];
  group.parent = parent;
  group.entries.clear();
  group.masks.clear();
  return static_cast<int>(groupCount++);
}

void DrawList::Add(int group, int order, float z, const Item& item) {
  groups[group].entries.push_back({Rank(order, z), static_cast<int>(items.size())});
  items.push_back(item);
}

void DrawList::DrawGroup(int group, int maskOwner, Painter& painter, Batcher& batcher) {
  if (!groups[group].masks.empty()) maskOwner = group;
  Sort(groups[group].entries);
  const std::vector<Entry>& entries = groups[group].entries;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i + kLookAhead < entries.size()) FetchAhead(items[entries[i + kLookAhead].item]);
    const Item& item = items[entries[i].item];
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
    painter.Begin(*item.toWorld, renderer.material, item.scope);
    Guard(renderer, "Draw", [&] { renderer.Draw(painter); });
  }
}

void DrawList::FetchAhead(const Item& item) const {
  if (!item.renderer) return;
  Prefetch(*item.renderer);
  Prefetch(*item.toWorld);
}

void DrawList::Sort(std::vector<Entry>& entries) {
  // From picture to picture the order seldom changes: put where their items stood in the last one, the entries are
  // nearly always in order already.
  PutInLastOrder(entries);
  if (!SortNearlySorted(std::span(entries))) std::ranges::sort(entries);
  for (size_t place = 0; place < entries.size(); ++place) lastPlaces[entries[place].item] = static_cast<int>(place);
}

void DrawList::PutInLastOrder(std::vector<Entry>& entries) {
  constexpr Entry kFree{.rank = 0, .item = -1};
  reordered.assign(entries.size(), kFree);
  for (const Entry& entry : entries) {
    const auto place = static_cast<size_t>(lastPlaces[entry.item]);
    // A new item, or one that shares its place with another: the items are not those of the last picture.
    if (place >= reordered.size() || reordered[place].item != kFree.item) return;
    reordered[place] = entry;
  }
  entries.swap(reordered);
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
