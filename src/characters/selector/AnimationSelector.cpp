/*
 * Forwards static calls to the one window that AnimationSelectorUI::Instance answers, so callers
 * need to hold neither window nor table. Init has to run first, since it makes that window and
 * hands it this table. Before that, showing answers false and hiding or puffing has no effect.
 */
#include "characters/selector/AnimationSelector.h"

#include "characters/selector/AnimationSelectorUI.h"
#include "engine/scene/Define.h"
#include "engine/ui/Button.h"

namespace lumo::characters {
namespace {

constexpr float kPoofTime = 1;  // seconds

}  // namespace

LUMO_DEFINE(AnimationSelector);

void AnimationSelector::Init(Node& parent) const {
  animationSelectorUI.Instantiate({.parent = parent}).Init(*Get<AnimationSelector>());
}

bool AnimationSelector::ShowSelectorWindow(CharacterBehaviour& character) {
  const Ref<AnimationSelectorUI> window = AnimationSelectorUI::Instance();
  if (window) window->ShowDialog(character);
  return static_cast<bool>(window);
}

void AnimationSelector::HideUI() {
  // IsVisible has already checked that a window exists, so the instance can be used directly.
  if (IsVisible()) AnimationSelectorUI::Instance()->EnableCanvas(false);
}

bool AnimationSelector::IsVisible() {
  const Ref<AnimationSelectorUI> window = AnimationSelectorUI::Instance();
  return window && window->IsVisible();
}

void AnimationSelector::PlayPoofEffect(Vec3 position) {
  const Ref<AnimationSelectorUI> window = AnimationSelectorUI::Instance();
  if (!window || !window->selector->poofEffect) return;
  window->selector->poofEffect.Instantiate({.position = position}).Destroy(kPoofTime);
}

}  // namespace lumo::characters
