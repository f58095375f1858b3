#pragma once

#include "characters/parts/CharacterPart.h"
#include "core/entities/IObject.h"
#include "engine/system/Event.h"

namespace lumo::characters {

/// Holds one object in the fist of its character's rig, which it follows.
class CharacterHand : public CharacterPart {
  LUMO_COMPONENT(CharacterHand, CharacterPart, isLeftHand, rotationalOffset)

 public:
  void Init() override { id = ID::CHARACTER_HAND; }
  void ReInitialize(CharacterBehaviour& owner) override;
  void IEUpdate() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildAttached(IEntity& attached) override;
  void OnChildRemoved(IEntity& removed) override;
  // By hand: what it holds is hidden while its character does something special, and a slot keeps nothing hidden. A
  // hand that holds something already keeps it.
  Json ToJSON() override;
  void FromJSON(const Json& record) override;

  Ref<core::IObject> Child() const { return child; }
  Ref<core::IObject> HeldOrHidden() const { return child ? child : hiddenChild; }

  /// Takes, without a glide, what it held before. False if it is not free.
  bool TakeBack(core::IObject& object);

  /// False puts the held object away in a puff and takes nothing more; true brings it back.
  void SetActiveChild(bool status);

  bool isLeftHand = false;
  Event<> OnChildAddedCallback;  // once a dropped object has arrived in the fist
  Event<> OnChildRemovedCallback;

 private:
  /// Answers where in the hand the object belongs.
  Vec3 Grip(core::IObject& object);
  void PlayPoofEffect() const;
  int AnimationLayer() const;

  float rotationalOffset = 0;  // degrees

  Ref<core::IObject> child;
  Ref<core::IObject> hiddenChild;
  Ref<Node> followHand;
  float layerWeight = 0;  // of the holding pose
};

}  // namespace lumo::characters
