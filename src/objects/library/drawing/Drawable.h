#pragma once

#include <functional>
#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/render/Texture.h"

namespace lumo::library {

class DrawingSettings;

enum class colors { RED, BLUE, GREEN, WHITE, YELLOW, ORANGE };
LUMO_ENUM(colors, RED, BLUE, GREEN, WHITE, YELLOW, ORANGE)

/// A board whose picture a finger draws on. The drawing lasts for one visit.
class Drawable : public core::IOSimple {
  LUMO_COMPONENT(Drawable, IOSimple, Pen_Colour, Pen_Width, drawingSound, dusterSound, drawingSetting,
                 Reset_Canvas_On_Play, Reset_Colour, ResetCanvas)

 public:
  using Brush_Function = std::function<void(Vec2 worldPoint)>;

  static constexpr int kMarkerWidth = 3;

  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  /// Carries the stroke on to that point, or ends it if the point is off the board.
  void Drawing(Vec2 worldPoint);
  void ResetCanvas() { drawable_texture.Fill(Reset_Colour); }
  void SetPenBrush();

  Vec2 WorldToPixelCoordinates(Vec2 worldPoint) const;

  Color Pen_Colour{1, 0, 0, 1};
  colors penColor = colors::RED;                     // of the marker chosen last
  int Pen_Width = kMarkerWidth;                      // pixels on each side of the pen's middle
  Color Reset_Colour = kWhite;                       // the clean board; a pen of this colour is an eraser
  std::vector<Ref<DrawingSettings>> drawingSetting;  // its markers
  Texture drawable_texture;
  Vec2 previous_drag_position{0};  // pixels; 0,0 between strokes

 private:
  bool IsErasing() const { return Pen_Colour == Reset_Colour; }
  void PenBrush(Vec2 worldPoint);
  void ColourBetween(Vec2 start, Vec2 end);
  void MarkPixelsToColour(Vec2 center);

  Sound drawingSound;
  Sound dusterSound;
  bool Reset_Canvas_On_Play = true;
  Brush_Function current_brush;
  Rect pictureBounds;  // in the board's own space
};

}  // namespace lumo::library
