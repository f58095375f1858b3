/*
 * Drives the blur shader with an amount kept from -2 to 2.
 */
#include "objects/library/photos/Blur.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::library {

namespace {

constexpr float kMostBlur = 2;

}  // namespace

LUMO_DEFINE(Blur);

void Blur::StartGame() {
  const int tenths = Random().Range(-20, 20);
  // Truncation cuts towards zero: 15 tenths give 1, -19 give -1, and -9 to 9 give 0.
  SetAmount(std::trunc(static_cast<float>(tenths) / 10));
}

void Blur::SetAmount(float amount) {
  amt = std::clamp(amount, -kMostBlur, kMostBlur);
  Get<Renderer>()->material = {.shader = Shader::Blur, .blur = amt};
}

}  // namespace lumo::library
