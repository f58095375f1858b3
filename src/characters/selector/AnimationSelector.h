#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace lumo {
class Button;
}

namespace lumo::characters {

class AnimationSelectorUI;
class CharacterBehaviour;

/// One special animation on offer.
struct AnimationInfo {
  LUMO_RECORD(AnimationInfo, clip, thumbnail)

  std::string clip;  // a state of the characters' animator, with "." for any "_"
  Sprite thumbnail;
};

/// The table of special animations. The static functions work on the room's window, and do nothing without one.
class AnimationSelector : public Component {
  LUMO_COMPONENT(AnimationSelector, Component, danceAnimations, exerciseAnimations, expressionAnimations,
                 fightAnimations, musicalAnimations, superHeroAnimations, animationSelectorUI, buttonTemplate,
                 poofEffect)

 public:
  /// Makes the room's window, hidden.
  void Init(Node& parent) const;

  /// Opens the window beside the character. False when there is no window.
  static bool ShowSelectorWindow(CharacterBehaviour& character);
  static void HideUI();
  static bool IsVisible();

  /// The puff in which a hand puts its things away for an animation.
  static void PlayPoofEffect(Vec3 position);

  std::vector<AnimationInfo> danceAnimations, exerciseAnimations, expressionAnimations, fightAnimations,
      musicalAnimations, superHeroAnimations;
  Template<AnimationSelectorUI> animationSelectorUI;
  Template<Button> buttonTemplate;  // its second image shows the thumbnail
  Template<> poofEffect;
};

}  // namespace lumo::characters
