/*
 * A box whose lid steps to its next state at each tap. Whatever writes currentState calls
 * UpdateState afterwards, which wraps the value, swaps the touch shape, shows the look and
 * switches the slots once the lid has had time to move. Sound is separate, through PlayTapSound.
 */
#include "objects/library/doors/IOAnimatedTap.h"

#include "core/entities/RestPoint.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "objects/library/doors/DoorParts.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IOAnimatedTap);

void IOAnimatedTap::Init() {
  SetRestHeight(placePosition);
  IOSimple::Init();
  audioS = GetNode().Add<AudioSource>();
  animator = Get<Animator>();
  // Copied before UpdateState, which may put the open shape in its place at once.
  closeStateCollider = KeepClosedShape(*this);
  UpdateState();
  PlayTapSound();
}

void IOAnimatedTap::SetRestHeight(float height) const {
  if (const Ref<RestPoint> point = Get<RestPoint>()) point->restPoint.y = height;
}

bool IOAnimatedTap::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // In a basket the tap is used up without moving the lid.
  if (parent && parent->id == ID::BASKET) return true;
  ++currentState;
  UpdateState();
  PlayTapSound();
  return true;
}

bool IOAnimatedTap::OnHandleInteractor(IEntity& interactor) {
  SetRestHeight(interactor.id == ID::CHARACTER_HAND ? holdPosition : placePosition);
  // An open box that goes into a basket is shut without a sound.
  if (interactor.id == ID::BASKET && currentState == kOpen) {
    currentState = kClosed;
    UpdateState();
  }
  return IOSimple::OnHandleInteractor(interactor);
}

void IOAnimatedTap::UpdateState() {
  // With two states, a tap on an open box makes 2, which wraps to 0. A total of 0 skips the
  // remainder, which would divide by zero.
  if (totalStates > 0) currentState %= totalStates;
  currentState = std::max(currentState, 0);
  TakeShape(*this, currentState, closeStateCollider, openStateCollider);

  // An earlier switch must not land after this one, or an open box would stay out of reach.
  slotSwitch.Stop();
  if (const bool isOpen = currentState == kOpen; isOpen || currentState == kClosed) {
    slotSwitch = After(isOpen ? openDuration : closeDuration, [this, isOpen] {
      for (const Ref<Node>& slot : Slots) SetReachable(*slot, isOpen);
    });
  }

  ShowOnly(States, currentState);
  // The animation stands in only where there are no looks to show.
  if (States.empty() && animator) animator->Play(fmt::format("anim{}", currentState));
}

void IOAnimatedTap::PlayTapSound() {
  if (currentState != kClosed && currentState != kOpen) return;
  if (iSystem && iSystem->IsRestoring()) return;  // the room is silent while it settles
  const AudioObject& sound = currentState == kOpen ? tap2 : tap1;
  audioS->Stop();
  sound.PlayOn(*audioS);
}

}  // namespace lumo::library
