#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Shared.h"

namespace lumo {

struct AnimationState;

/// Plays the states written under an object's `animations:`. Requests take effect in the frame's animation phase, where
/// the last one for each layer wins. Asking for a state or trigger that it lacks is a reported error.
class Animator : public Component {
  LUMO_COMPONENT(Animator, Component, targets, states, speed, Play, Replay, SetTrigger)

 public:
  static constexpr bool kWakesFirst = true;

  Animator();
  ~Animator() override;

  /// Does not restart the state if it is playing already.
  void Play(std::string_view state);

  /// Plays the state from its start.
  void Replay(std::string_view state) { PlayAt(state, 0); }

  /// Plays the state from a point between 0 and 1; events before that point are skipped.
  void PlayAt(std::string_view state, float normalizedTime);

  /// A trigger stays set until a state takes it.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  /// A layer starts with the `weight` of its default state, else 1.
  void SetLayerWeight(int layer, float weight);
  float LayerWeight(int layer) const;

  bool HasState(std::string_view state) const;
  bool HasTrigger(std::string_view trigger) const;
  std::vector<std::string> StateNames() const;

  /// Seconds at the state's own speed.
  float Length(std::string_view state) const;

  /// Empty when the layer plays nothing.
  std::string_view CurrentState(int layer = 0) const;
  bool IsPlaying(std::string_view state) const;
  float CurrentLength(int layer = 0) const;

  /// 0 at the current state's start and 1 at its end; it counts on past that.
  float NormalizedTime(int layer = 0) const;

  /// Takes up the requests and poses the objects now, without letting time pass.
  void Evaluate() { Advance(0); }

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override { Advance(kFrameTime); }

  float speed = 1;

 private:
  class Playback;

  Playback& State() const;
  void Advance(float seconds);

  std::vector<Ref<Node>> targets;
  Shared<std::vector<AnimationState>> states;
  mutable std::unique_ptr<Playback> playback;  // made at first use, once the fields are set
};

}  // namespace lumo
