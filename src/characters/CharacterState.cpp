/*
 * Carries out a character's postures: which animation plays, which shape takes touches and what a
 * tap does. One class serves them all and branches on the state's name, with a subclass that gives
 * sleepers a lying touch shape. A special animation can run on top of standing and hides the
 * active hands until it ends. Saving records the posture with its seat or bed, and loading finds
 * that furniture again and repeats the drop, so the normal interaction restores the rest.
 */
#include "characters/CharacterState.h"

#include "characters/CharacterBehaviour.h"
#include "characters/parts/CharacterHand.h"
#include "characters/selector/AnimationSelector.h"
#include "core/entities/IEBed.h"
#include "core/surfaces/LetFall.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "engine/system/Settings.h"
#include "objects/library/seats/IOChair.h"
#include "platform/AnalyticsManager.h"

namespace lumo::characters {
namespace {

constexpr Vec2 kLyingSize{3.85F, 1.4F};
constexpr Vec2 kLyingOffset{0.75F, 0};
constexpr std::string_view kTimesOpenedKey = "CharacterAnimationWindowOpened";

}  // namespace

LUMO_DEFINE(CharacterState);
LUMO_DEFINE(CharacterStateSleep);

void CharacterState::OnInit(const Ref<core::IObject>& owner) {
  character = owner.As<CharacterBehaviour>();
  // May stay null; the character's main collider then serves as the touch shape.
  if (!touchCollider) touchCollider = Get<Collider>();
}

void CharacterState::OnEnter(const Ref<IState>& /*prevState*/) {
  SetSpecial(false);
  // Copies the shape on entry, so touches fit the new posture instead of the one just left.
  character->TouchCollider().CopyFrom(touchCollider ? *touchCollider : character->MainCollider());
  Animator& animator = *character->animator;
  if (Name() == STAND) animator.SetTrigger(Random().Range(0, 2) == 1 ? "idle2" : "idle");
  if (Name() == SIT) animator.SetTrigger("sit");
  // Relies on currentBed being set already, which StateForBed sees to.
  if (Name() == SLEEP) animator.SetTrigger(SleepOrientation());
}

// Whoever is put to bed in the middle of a dance must get the use of their hands back.
void CharacterState::OnExit(const Ref<IState>& /*nextState*/) { SetSpecial(false); }

void CharacterState::OnReset() {
  SetSpecial(false);
  if (Name() == STAND) character->animator->Play("Idle");
}

void CharacterState::SetAnimation(const std::string& animationName) {
  Animator& animator = *character->animator;
  if (!animator.HasState(animationName)) return;  // the name may come from a file, and not every rig has every move
  // Both idle moves count as ordinary: they keep the hands shown and clear the remembered name, so
  // nothing is saved for them.
  const bool special = animationName != "Idle" && animationName != "idle_2";
  SetSpecial(special);
  specialAnimationName = special ? animationName : "";
  // A trigger set on entry may still be waiting, and would pull the animator back to idle out of
  // the move started below.
  animator.ResetTrigger("idle");
  animator.ResetTrigger("idle2");
  animator.Play(animationName);
}

void CharacterState::SetSpecial(bool special) {
  // The hands are touched only when the flag really changes, so entering, leaving and resetting
  // may all call this without harm.
  if (std::exchange(IsDoingSpecialAnimation, special) == special) return;
  for (const Ref<CharacterHand>& hand : character->Hands()) hand->SetActiveChild(!special);
}

void CharacterState::OnTap() {
  if (character->id == ID::NEW_BORN_BABY_CHARACTER) return;
  // An open selector is closed by a tap whatever the posture, so this comes before the tests for
  // opening one.
  if (AnimationSelector::IsVisible()) {
    AnimationSelector::HideUI();
    return;
  }
  // Dancing needs a free, standing character: one in the palette or held by a parent gets no
  // selector.
  if (character->inPalette || Name() != STAND || character->parent) return;
  // Opening can fail, and then the event is not sent and the count does not rise.
  if (!AnimationSelector::ShowSelectorWindow(*character)) return;

  platform::AnalyticsManager::Builder("Animation_selector_triggered")
      .Add("scene_id", character->iSystem->sceneId)
      .Add("character_id", character->templateGuid)
      .Send();
  auto& settings = Service<Settings>();
  settings.SetInt(kTimesOpenedKey, settings.GetInt(kTimesOpenedKey) + 1);
}

std::string CharacterState::SleepOrientation() const {
  return character->currentBed && character->currentBed->rightOriented ? "sleep-right" : "sleep-left";
}

Json CharacterState::ToJSON() {
  Json record = IState::ToJSON();
  if (Name() == STAND && !specialAnimationName.empty()) record.Set("animation", specialAnimationName);
  if (Name() == SIT && character->parent) record.Set("chair", character->parent->GetTemplateGuidForStaticObject());
  if (Name() == SLEEP && character->currentBed) {
    record.Set("bed", character->currentBed->GetTemplateGuidForStaticObject());
    // Written for the record; FromJSON does not read it, since the bed gives the side again when
    // the character is put back.
    record.Set("orientation", SleepOrientation());
  }
  return record;
}

void CharacterState::FromJSON(const Json& record) {
  const std::string posture = record["name"].AsString();
  if (posture == STAND) SetAnimation(record["animation"].AsString());
  // The record's name decides the way back, not the state that is current now.
  if (posture == SIT) ReturnTo(record["chair"].AsString());
  if (posture == SLEEP) ReturnTo(record["bed"].AsString());
}

// The GUID is empty for furniture that is a fixed part of the room; lying under the character then has to do.
void CharacterState::ReturnTo(const std::string& restingPlaceGuid) const {
  const auto settlesOn = [&](core::IEntity& entity) {
    if (!entity.As<library::IOChair>() && !entity.As<core::IEBed>()) return false;
    if (entity.GetTemplateGuidForStaticObject() != restingPlaceGuid) return false;
    character->SimulateInteractionWith(entity);
    // The drop may be refused, so success is judged by whether the character now has a parent; if
    // not, the search goes on.
    return static_cast<bool>(character->parent);
  };
  for (const Ref<core::IEntity>& entity : character->GetCastedInteractors()) {
    if (settlesOn(*entity)) return;
  }
  // A seat or bed behind a closed door or curtain takes no touches, and so is not found above; it still holds whoever
  // was left on it.
  const Rect body = character->MainCollider().ShapeBounds();
  for (const Ref<core::IEntity>& entity : character->iSystem->GetNode().GetAllInChildren<core::IEntity>()) {
    const Collider& shut = entity->MainCollider();
    // Enabled colliders are skipped, which leaves the shut ones that overlap the body.
    if (shut.IsEnabled() || !shut.ShapeBounds().Overlaps(body)) continue;
    if (settlesOn(*entity)) return;
  }
  // With no matching seat or bed left to try, the character drops instead of hanging in the air.
  core::LetFall(*character);
}

void CharacterStateSleep::OnInit(const Ref<core::IObject>& owner) {
  CharacterState::OnInit(owner);
  // The base class has just looked for a collider on the node, so one is added only where none was
  // found.
  if (touchCollider) return;  // drawn to fit this body
  touchCollider = GetNode().Add<Collider>();
  touchCollider->SetSize(kLyingSize);
  touchCollider->SetOffset(kLyingOffset);
}

}  // namespace lumo::characters
