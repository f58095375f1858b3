#include "objects/library/cleaning/DirtySpot.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::library {

namespace {

constexpr float kFadeTime = 5;     // seconds
constexpr float kFaintest = 0.1F;  // what is fainter goes at once
constexpr float kClean = 0.001F;

}  // namespace

LUMO_DEFINE(DirtySpot);

void DirtySpot::Init() {
  isStatic = true;
  id = core::ID::STAIN;
  sp = Get<SpriteRenderer>();
}

Routine DirtySpot::FadeOut() {
  while (dirtAlpha > kClean) {
    sp->color.a = sp->color.a > kFaintest ? dirtAlpha : 0;
    dirtAlpha -= kFrameTime / kFadeTime;
    co_await NextFrame();
  }
  sp->color.a = 0;
}

bool DirtySpot::IsClean() const { return sp->color.a == 0; }

// A spot rubbed past its faintest shows nothing, and is saved so.
void DirtySpot::OnSaving() { dirtAlpha = sp->color.a; }

void DirtySpot::OnRestored() { sp->color.a = dirtAlpha; }

}  // namespace lumo::library
