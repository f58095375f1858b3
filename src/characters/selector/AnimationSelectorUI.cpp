/*
 * Fills a window with picture buttons from the table and starts the picked animation on the
 * character it was opened for. Init registers the window as the current instance, ties each
 * category button to its index and ends hidden. ShowDialog stores the character and places the
 * window, and a later click on a picture acts on that stored character. Changing the category
 * rebuilds the buttons but leaves the character alone.
 */
#include "characters/selector/AnimationSelectorUI.h"

#include "characters/CharacterBehaviour.h"
#include "characters/CharacterState.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"
#include "engine/system/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/AnalyticsManager.h"
#include "shell/screens/ScreenManager.h"

namespace lumo::characters {
namespace {

constexpr Color kUnselectedColor = Color::FromBytes(144, 144, 144);
constexpr float kGapInWidths = 0.25F;

}  // namespace

LUMO_DEFINE(AnimationSelectorUI);

void AnimationSelectorUI::Init(AnimationSelector& table) {
  InstanceOf<AnimationSelectorUI>() = this;
  selector = table;
  // The lists are copied, so later changes to the table do not reach this window. Expressions
  // stand first because index 0 is the category chosen at the start.
  categories = {{btnExpression, table.expressionAnimations}, {btnDance, table.danceAnimations},
                {btnExercise, table.exerciseAnimations},     {btnFight, table.fightAnimations},
                {btnMusical, table.musicalAnimations},       {btnSuperHero, table.superHeroAnimations}};
  for (std::size_t i = 0; i < categories.size(); ++i) {
    categories[i].button->clicked.Add(this, [this, i] { CategoryToggled(i); });
  }
  CategoryToggled(0);
  EnableCanvas(false);
}

void AnimationSelectorUI::ShowDialog(CharacterBehaviour& tapped) {
  character = tapped;
  const Vec3 camera = tapped.iSystem->cameraPosition;
  const Vec3 place = tapped.Position();
  // A character at x 2 with the camera at x 5 gets side 1. A canvas 4 wide then goes to 2 + 0.75 *
  // 4 = 5. Straight below the camera the left side is taken.
  const float side = place.x < camera.x ? 1 : -1;
  const Vec2 size = canvas->size;

  // Without a parent, a local scale of 1 is also the world scale, so the canvas size can be used
  // as a distance in the room.
  GetNode().SetParent(nullptr);
  GetNode().SetLocalScale(Vec3(1));
  GetNode().SetPosition({place.x + side * (kGapInWidths + 0.5F) * size.x, camera.y + size.y / 2, place.z});
  EnableCanvas(true);
}

bool AnimationSelectorUI::IsVisible() const { return canvas->GetNode().IsActiveSelf(); }

void AnimationSelectorUI::EnableCanvas(bool status) const { canvas->GetNode().SetActive(status); }

void AnimationSelectorUI::CategoryToggled(std::size_t selected) {
  for (std::size_t i = 0; i < categories.size(); ++i) {
    categories[i].button->Get<Image>()->color = i == selected ? kWhite : kUnselectedColor;
  }
  for (const Ref<Node>& old : content->Children()) {
    old->SetActive(false);
    old->Destroy();
  }
  for (const AnimationInfo& item : categories[selected].animations) {
    Button& button = selector->buttonTemplate.Instantiate({.parent = content});
    button.GetNode().SetName(item.clip);
    button.GetNode().GetAllInChildren<Image>(Search::All).at(1)->sprite = item.thumbnail;
    // The item is captured by value, so the button does not depend on the list it was built from.
    button.clicked.Add(this, [this, item] { OnAnimationSelected(item); });
  }
}

void AnimationSelectorUI::OnAnimationSelected(const AnimationInfo& item) const {
  if (item.clip.empty()) return;
  // Checked again at the click, because the character may have been seated or put away since the
  // window opened. In that case the window closes and nothing is played.
  const bool standsFree = character && character->IsActiveAndEnabled() && !character->inPalette && !character->parent;
  if (!standsFree) return EnableCanvas(false);

  // The table's "a.b" becomes the animator's state "a_b", and the same name is reported.
  const std::string name = ReplaceAll(item.clip, ".", "_");
  character->CurrentState()->SetAnimation(name);
  shell::ScreenManager::SetScreen(nullptr);
  platform::AnalyticsManager::Builder("Animation_selected").Add("animation_name", name).Send();
}

}  // namespace lumo::characters
