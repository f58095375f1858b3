/*
 * Keeps a vessel's liquid as the colour of its filler sprite, with kClear for empty. FillLiquid
 * starts a coroutine that blends the colour towards the source's, and its handle both blocks a
 * second fill and lets Drain cut the first one short.
 */
#include "objects/library/liquids/IOLiquidCarrier.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::library {
namespace {

constexpr int kFillFrames = 4 * kFramesPerSecond;

}  // namespace

LUMO_DEFINE(IOLiquidCarrier);

void IOLiquidCarrier::Init() {
  IOSimple::Init();
  if (const Ref<Node> liquid = GetNode().FindDeep("filler")) filler = liquid->Get<SpriteRenderer>();
  Drain();
}

void IOLiquidCarrier::FillLiquid(const Ref<ILiquidFiller>& liquidFiller, float waitTime) {
  if (liquidFiller && filler && !filling) filling = Start(TakeColor(liquidFiller, waitTime));
}

bool IOLiquidCarrier::HasLiquid() const { return filler && filler->color != kClear; }

void IOLiquidCarrier::Drain() {
  filling.Stop();
  if (filler) filler->color = kClear;
}

Routine IOLiquidCarrier::TakeColor(Ref<ILiquidFiller> source, float waitTime) {
  if (waitTime > 0) co_await Seconds(waitTime);
  // Remembers the last real colour, so that the blend goes on when the source turns clear midway.
  Color poured = kClear;
  for (int frame = 0; source && frame < kFillFrames; ++frame) {
    // A ladle is empty as soon as it has poured.
    if (source->GetLiquidColor() != kClear) poured = source->GetLiquidColor();
    // Blends from the colour reached so far with a weight that grows by the frame, starting at 0,
    // so the change begins gently.
    filler->color = Lerp(filler->color, poured, static_cast<float>(frame) * kFrameTime);
    co_await NextFrame();
  }
}

}  // namespace lumo::library
