#pragma once

#include "engine/render/Renderer.h"

namespace lumo {

/// Keeps the renderers on and below its object together: nothing else is drawn between them.
class SortingGroup : public DrawModifier {
  LUMO_COMPONENT(SortingGroup, DrawModifier, sortingOrder)

 public:
  void Modify(DrawScope& scope) const override { scope.groupOrder = sortingOrder; }

  int sortingOrder = 0;
};

}  // namespace lumo
