#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace lumo {

class Painter;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
LUMO_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

/// Something drawn: by rising sorting order, then from far (large z) to near, then in tree order.
class Renderer : public Component {
  LUMO_COMPONENT(Renderer, Component, color, sortingOrder, maskInteraction, material)

 public:
  /// The painter is set to this object's space and material. Must not change anything that the game can see.
  virtual void Draw(Painter& painter) const = 0;

  /// What is drawn, in the object's own space.
  virtual Rect LocalBounds() const { return {}; }
  /// What is drawn, in the world.
  Rect Bounds() const { return TransformRect(GetNode().Matrix(), LocalBounds()); }

  Color color = kWhite;
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;
  Material material;
};

/// The height of the view in which things on the screen itself are laid out; 0,0 is its middle.
inline constexpr float kScreenViewHeight = 15.36F;

/// What an object passes down to everything drawn on and below it.
struct DrawScope {
  float alpha = 1;

  /// Nothing shows outside this rectangle of the world.
  std::optional<Rect> clip;

  /// Drawn over the camera's picture, in the screen's own view.
  bool onScreen = false;

  /// Sorts the object with all below it as one thing, by this order and the object's z. Not passed down.
  std::optional<int> groupOrder;

  /// Narrows the clip.
  void ClipTo(const Rect& rect) {
    clip = clip ? Rect{glm::max(clip->min, rect.min), glm::min(clip->max, rect.max)} : rect;
  }
};

/// Changes, while it is enabled, how its object and all below it are drawn.
class DrawModifier : public Component {
  LUMO_COMPONENT(DrawModifier, Component)

 public:
  virtual void Modify(DrawScope& scope) const = 0;
};

}  // namespace lumo
