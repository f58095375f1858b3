#include "characters/parts/CharacterHand.h"

#include "characters/CharacterBehaviour.h"
#include "characters/Contacts.h"
#include "characters/selector/AnimationSelector.h"
#include "core/entities/RestPoint.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "platform/AnalyticsManager.h"

namespace lumo::characters {
namespace {

constexpr float kGlideStep = 0.1F;
constexpr float kPoseBlendStep = 0.2F;

}  // namespace

LUMO_DEFINE(CharacterHand);

void CharacterHand::ReInitialize(CharacterBehaviour& owner) {
  CharacterPart::ReInitialize(owner);
  followHand = owner.animator->GetNode().FindDeep(isLeftHand ? "LFIST_Transform" : "RFIST_Transform");
  owner.animator->SetLayerWeight(AnimationLayer(), layerWeight);
}

int CharacterHand::AnimationLayer() const {
  return isLeftHand ? CharacterBehaviour::LEFT_HAND_ANIM_LAYER : CharacterBehaviour::RIGHT_HAND_ANIM_LAYER;
}

void CharacterHand::IEUpdate() {
  GetNode().SetPosition(followHand->Position());
  GetNode().SetRotation(followHand->Rotation() * RotationZ(rotationalOffset));

  // A merge switches its two foods off without taking them from their holders.
  if (child && !child->GetNode().IsActiveSelf()) OnChildRemoved(*child);

  const float weight = child ? std::min(layerWeight + kPoseBlendStep, 1.0F) : 0;
  if (std::exchange(layerWeight, weight) != weight) character->animator->SetLayerWeight(AnimationLayer(), weight);
}

bool CharacterHand::OnHandleInteractee(core::IObject& interactee) {
  // A plaster goes on to the body, which has a slot for each hand.
  if (interactee.id == ID::PLASTER || HeldOrHidden() || !character->InteracteeCollider().IsEnabled()) return false;
  // What comes back with the room lands where it was left, even where a hand now reaches it: a shop's mannequin, for
  // one, is back before the things that lay beside it. What a hand held comes back through its own record. So too as
  // the room is left: what was eaten comes back to its place then, and would fall into the hand of whoever stands
  // below.
  if (iSystem->IsRestoring() || iSystem->IsUnloaded()) return false;

  const auto announce = [hand = Ref(this)](core::IObject&) {
    if (hand) hand->OnChildAddedCallback.Raise();
  };
  interactee.MoveToLocal(Grip(interactee), {.step = kGlideStep, .OnFinish = announce});
  interactee.SetLocalScaleLerped(Vec3(1));
  platform::AnalyticsManager::Builder("Placed_On_Character")
      .Add("Entity", isLeftHand ? "L_Hand" : "R_Hand")
      .Add("Object", interactee.Name())
      .Send();
  return true;
}

bool CharacterHand::TakeBack(core::IObject& object) {
  if (HeldOrHidden()) return false;
  object.moveRoutine.Stop();
  object.SetLocalPosition(Grip(object));
  object.SetLocalScale(Vec3(1));
  if (!MainCollider().IsEnabled()) SetActiveChild(false);
  return true;
}

Vec3 CharacterHand::Grip(core::IObject& object) {
  object.SetParent(this);
  const Ref<core::RestPoint> restPoint = object.Get<core::RestPoint>();
  object.GetNode().SetLocalAngle(restPoint ? restPoint->rotationInDegrees : 0);
  if (const Ref<IHeldInHand> tool = object.As<IHeldInHand>()) tool->OnTakenInHand(isLeftHand);
  return -core::RestPoint::OffsetOf(object);
}

// Also what the held food has turned into, which is put here without being offered.
void CharacterHand::OnChildAttached(IEntity& attached) {
  if (!child) child = attached.As<core::IObject>();
}

void CharacterHand::OnChildRemoved(IEntity& removed) {
  if (hiddenChild == &removed) hiddenChild = nullptr;
  if (child != &removed) return;
  const Ref<core::IObject> object = std::exchange(child, nullptr);
  if (const Ref<IHeldInHand> tool = object.As<IHeldInHand>()) tool->OnLeftHand();
  object->SetLocalScaleLerped(Vec3(1));
  object->GetNode().SetLocalRotation(kNoRotation);
  character->Reveal(*object);
  OnChildRemovedCallback.Raise();
}

void CharacterHand::SetActiveChild(bool status) {
  MainCollider().SetEnabled(status);
  const Ref<core::IObject> object = status ? hiddenChild : child;
  if (!object) return;
  PlayPoofEffect();
  object->GetNode().SetActive(status);
  OnChildRemoved(*object);
  if (!status) {
    hiddenChild = object;
  } else if (TakeBack(*object)) {
    OnChildAddedCallback.Raise();
  }
}

void CharacterHand::PlayPoofEffect() const {
  if (GetNode().IsActive()) AnimationSelector::PlayPoofEffect(Position());
}

Json CharacterHand::ToJSON() {
  const Ref<core::IObject> object = HeldOrHidden();
  if (!object || object->Keeper() != core::SavedBy::Room || object->GetNode().IsDoomed()) return {};
  // A part of something else, such as a station's tool, has no record of its own: what it belongs to makes it anew.
  if (object->templateGuid.empty()) return {};
  return Json::Object({{"child", object->Record()}});
}

void CharacterHand::FromJSON(const Json& record) {
  if (HeldOrHidden()) return;
  const Ref<core::IObject> object = iSystem->Recreate(record["child"]);
  if (!object) return;
  object->Restore(record["child"]);
  TakeBack(*object);
}

}  // namespace lumo::characters
