// How a CharacterBehaviour vanishes and comes back.

#include "characters/CharacterBehaviour.h"
#include "characters/parts/CharacterHand.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace lumo::characters {
namespace {

// Counts half blinks: 12 of them at 0.1 seconds last 1.2 seconds and show the character six times.
constexpr int kBlinks = 12;
constexpr float kBlinkTime = 0.1F;     // seconds
constexpr float kFadeInDelay = 0.5F;   // seconds
constexpr float kTabletDuration = 10;  // seconds
// Steps are taken one a frame, so the length of a fade depends on the frame rate.
constexpr int kFadeSteps = 10;

void SetAlpha(SpriteRenderer& renderer, float alpha) {
  // An empty glass has a liquid without any colour, which must not turn black.
  if (renderer.color == kClear && renderer.Name() == "filler") return;
  renderer.color.a = alpha;
}

void PlayOn(const Ref<core::IObject>& hat, std::string_view state) {
  // Without a hat, or with one that has no animator, this does nothing, so callers can pass the
  // result of VanishingHat unchecked.
  const Ref<Animator> animator = hat ? hat->GetNode().GetInChildren<Animator>() : nullptr;
  if (animator) animator->Play(state);
}

}  // namespace

// Both fades run on the hub, so that they also end well for a character that is put away meanwhile.
void CharacterBehaviour::InVisible() { iSystem->Restart(fadeRoutine, FadeOut()); }

void CharacterBehaviour::Visible() { iSystem->Restart(fadeRoutine, FadeIn()); }

Routine CharacterBehaviour::InvisibleToVisible() {
  InVisible();
  // The ten seconds run from the start of the fade-out, so the blinking and fading are part of
  // them.
  co_await Seconds(kTabletDuration);
  Visible();
}

Routine CharacterBehaviour::FadeOut() {
  // Held things stop taking touches before the first blink; otherwise an item could be grabbed
  // from a hand that is vanishing.
  SetHeldObjectsTouchable(false);
  for (int blink = 0; blink < kBlinks; ++blink) {
    // Even counts hide and odd ones show, so the last, 11, leaves the character visible and the
    // fade starts from full opacity.
    SetOpacity(static_cast<float>(blink % 2));
    co_await Seconds(kBlinkTime);
  }
  // Runs from 10 down to 0, which is eleven frames from 1.0 to 0.0. Here the hat and eyes are
  // spared, unlike in the blinks.
  for (int step = kFadeSteps; step >= 0; --step) {
    SetOpacity(static_cast<float>(step) / kFadeSteps, true);
    co_await NextFrame();
  }
  PlayOn(VanishingHat(), "anim1");
}

Routine CharacterBehaviour::FadeIn() {
  PlayOn(VanishingHat(), "anim0");
  // Touches come back before the delay, while the character is still faded.
  SetHeldObjectsTouchable(true);
  co_await Seconds(kFadeInDelay);
  co_await FadeUpTo(1);
}

Routine CharacterBehaviour::FadeUpTo(float alpha) {
  // Both ends are included: an alpha of 0.5 gives 0, 0.1 and so on to 0.5, in six frames. Values
  // above 1 are capped, and a negative one draws no step at all.
  for (int step = 0; static_cast<float>(step) / kFadeSteps <= std::min(alpha, 1.0F); ++step) {
    SetOpacity(static_cast<float>(step) / kFadeSteps);
    co_await NextFrame();
  }
}

void CharacterBehaviour::SetOpacity(float alpha, bool spareHatAndEyes) {
  opacity = alpha;
  // With no hat to spare, the eyes fade along with the rest.
  const Ref<IObject> hat = spareHatAndEyes ? VanishingHat() : nullptr;
  for (const Ref<SpriteRenderer>& renderer : GetNode().GetAllInChildren<SpriteRenderer>(Search::All)) {
    const bool isEye = renderer->Name() == "eyeball_anim" || renderer->Name() == "eyelid_anim";
    const bool isSpared = hat && (isEye || renderer->GetNode().IsWithin(hat->GetNode()));
    SetAlpha(*renderer, isSpared ? 1 : alpha);
  }
}

void CharacterBehaviour::Reveal(const IEntity& item) const {
  // The exact comparison holds because a full fade ends on 10 / 10, which is exactly 1.
  if (opacity == 1) return;
  for (const auto& renderer : item.GetNode().GetAllInChildren<SpriteRenderer>(Search::All)) SetAlpha(*renderer, 1);
}

void CharacterBehaviour::SetHeldObjectsTouchable(bool touchable) const {
  for (const Ref<CharacterHand>& hand : Hands()) {
    if (const Ref<IObject> held = hand->HeldOrHidden()) held->TouchCollider().SetEnabled(touchable);
  }
}

Ref<core::IObject> CharacterBehaviour::VanishingHat() const {
  const Ref<IObject> hat = wearablesData ? wearablesData->headWearHandler.current : nullptr;
  // Ordinary headwear gives null here and so fades with its wearer.
  return hat && hat->id == ID::HEAD_WEAR_SPECIAL ? hat : nullptr;
}

}  // namespace lumo::characters
