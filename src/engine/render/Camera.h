#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace lumo {

/// An upright orthographic view, centred on its object. Screen points are pixels and viewport points run from 0 to 1,
/// both from the bottom left.
class Camera : public Component {
  LUMO_COMPONENT(Camera, Component, orthographicSize, background, depth, targetSize)

 public:
  static constexpr bool kWakesFirst = true;

  /// The camera that the window shows: of the enabled ones without a target, the deepest, and of those the latest.
  static Ref<Camera> Main();

  /// Width over height.
  float Aspect() const { return PixelSize().x / PixelSize().y; }
  /// The part of the world in sight.
  Rect View() const;

  Vec2 ViewportToWorld(Vec2 point) const;
  Vec2 WorldToViewport(Vec2 point) const;
  Vec2 ScreenToWorld(Vec2 point) const { return ViewportToWorld(point / PixelSize()); }
  Vec2 WorldToScreen(Vec2 point) const { return WorldToViewport(point) * PixelSize(); }

  /// What this camera sees now, without what lies on the screen itself. One with a target sees only what is farther
  /// away than it is, so that a viewfinder stays out of its own photo.
  Texture Render() const;

  void OnEnable() override;
  void OnDisable() override;

  float orthographicSize = 7.68F;  // half the view's height
  Color background = Color::FromBytes(205, 235, 255);
  int depth = 0;
  Vec2 targetSize{0};  // pixels; a camera that has one only renders to textures

 private:
  bool HasTarget() const { return targetSize.x >= 1 && targetSize.y >= 1; }
  Vec2 PixelSize() const;
};

}  // namespace lumo
