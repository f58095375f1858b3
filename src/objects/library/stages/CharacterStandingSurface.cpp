/*
 * The stage takes one character and eases it to the stand position. On arrival it raises
 * OnCharacterPlaced and, if it has any moves, plays a random one on the guest and the figure
 * together. OnTapCharacterAnimation learns from the stage's two events who the guest is, so its
 * button works only between arrival and departure.
 */
#include "objects/library/stages/CharacterStandingSurface.h"

#include "characters/CharacterBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::library {

namespace ID = core::ID;
using characters::CharacterBehaviour;

namespace {

constexpr float kArrivalStep = 0.05F;  // of the way, each frame
constexpr float kMoveTime = 2;         // seconds
constexpr std::string_view kIdle = "Idle";

}  // namespace

LUMO_DEFINE(CharacterStandingSurface);
LUMO_DEFINE(OnTapCharacterAnimation);

void CharacterStandingSurface::Init() {
  id = ID::GROUND;
  onReleaseFilter.AddInteractors({ID::CHARACTER});
}

bool CharacterStandingSurface::OnHandleInteractee(IObject& interactee) {
  if (interactee.id != ID::CHARACTER || character) return false;
  interactee.SetParent(this);
  // Set before the move begins, so a second character is refused while the first is still on its
  // way.
  character = interactee.As<CharacterBehaviour>();

  auto arrival = core::LerpFunction::GetLerpFunction(Ease::outCubic, kArrivalStep);
  arrival.OnFinish = [stage = Ref(this)](IObject&) { stage->OnStandPositionReached(); };
  interactee.MoveToLocal(WithY(standPosition, interactee.PositionAfterSettingBottom(standPosition.y).y), arrival);
  return true;
}

void CharacterStandingSurface::OnStandPositionReached() {
  // The guest may have been taken off again before its move finished.
  if (!character) return;
  OnCharacterPlaced.Raise(*character);
  if (!animationName.empty()) Restart(performance, PlayAnimation());
}

Routine CharacterStandingSurface::PlayAnimation() {
  co_await NextFrame();
  PlayOnBoth(Random().Pick(animationName));
  co_await Seconds(kMoveTime);
  PlayOnBoth(kIdle);
}

void CharacterStandingSurface::PlayOnBoth(std::string_view state) const {
  skeletonAnimator->Play(state);
  if (character) character->animator->Play(state);
}

void CharacterStandingSurface::OnChildRemoved(IEntity& child) {
  if (character != &child) return;
  // Runs while character is still set, so the leaving guest returns to "Idle" along with the
  // figure.
  if (performance) PlayOnBoth(kIdle);
  performance.Stop();
  // The exchange empties character before the event is raised, so listeners already find the stage
  // free.
  OncharacterRemoved.Raise(*std::exchange(character, nullptr));
}

void OnTapCharacterAnimation::Init() {
  standingSurface->OnCharacterPlaced.Add(this, [this](CharacterBehaviour& guest) { character = guest; });
  standingSurface->OncharacterRemoved.Add(this, [this](CharacterBehaviour&) {
    // Has to come before the reference is cleared, because PlayOnBoth does nothing without a
    // guest.
    PlayOnBoth(kIdle);
    character = nullptr;
  });
}

bool OnTapCharacterAnimation::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) { return PlayOnBoth(animationNameToPlay); }

bool OnTapCharacterAnimation::PlayOnBoth(std::string_view state) const {
  if (!character || !skeletonAnimator) return false;
  skeletonAnimator->Play(state);
  character->animator->Play(state);
  return true;
}

}  // namespace lumo::library
