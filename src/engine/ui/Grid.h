#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Boxed.h"

namespace lumo {

/// Keeps its object's active children in rows, in reading order, centred on the object.
class Grid : public Component, public Boxed {
  LUMO_COMPONENT(Grid, Component, cell, columns)

 public:
  Rect Box() const override;

  /// Done in every frame; call it to read the places of children that were just added.
  void Arrange();

  void OnLateUpdate() override { Arrange(); }

  Vec2 cell{2};
  int columns = 0;  // 0 for a single row

 private:
  std::vector<Ref<Node>> Shown() const;
  int ColumnsFor(int count) const { return columns > 0 ? columns : std::max(count, 1); }
};

}  // namespace lumo
