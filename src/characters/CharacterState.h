#pragma once

#include <string>

#include "core/systems/StateManager.h"

namespace lumo::core {
class IEntity;
}

namespace lumo::characters {

class CharacterBehaviour;

/// The posture that its object is named after. The object's collider is where the character can be touched meanwhile.
class CharacterState : public core::IState {
  LUMO_COMPONENT(CharacterState, IState, touchCollider)

 public:
  static constexpr const char* STAND = "Stand";
  static constexpr const char* SIT = "Sit";
  static constexpr const char* SLEEP = "Sleep";
  static constexpr const char* TRAMPOLINE = "Trampoline";

  void OnInit(const Ref<core::IObject>& owner) override;
  void OnEnter(const Ref<IState>& prevState) override;
  void OnExit(const Ref<IState>& nextState) override;

  /// Opens the animation selector for a character that stands free, or closes it.
  void OnTap() override;

  Json ToJSON() override;

  /// Takes up the saved posture, which need not be this one.
  void FromJSON(const Json& record) override;

  /// Back to the plain idle animation.
  void OnReset() override;

  /// Plays any animation. For all but the idle ones the hands put away what they hold.
  void SetAnimation(const std::string& animationName);

  bool IsDoingSpecialAnimation = false;

 protected:
  Ref<Collider> touchCollider;

 private:
  void SetSpecial(bool special);
  std::string SleepOrientation() const;
  void ReturnTo(const std::string& restingPlaceGuid) const;

  Ref<CharacterBehaviour> character;
  std::string specialAnimationName;
};

/// Lying down, with the touch area of a lying body.
class CharacterStateSleep : public CharacterState {
  LUMO_COMPONENT(CharacterStateSleep, CharacterState)

 public:
  void OnInit(const Ref<core::IObject>& owner) override;
};

}  // namespace lumo::characters
