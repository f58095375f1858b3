/*
 * Paints sprites in random colours over a face, on one fixed layer and on layers created as
 * needed. The created ones are children of this object, show only inside the mask and are kept in
 * a list so that the newest can be repainted. The mask takes its shape from the face once, at the
 * start.
 */
#include "characters/skin/FaceTattooHandler.h"

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::characters {
namespace {

constexpr int kLayerSortingOrder = 5;

Color FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float phase) {
    // Hue 0 gives pure values 1, 0, 0 for red, green and blue. At saturation 0.4 and value 1 that
    // becomes 1, 0.6, 0.6.
    const float pure = Clamp01(std::abs(Repeat(hue + phase, 1) * 6 - 3) - 1);
    return value * Lerp(1, pure, saturation);
  };
  return {channel(0), channel(2.0F / 3), channel(1.0F / 3), 1};
}

}  // namespace

LUMO_DEFINE(FaceTattooHandler);

void FaceTattooHandler::OnStart() {
  if (spriteMask && faceRenderer) spriteMask->sprite = faceRenderer->sprite;
}

void FaceTattooHandler::AddNewTattoo(const Sprite& sprite) {
  auto& layer = Node::Create("Tattoo", GetNode()).Add<SpriteRenderer>();
  layer.maskInteraction = MaskInteraction::VisibleInsideMask;
  layer.sortingOrder = kLayerSortingOrder;
  tattooRenderers.emplace_back(layer);
  ApplyRandomTattoo(layer, sprite);
}

void FaceTattooHandler::ModifyLastTatto(const Sprite& sprite) {
  if (tattooRenderers.empty()) {
    AddNewTattoo(sprite);
  } else {
    ApplyRandomTattoo(*tattooRenderers.back(), sprite);
  }
}

void FaceTattooHandler::ApplyTattoo(const Sprite& sprite) const { ApplyRandomTattoo(*tattooRenderer, sprite); }

void FaceTattooHandler::ClearAllTattoo() {
  // The fixed layer only loses its sprite and can be painted again, while the created ones are
  // destroyed. Their list is emptied too, so the next ModifyLastTatto starts a new layer.
  if (tattooRenderer) tattooRenderer->sprite = {};
  for (const Ref<SpriteRenderer>& layer : std::exchange(tattooRenderers, {})) layer->GetNode().Destroy();
}

Color FaceTattooHandler::GetRandomColor() {
  const float hue = Random().Value();
  // The lower limits on saturation and value keep the paint from coming out grey or nearly black.
  const float saturation = Random().Range(0.4F, 1.0F);
  return FromHsv(hue, saturation, Random().Range(0.6F, 1.0F));
}

void FaceTattooHandler::ApplyRandomTattoo(SpriteRenderer& layer, const Sprite& sprite) {
  layer.sprite = sprite;
  layer.color = GetRandomColor();
}

}  // namespace lumo::characters
