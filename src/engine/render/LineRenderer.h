#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace lumo {

/// A line through points, with round ends and joints. It is sorted by its object's z, not by the points'.
class LineRenderer : public Renderer {
  LUMO_COMPONENT(LineRenderer, Renderer, points, width, useWorldSpace)

 public:
  void Draw(Painter& painter) const override;

  std::vector<Vec2> points;
  float width = 0.1F;
  bool useWorldSpace = false;
};

}  // namespace lumo
