#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "core/sound/AudioObject.h"

namespace lumo {
class AudioSource;
}

namespace lumo::library {

/// A small box with a lid, which is carried about with what is in it.
class IOAnimatedTap : public core::IOSimple {
  LUMO_COMPONENT(IOAnimatedTap, core::IOSimple, currentState, openStateCollider, States, totalStates, Slots,
                 closeDuration, openDuration, holdPosition, placePosition, tap1, tap2,
                 saved(currentState, "state", AsText), parts(GetNode, "children"))

 public:
  void Init() override;
  void OnRestored() override { UpdateState(); }
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  bool OnHandleInteractor(IEntity& interactor) override;

  /// Wraps `currentState` into range and shows it.
  virtual void UpdateState();
  void PlayTapSound();

  int currentState = 0;
  int totalStates = 0;
  std::vector<Ref<Node>> States;  // without any, it plays "anim0" and "anim1"
  Ref<Collider> openStateCollider;
  Ref<Collider> closeStateCollider;
  std::vector<Ref<Node>> Slots;  // each is an object of its own, which is saved with the box
  float closeDuration = 0;       // seconds
  float openDuration = 0;
  float holdPosition = 0;   // the height of its rest point in a hand
  float placePosition = 0;  // and anywhere else
  core::AudioObject tap1;   // closing
  core::AudioObject tap2;   // opening

 private:
  void SetRestHeight(float height) const;

  Ref<Animator> animator;
  Ref<AudioSource> audioS;
  RoutineHandle slotSwitch;
};

}  // namespace lumo::library
