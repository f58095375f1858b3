/*
 * Paints finger strokes into a copy of the board's picture. A touch or drag reaches Drawing, which
 * runs the current brush inside the board's bounds and ends the stroke outside them. The brush
 * turns the world point into a pixel and stamps rectangles from the previous pixel to it, with
 * previous_drag_position carrying the stroke from one event to the next. Init must run first,
 * because it sets the brush and makes the texture that the stamps fill.
 */
#include "objects/library/drawing/Drawable.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/drawing/DrawingSettings.h"

namespace lumo::library {

namespace {

constexpr Vec2 kNoStroke{0};

/// How many pixels a stamp covers beside its middle one.
struct Reach {
  int left, right, below, above;
};

Reach PenReach(int width) { return {width, width, width, width}; }

/// An upright strip, like the edge of a duster.
Reach EraserReach(int width) { return {.left = 7, .right = 5, .below = width + 15, .above = width + 10}; }

}  // namespace

LUMO_DEFINE(Drawable);

void Drawable::Init() {
  SetPenBrush();
  Sprite& picture = Get<SpriteRenderer>()->sprite;
  pictureBounds = picture.Bounds();
  // Strokes go into a copy, so the source picture is not painted on. The copy has to exist before
  // ResetCanvas fills it.
  drawable_texture = picture.CopyTexture();
  picture = picture.WithTexture(drawable_texture);
  if (Reset_Canvas_On_Play) ResetCanvas();
  drawingSound = core::SoundManager::GetAudioKey(drawingSound, "chalk writing sound_1Sec");
  dusterSound = core::SoundManager::GetAudioKey(dusterSound, "duster sound01sec");
}

Ref<core::IObject> Drawable::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (!IsSelected()) Drawing(worldPoint);
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

Ref<core::IObject> Drawable::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  if (pointerId == draggingPointerId) Drawing(worldPoint);
  return IOSimple::OnPointerDrag(worldPoint, pointerId);
}

Ref<core::IObject> Drawable::OnPointerUp(Vec2 worldPoint, int pointerId) {
  previous_drag_position = kNoStroke;
  return IOSimple::OnPointerUp(worldPoint, pointerId);
}

void Drawable::Drawing(Vec2 worldPoint) {
  const Rect board = Bounds();
  if (!glm::all(glm::greaterThan(worldPoint, board.min) && glm::lessThan(worldPoint, board.max))) {
    iSystem->Audio->Stop();
    previous_drag_position = kNoStroke;
    return;
  }
  LogDebug("painting##############");
  current_brush(worldPoint);
  if (!iSystem->Audio->IsPlaying()) PlaySound(IsErasing() ? dusterSound : drawingSound);
}

void Drawable::SetPenBrush() {
  current_brush = [this](Vec2 worldPoint) { PenBrush(worldPoint); };
}

void Drawable::PenBrush(Vec2 worldPoint) {
  const Vec2 pixel = WorldToPixelCoordinates(worldPoint);
  // A new stroke starts and ends at the same pixel, which gives a single stamp.
  ColourBetween(previous_drag_position == kNoStroke ? pixel : previous_drag_position, pixel);
  previous_drag_position = pixel;
}

Vec2 Drawable::WorldToPixelCoordinates(Vec2 worldPoint) const {
  // A point halfway across a picture 200 pixels wide has a share of 0.5 and lands on pixel 100.
  const Vec2 share = (Vec2(GetNode().ToLocal(Vec3(worldPoint, 0))) - pictureBounds.min) / pictureBounds.Size();
  return glm::roundEven(share * Vec2(drawable_texture.Width(), drawable_texture.Height()));
}

/// Stamps one pixel apart.
void Drawable::ColourBetween(Vec2 start, Vec2 end) {
  const float length = glm::distance(start, end);
  MarkPixelsToColour(start);
  // From 10,10 to 12,13 the length is about 3.6, so three steps follow the first stamp and the
  // last falls about 0.6 short of the end. Equal ends skip the loop, which keeps a zero length
  // from being divided by.
  for (int step = 1; step <= static_cast<int>(length); ++step) {
    MarkPixelsToColour(start + (end - start) * static_cast<float>(step) / length);
  }
}

void Drawable::MarkPixelsToColour(Vec2 center) {
  const Reach reach = IsErasing() ? EraserReach(Pen_Width) : PenReach(Pen_Width);
  // The middle pixel adds one each way: at width 3 a pen stamp is 7 by 7, and an eraser stamp is 7
  // + 1 + 5 = 13 wide and 18 + 1 + 13 = 32 high.
  drawable_texture.Fill(static_cast<int>(center.x) - reach.left, static_cast<int>(center.y) - reach.below,
                        reach.left + 1 + reach.right, reach.below + 1 + reach.above, Pen_Colour);
}

}  // namespace lumo::library
