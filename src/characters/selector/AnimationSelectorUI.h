#pragma once

#include <vector>

#include "characters/selector/AnimationSelector.h"

namespace lumo {
class Canvas;
}

namespace lumo::characters {

/// The window beside a tapped character: six categories, and a picture button for each animation of the chosen one.
class AnimationSelectorUI : public Component {
  LUMO_COMPONENT(AnimationSelectorUI, Component, content, canvas, btnDance, btnExercise, btnExpression, btnFight,
                 btnMusical, btnSuperHero)

 public:
  /// The latest window, or none.
  static Ref<AnimationSelectorUI> Instance() { return InstanceOf<AnimationSelectorUI>(); }

  void Init(AnimationSelector& table);

  /// Opens with the category last chosen, on the side of the character that has more room.
  void ShowDialog(CharacterBehaviour& tapped);

  bool IsVisible() const;
  void EnableCanvas(bool status) const;

  Ref<AnimationSelector> selector;

 private:
  struct Category {
    Ref<Button> button;
    std::vector<AnimationInfo> animations;
  };

  void CategoryToggled(std::size_t selected);
  void OnAnimationSelected(const AnimationInfo& item) const;

  Ref<Node> content;
  Ref<Canvas> canvas;  // its object is active while the window shows
  Ref<Button> btnDance, btnExercise, btnExpression, btnFight, btnMusical, btnSuperHero;

  std::vector<Category> categories;
  Ref<CharacterBehaviour> character;
};

}  // namespace lumo::characters
