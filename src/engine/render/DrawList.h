#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace lumo {

class Batcher;
class SpriteMask;
struct Shot;

/// The view of what lies on a screen of this many pixels.
Rect ScreenView(Vec2 size);

/// Finds what the loaded scenes show, sorts it and has it painted. Its pointers last for one call of Draw.
class DrawList {
 public:
  /// Queues the picture; the batcher is yet to draw the end of it.
  void Draw(const Shot& shot, Batcher& batcher);

 private:
  static constexpr int kNoGroup = -1;
  static constexpr int kWorld = 0;
  static constexpr int kScreen = 1;

  /// A renderer, or else a group.
  struct Item {
    const Renderer* renderer;
    int group;
    DrawScope scope;
  };
  struct Entry {
    int64_t rank;
    int item;  // rises in tree order

    auto operator<=>(const Entry&) const = default;
  };
  struct Group {
    int parent = kNoGroup;
    std::vector<Entry> entries = {};
    std::vector<const SpriteMask*> masks = {};
  };

  void Collect(const Node& node, DrawScope scope, int group);
  void Add(int group, int order, float z, const Item& item);
  void DrawGroup(int group, int maskOwner, Painter& painter, Batcher& batcher);
  void DrawMasks(int maskOwner, Painter& painter, Batcher& batcher);

  std::vector<Item> items;
  std::vector<Group> groups;
  std::optional<float> beyondZ;
  std::optional<int> drawnMaskOwner;
};

}  // namespace lumo
