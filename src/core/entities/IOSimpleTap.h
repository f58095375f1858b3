#pragma once

#include <string>
#include <vector>

#include "core/entities/IOSimple.h"
#include "core/sound/AudioObject.h"
#include "engine/system/Event.h"

namespace lumo {
class AudioSource;
}

namespace lumo::core {

/// Steps through a ring of states at each tap. A state shows one of `States`, or else plays "anim0", "anim1", ...
class IOSimpleTap : public IOSimple {
  LUMO_COMPONENT(IOSimpleTap, IOSimple, children, States, tapSounds, totalStates, currentState, audio3D,
                 simulateTapOnStart, animator, tapTriggers, PlayAnimationSound, saved(currentState, "state", AsText))

 public:
  void Init() override;
  void OnRestored() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// Wraps `currentState` into range and shows it.
  virtual void UpdateState();
  void TapSound();

  /// Lets a clip that is shared with noisier things send its sound event here, where the tap has sounded already.
  void PlayAnimationSound(const std::string& /*animationSound*/) {}

  /// Whether the point is on one of `children`.
  bool IsOnChild(Vec2 worldPoint) const;

  std::vector<Ref<IObject>> children;  // a tap on one of these is left to it
  std::vector<Ref<Node>> States;
  std::vector<AudioObject> tapSounds;    // by state
  std::vector<std::string> tapTriggers;  // by state, in place of the "anim" states
  int totalStates = 0;                   // the number of `States`, if there are any
  int currentState = 0;
  bool simulateTapOnStart = true;
  Ref<Animator> animator;
  Ref<AudioSource> audioS;   // its own, made when a tap sound loops
  Ref<AudioSource> audio3D;  // on in state 1 only

  /// A state was shown, by a tap or otherwise. Not raised for a state that has a trigger.
  Event<> OnTapped;
};

}  // namespace lumo::core
