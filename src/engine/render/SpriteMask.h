#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace lumo {

/// An unseen shape that renderers with a mask interaction show inside or outside of. Within a sorting group it acts
/// on that group alone, otherwise on the whole scene.
class SpriteMask : public Component {
  LUMO_COMPONENT(SpriteMask, Component, sprite)

 public:
  /// In the world.
  Rect Bounds() const { return TransformRect(GetNode().Matrix(), sprite.Bounds()); }

  Sprite sprite;
};

}  // namespace lumo
