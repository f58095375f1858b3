#include "objects/library/paint/IOColourChange.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/paint/SavedShare.h"

namespace lumo::library {

namespace {

constexpr float kChangeTime = 5;  // seconds

}  // namespace

LUMO_DEFINE(IOColourChange);

void IOColourChange::Init() {
  isStatic = true;
  id = core::ID::COLORABLE;
  ResetColour();
}

void IOColourChange::ResetColour() {
  cl = sp->color;
  incTime = 0;
}

Routine IOColourChange::ColourChange(Color clr) {
  while (incTime < 1) {
    sp->color = Lerp(cl, clr, incTime);
    incTime += kFrameTime / kChangeTime;
    co_await NextFrame();
  }
  sp->color = clr;
}

Json IOColourChange::ToJSON() {
  const Color color = sp->color;
  return IObject::ToJSON()
      .Set("R", fmt::format("{}", color.r))
      .Set("G", fmt::format("{}", color.g))
      .Set("B", fmt::format("{}", color.b));
}

void IOColourChange::FromJSON(const Json& record) {
  Color& color = sp->color;
  color = {ReadShare(record["R"], color.r), ReadShare(record["G"], color.g), ReadShare(record["B"], color.b), color.a};
}

}  // namespace lumo::library
