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
  static constexpr size_t kLookAhead = 8;  // renderers

  /// A renderer, or else a group.
  struct Item {
    const Renderer* renderer;
    const Mat4* toWorld;  // the renderer's
    int group;
    DrawScope scope;
  };
  struct Entry {
    int64_t rank;
    int item;  // rises in tree order

    auto operator<=>(const Entry&) const = default;
  };
  /// A renderer or else a mask, of the object being collected.
  struct Found {
    const Renderer* renderer = nullptr;
    const SpriteMask* mask = nullptr;
  };
  struct Group {
    int parent = kNoGroup;
    std::vector<Entry> entries = {};
    std::vector<const SpriteMask*> masks = {};
  };

  void Collect(const Node& node, DrawScope scope, int group);
  int AddGroup(int parent);
  void Add(int group, int order, float z, const Item& item);
  void DrawGroup(int group, int maskOwner, Painter& painter, Batcher& batcher);
  void DrawMasks(int maskOwner, Painter& painter, Batcher& batcher);
  /// The renderers are drawn in another order than that of the tree, in which they were collected and their objects
  /// lie in memory: so what one reads is asked for while those before it are drawn, not waited for when it is reached.
  void FetchAhead(const Item& item) const;
  void Sort(std::vector<Entry>& entries);
  void PutInLastOrder(std::vector<Entry>& entries);

  std::vector<Item> items;
  std::vector<Group> groups;  // the first `groupCount` are this picture's; the others keep their room for the next
  size_t groupCount = 0;
  std::vector<int> lastPlaces;  // of each item in its group's order in the last picture, or -1
  std::vector<Entry> reordered;
  std::vector<Found> found;  // on the object being collected
  std::optional<float> beyondZ;
  std::optional<int> drawnMaskOwner;
};

}  // namespace lumo
