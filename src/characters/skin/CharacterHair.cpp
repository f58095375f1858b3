/*
 * Blends hair colour in small timed steps, either towards one chosen colour or round a list of
 * them. For a single colour, SelectHairColor sets the target and Change does the steps. Its
 * counter is a member, so an interrupted blend can go on later. Set_Character must come first, as
 * the hair is reached through the character's skin data.
 */
#include "characters/skin/CharacterHair.h"

#include "characters/CharacterBehaviour.h"
#include "engine/scene/Define.h"

namespace lumo::characters {
namespace {

constexpr int kBlendSteps = 18;
constexpr float kBlendPerStep = 0.05F;
constexpr float kStepTime = 0.1F;  // seconds
constexpr float kHoldTime = 1;     // seconds

Color Blend(Color from, Color to, int step) { return Lerp(from, to, static_cast<float>(step) * kBlendPerStep); }

}  // namespace

LUMO_DEFINE(CharacterHair);

HairHandler& CharacterHair::Hair() const { return character->skinData.hairHandler; }

void CharacterHair::Set_Character(CharacterBehaviour& owner) {
  character = owner;
  SetISystem(owner.iSystem);
  lastHairColor = Hair().GetHairColor();
}

void CharacterHair::SelectHairColor(Color color) {
  // std::exchange answers the former target, so only a different colour sets the counter back to
  // 0.
  if (std::exchange(targetHairColor, color) != color) blendStep = 0;
  lastHairColor = Hair().GetHairColor();
}

void CharacterHair::SetHairStyle(const HairStyle& hairStyle) {
  colorChangeRoutine.Stop();
  Hair().Apply(hairStyle);
}

Routine CharacterHair::Change() {
  while (blendStep < kBlendSteps) {
    Hair().SetHairColor(Blend(lastHairColor, targetHairColor, blendStep++));
    co_await Seconds(kStepTime);
  }
  // The last step, 17, reaches only 17 * 0.05 = 0.85, so this line completes the change.
  Hair().SetHairColor(targetHairColor);
}

Routine CharacterHair::ChangeColor(std::vector<Color> colors) {
  Color last = Hair().GetHairColor();
  co_await Seconds(kStepTime);
  // Three colours give the indices 0, 1, 2, 0 and so on. An empty list would make at() throw.
  for (std::size_t index = 0;; index = (index + 1) % colors.size()) {
    const Color next = colors.at(index);
    for (int step = 0; step < kBlendSteps; ++step) {
      Hair().SetHairColor(Blend(last, next, step));
      co_await Seconds(kStepTime);
    }
    last = next;
    co_await Seconds(kHoldTime);
  }
}

}  // namespace lumo::characters
