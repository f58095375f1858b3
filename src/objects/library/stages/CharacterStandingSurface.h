#pragma once

#include <string>
#include <vector>

#include "engine/system/Event.h"
#include "shell/TapOnlyObject.h"

namespace lumo::characters {
class CharacterBehaviour;
}  // namespace lumo::characters

namespace lumo::library {

/// A stage for one, on which a character and the stage's own figure make the same move.
class CharacterStandingSurface : public core::IObject {
  LUMO_COMPONENT(CharacterStandingSurface, IObject, standPosition, skeletonAnimator, animationName)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  Event<characters::CharacterBehaviour&> OnCharacterPlaced;
  Event<characters::CharacterBehaviour&> OncharacterRemoved;

 private:
  void OnStandPositionReached();
  Routine PlayAnimation();
  void PlayOnBoth(std::string_view state) const;

  Vec3 standPosition{0};
  Ref<Animator> skeletonAnimator;
  std::vector<std::string> animationName;  // states that the figure and all characters have
  Ref<characters::CharacterBehaviour> character;
  RoutineHandle performance;
};

/// A button that has a stage's figure and its guest make one particular move.
class OnTapCharacterAnimation : public shell::TapOnlyObject {
  LUMO_COMPONENT(OnTapCharacterAnimation, TapOnlyObject, standingSurface, animationNameToPlay, skeletonAnimator)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  /// A part of its stage, which keeps it; alone it is nothing a room holds.
  core::SavedBy Keeper() const override { return core::SavedBy::Nobody; }

 private:
  bool PlayOnBoth(std::string_view state) const;

  Ref<CharacterStandingSurface> standingSurface;
  std::string animationNameToPlay;
  Ref<Animator> skeletonAnimator;
  Ref<characters::CharacterBehaviour> character;
};

}  // namespace lumo::library
