/*
 * Runs a popcorn machine whose stock is a count of levels, and the cup that takes from it. A tap
 * starts a routine that adds levels until the stack is full, while a hovering empty cup takes one
 * level off through onPopCornCupHover. Both paths change currentState, redraw the stack from it,
 * and then fade the one level that changed.
 */
#include "objects/food_garden/kitchen/Popcorn.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"

namespace lumo::kitchen {

using namespace core;

LUMO_DEFINE(IOPopcornMachine);
LUMO_DEFINE(IOPopcornCup);

namespace {

constexpr float kFadeSpeed = 2.5F;  // of the alpha, a second
constexpr float kPopTime = 1;       // a level, in seconds

}  // namespace

void IOPopcornMachine::Init() {
  isStatic = true;
  id = ID::POPCORN_MACHINE;
  // Starts with one level in stock, or with none when the scene gives no renderers.
  currentState = std::min(1, static_cast<int>(allStatesRenderers.size()));
  UpdateStateVisually();
  machineSound = SoundManager::GetAudioKey(machineSound, "");
  handleSound = SoundManager::GetAudioKey(handleSound, "");
}

void IOPopcornMachine::UpdateStateVisually() {
  for (int k = 0; k < std::ssize(allStatesRenderers); ++k) {
    if (allStatesRenderers[k]) allStatesRenderers[k]->color.a = k < currentState ? 1 : 0;
  }
}

bool IOPopcornMachine::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // The handle keeps a second tap from starting another filling beside the running one, which
  // would add levels twice as fast.
  if (!filling) filling = Start(FillingPopCorns());
  return true;
}

Routine IOPopcornMachine::FillingPopCorns() {
  if (handleAnimator) handleAnimator->Replay("tap");
  Ref<Node> corn;
  if (popcornParticles)
    corn = popcornParticles.Instantiate({.parent = particleLocation ? particleLocation : Ref<Node>(GetNode())});
  PlaySound(handleSound);
  // The count is read again on each pass, so a level taken by a cup meanwhile is popped again.
  // With 4 renderers and 1 level, filling takes 3 seconds.
  while (currentState < std::ssize(allStatesRenderers)) {
    co_await Seconds(kPopTime);
    ++currentState;
    UpdateStateVisually();
    FadeInLast();
  }
  if (iSystem) iSystem->Audio->Stop();
  if (corn) corn->Destroy();
}

void IOPopcornMachine::FadeInLast() {
  PlaySound(machineSound);
  if (currentState >= 1 && currentState <= std::ssize(allStatesRenderers)) {
    Start(Fade(allStatesRenderers[currentState - 1], true));
  }
}

void IOPopcornMachine::FadeOutLast() {
  // The count is already lowered here, so it is the index of the level just taken: from 3 to 2,
  // renderer 2 fades.
  if (currentState >= 0 && currentState < std::ssize(allStatesRenderers)) {
    Start(Fade(allStatesRenderers[currentState], false));
  }
}

Routine IOPopcornMachine::Fade(Ref<SpriteRenderer> renderer, bool fadeIn) {
  if (!renderer) co_return;
  float alpha = fadeIn ? 0 : 1;
  // Overrides the alpha that UpdateStateVisually has just set, so that the fade starts from the
  // opposite end. At 2.5 a second it lasts about 0.4 seconds.
  renderer->color.a = alpha;
  while (fadeIn ? alpha < 1 : alpha > 0) {
    co_await NextFrame();
    if (!renderer) co_return;
    alpha += (fadeIn ? 1 : -1) * kFadeSpeed * kFrameTime;
    renderer->color.a = std::clamp(alpha, 0.0F, 1.0F);
  }
}

bool IOPopcornMachine::onPopCornCupHover(IOPopcornCup& /*cup*/) {
  if (currentState == 0) return false;
  --currentState;
  UpdateStateVisually();
  FadeOutLast();
  return true;
}

void IOPopcornCup::Init() {
  IOSimple::Init();
  respawnable = false;
  id = ID::POPCORN_CUP;
  onReleaseFilter.AddInteractors({ID::POPCORN_MACHINE, ID::CHARACTER_MOUTH});
  _animator = Get<Animator>();
  if (isFilled && _animator) _animator->Play("filling");
}

bool IOPopcornCup::OnHoverEnter(IEntity& interactor) {
  if (interactor.id == ID::POPCORN_MACHINE) {
    const Ref<IOPopcornMachine> machine = interactor.As<IOPopcornMachine>();
    // isFilled is tested first because the machine's call already uses up a level; a full cup must
    // not reach it.
    if (!isFilled && machine && machine->onPopCornCupHover(*this)) onMachineHover();
    return true;
  }
  if (interactor.id == ID::CHARACTER_MOUTH) {
    onMouthHover();
    return true;
  }
  return false;
}

void IOPopcornCup::onMachineHover() {
  if (isFilled) return;
  if (_animator) _animator->Play("filling");
  isFilled = true;
}

void IOPopcornCup::onMouthHover() {
  if (!isFilled) return;
  if (_animator) _animator->Play("reducing");
  isFilled = false;
}

}  // namespace lumo::kitchen
