/*
 * Draws the points as one line, in world coordinates if `useWorldSpace` is set.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Define.h"

namespace lumo {

LUMO_DEFINE(LineRenderer);

void LineRenderer::Draw(Painter& painter) const {
  if (useWorldSpace) painter.SetSpace({});
  painter.DrawLine(points, width, color);
}

}  // namespace lumo
