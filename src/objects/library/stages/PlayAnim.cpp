/*
 * Draws a random clip from the character catalogue once the scene has loaded, and plays it on each
 * tap. A draw is checked against the clips of the other figures below the hub's node and against
 * the clip saved at the last visit, and is replaced when it fails. Saving copies animClip to
 * prevClip, which gives the next visit its comparison.
 */
#include "objects/library/stages/PlayAnim.h"

#include <array>

#include "characters/selector/AnimationSelector.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "palette/CharacterPalette.h"
#include "shell/SceneBuilder.h"

namespace lumo::library {

using characters::AnimationSelector;

namespace {

constexpr int kMostDraws = 50;
constexpr std::array kCategories{&AnimationSelector::danceAnimations, &AnimationSelector::exerciseAnimations,
                                 &AnimationSelector::superHeroAnimations, &AnimationSelector::musicalAnimations,
                                 &AnimationSelector::fightAnimations};

// "Hip.Hop" becomes "Hip_Hop" for the animator alone: animClip keeps the dot, so that CheckClip
// compares the catalogue's own spelling.
std::string ReplaceDotIfAny(std::string name) {
  std::ranges::replace(name, '.', '_');
  return name;
}

}  // namespace

LUMO_DEFINE(PlayAnim);

Routine PlayAnim::GetAnimClip() {
  co_await WaitWhile(shell::SceneBuilder::IsSceneLoading);
  const Ref<palette::CharacterPalette> drawer = palette::CharacterPalette::Of(iSystem);
  if (!drawer || !drawer->animationSelector) co_return;
  // The cap ends the search when no free clip turns up; the clip drawn last is then kept although
  // it failed the check.
  for (int draws = 0; draws < kMostDraws; ++draws) {
    DrawClip(*drawer->animationSelector);
    if (CheckClip()) break;
  }
}

void PlayAnim::DrawClip(const AnimationSelector& catalogue) {
  const std::vector<characters::AnimationInfo>& category = catalogue.*Random().Pick(kCategories);
  const int count = static_cast<int>(category.size());
  // Entry 0 is passed over, so a category of one has nothing to give. Returning leaves animClip as
  // an earlier draw set it, and CheckClip judges it again.
  if (count < 2) return;
  const characters::AnimationInfo& animInfo = category[Random().Range(1, count)];  // never the first
  if (animInfo.clip == "Idle") return;                                             // the way to stand still
  animClip = animInfo.clip;
  if (thumbNail) thumbNail->sprite = animInfo.thumbnail;
}

bool PlayAnim::CheckClip() const {
  const auto objects = [this](const Ref<PlayAnim>& other) {
    return other != this && (other->animClip == animClip || prevClip == animClip);
  };
  return !animClip.empty() && std::ranges::none_of(iSystem->GetNode().GetAllInChildren<PlayAnim>(), objects);
}

bool PlayAnim::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (character && !animClip.empty()) character->Play(ReplaceDotIfAny(animClip));
  return true;
}

}  // namespace lumo::library
