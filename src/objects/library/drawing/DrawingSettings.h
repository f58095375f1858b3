#pragma once

#include "objects/library/drawing/Drawable.h"

namespace lumo::library {

/// A marker beside a board. A tap gives the board's pen its colour, and the chosen marker stands raised.
class DrawingSettings : public core::IOSimple {
  LUMO_COMPONENT(DrawingSettings, IOSimple, drawables, marker_color, tapSound, SetTransparency)

 public:
  void Init() override;
  bool OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) override { return SetMarkerColour(marker_color); }

  bool SetMarkerColour(colors new_color);

  /// Goes to its raised place if it is the chosen one, else to its resting place.
  void Deselect();

  /// Lasts until the next marker is chosen.
  void SetTransparency(float amount) { drawables->Pen_Colour.a = amount; }

 private:
  Ref<Drawable> drawables;  // by default the first under this one's parent
  colors marker_color = colors::RED;
  Sound tapSound;
  Vec3 startPos{0};
};

}  // namespace lumo::library
