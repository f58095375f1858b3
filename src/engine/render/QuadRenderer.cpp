#include "engine/render/QuadRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Define.h"

namespace lumo {

LUMO_DEFINE(QuadRenderer);

void QuadRenderer::Draw(Painter& painter) const { painter.DrawQuad(sprite, vertices, uvs, color); }

}  // namespace lumo
