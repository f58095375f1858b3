/*
 * Makes a tapped marker the board's pen. Choosing one writes its ink, width and colour name into
 * the shared Drawable, then tells each marker in the board's list to move, so that the chosen one
 * rises and the others go back to the places noted in Init.
 */
#include "objects/library/drawing/DrawingSettings.h"

#include <array>

#include "core/sound/SoundManager.h"
#include "engine/scene/Define.h"

namespace lumo::library {

namespace {

constexpr float kRaisedBy = 0.5F;
constexpr float kRaiseStep = 3 * kFrameTime;

/// In the order of `colors`. The last one really writes in magenta.
constexpr std::array<Color, 6> kInks{
    {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 1, 1}, {1, 235 / 255.0F, 4 / 255.0F, 1}, {1, 0, 1, 1}}};

}  // namespace

LUMO_DEFINE(DrawingSettings);

void DrawingSettings::Init() {
  id = core::ID::DRAW_COLOR;
  startPos = LocalPosition();
  if (!drawables) drawables = GetNode().Parent()->GetInChildren<Drawable>();
  tapSound = core::SoundManager::GetAudioKey(tapSound, "number click sound");
}

bool DrawingSettings::SetMarkerColour(colors new_color) {
  drawables->Pen_Colour = kInks.at(static_cast<size_t>(new_color));
  drawables->Pen_Width = Drawable::kMarkerWidth;
  // Set before the loop, because Deselect compares against it to decide which marker stands
  // raised.
  drawables->penColor = marker_color;
  for (const Ref<DrawingSettings>& marker : drawables->drawingSetting) marker->Deselect();
  drawables->SetPenBrush();
  PlaySound(tapSound);
  return true;
}

void DrawingSettings::Deselect() {
  MoveToLocal(startPos + Vec3(0, marker_color == drawables->penColor ? kRaisedBy : 0, 0), {.step = kRaiseStep});
}

}  // namespace lumo::library
