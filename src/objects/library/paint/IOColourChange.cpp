/*
 * Fades a sprite from its present colour to a new one, and carries the result through saving and
 * restoring.
 */
#include "objects/library/paint/IOColourChange.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::library {

namespace {

constexpr float kChangeTime = 5;  // seconds

}  // namespace

LUMO_DEFINE(IOColourChange);

void IOColourChange::Init() {
  isStatic = true;
  id = core::ID::COLORABLE;
  painted = sp->color;
  ResetColour();
}

void IOColourChange::ResetColour() {
  cl = sp->color;
  incTime = 0;
}

Routine IOColourChange::ColourChange(Color clr) {
  while (incTime < 1) {
    sp->color = Lerp(cl, clr, incTime);
    // After 2.5 of the 5 seconds this is about 0.5, halfway between the colours.
    incTime += kFrameTime / kChangeTime;
    co_await NextFrame();
  }
  // The loop ends without drawing the full share, so the exact colour is set here.
  sp->color = clr;
}

void IOColourChange::OnSaving() { painted = sp->color; }

void IOColourChange::OnRestored() {
  sp->color = painted;
  ResetColour();
}

}  // namespace lumo::library
