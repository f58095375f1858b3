#include "core/entities/IOSimpleTap.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"

namespace lumo::core {

LUMO_DEFINE(IOSimpleTap);

void IOSimpleTap::Init() {
  IOSimple::Init();
  pickSound = dropSound = {};
  if (!animator) animator = Get<Animator>();
  if (!States.empty()) totalStates = static_cast<int>(States.size());
  if (simulateTapOnStart) UpdateState();
  if (std::ranges::any_of(tapSounds, &AudioObject::loop)) audioS = GetNode().Add<AudioSource>();
}

void IOSimpleTap::OnRestored() {
  // A ring that only its animations count can hold no state that it has no animation or trigger for.
  const bool hasTrigger = currentState >= 0 && currentState < std::ssize(tapTriggers);
  if (totalStates == 0 && animator && !hasTrigger && !animator->HasState(fmt::format("anim{}", currentState))) {
    currentState = 0;
  }
  UpdateState();
}

Ref<IObject> IOSimpleTap::OnPointerDown(Vec2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IOSimple::OnPointerDown(worldPoint, pointerId);
}

// Planted by a tap while a finger holds it, it is still that finger's until it is lifted.
Ref<IObject> IOSimpleTap::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  return isStatic && !IsSelected() ? nullptr : IOSimple::OnPointerDrag(worldPoint, pointerId);
}

Ref<IObject> IOSimpleTap::OnPointerUp(Vec2 worldPoint, int pointerId) {
  return isStatic && !IsSelected() ? nullptr : IOSimple::OnPointerUp(worldPoint, pointerId);
}

bool IOSimpleTap::OnTap(Vec2 worldPoint, int /*pointerId*/) {
  if (IsOnChild(worldPoint)) return false;
  ++currentState;
  UpdateState();
  TapSound();
  return true;
}

bool IOSimpleTap::IsOnChild(Vec2 worldPoint) const {
  return std::ranges::any_of(children,
                             [&](const Ref<IObject>& child) { return child && child->IsOverlapPoint(worldPoint); });
}

void IOSimpleTap::UpdateState() {
  if (totalStates > 0) currentState %= totalStates;
  if (currentState < 0) currentState = std::max(0, currentState + totalStates);

  if (!States.empty()) {
    for (int state = 0; state < std::ssize(States); ++state) {
      if (States[state]) States[state]->SetActive(state == currentState);
    }
  } else if (animator) {
    // A ring that only its animations count comes round to its first state when it runs out of them.
    if (totalStates == 0 && currentState >= std::ssize(tapTriggers) &&
        !animator->HasState(fmt::format("anim{}", currentState))) {
      currentState = 0;
    }
    const bool hasTrigger = currentState < std::ssize(tapTriggers);
    if (hasTrigger && !tapTriggers[currentState].empty()) {
      animator->SetTrigger(tapTriggers[currentState]);
    } else {
      animator->Play(fmt::format("anim{}", currentState));
    }
    if (hasTrigger) return;
  }
  if (audio3D) audio3D->SetEnabled(currentState == 1);
  OnTapped.Raise();
}

void IOSimpleTap::TapSound() {
  if (audioS) audioS->Stop();
  if (currentState < 0 || currentState >= std::ssize(tapSounds)) return;
  const AudioObject& sound = tapSounds[currentState];
  if (!audioS) return PlaySound(sound.Key);
  sound.PlayOn(*audioS);
}

}  // namespace lumo::core
