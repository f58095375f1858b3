/*
 * Presses a fruit in two routines, one after the other. The first lets the fruit settle and then
 * uses it up; the second plays the sound and animation, fills the glass and blends the liquid to
 * the fruit's colour. The colour is stored when the fruit is accepted, so the second routine no
 * longer needs the fruit.
 */
#include "objects/food_garden/kitchen/Jucier.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "engine/system/Math.h"
#include "objects/library/food/IOEatableAdvanced.h"
#include "objects/library/liquids/IOGlass.h"
#include "objects/library/pouring/Derived_IEMugHolder.h"

namespace lumo::kitchen {

using namespace core;
using library::IOEatableAdvanced;
using library::IOGlass;

LUMO_DEFINE(Jucier);

void Jucier::Init() {
  JuiceMachine::Init();
  anima = Get<Animator>();
  audioSc = GetNode().Add<AudioSource>();
}

bool Jucier::OnHandleInteractee(IObject& interactee) {
  // A full glass must be taken away first. What the slot holds may be something else than a glass.
  if (newSlot) {
    if (const Ref<IOGlass> glass = newSlot->Held().As<IOGlass>(); glass && glass->isFilled()) return false;
  }
  const Ref<IOEatableAdvanced> fruit = interactee.As<IOEatableAdvanced>();
  if (!fruit || fruit->IsChanging()) return false;
  food = fruit;
  juice = fruit->juiceColor;
  if (anima) anima->Replay("anim0");
  if (fruitPlacedPos) fruit->MoveTo(fruitPlacedPos->Position());
  Restart(pressing, StartJuicing());
  return true;
}

Routine Jucier::StartJuicing() {
  co_await Seconds(0.5F);
  // Half a second has passed, so the fruit may be gone or changing by now; the juice is made all
  // the same.
  if (food && !food->IsChanging()) food->OnDump();
  food = nullptr;
  // Has a handle of its own, so a new fruit that restarts pressing does not stop this pour until
  // its own colour change begins.
  Restart(colorRoutine, ChangeColour());
}

Routine Jucier::ChangeColour() {
  MinigameSound();
  if (anima) anima->Replay("anim1");
  for (const Ref<SpriteRenderer>& picture : colorchange) {
    if (picture) picture->color = juice;
  }
  co_await Seconds(fillingDelay);
  if (newSlot) newSlot->FillGlass();
  for (float t = 0; t < 4; t += kFrameTime) {
    // The blend starts from the current colour, and its share is capped at 1. From t = 1 on the
    // liquid has exactly the juice's colour; the steps up to 4 only keep the sound and animation
    // going.
    liquidColor = Lerp(liquidColor, juice, std::clamp(t, 0.0F, 1.0F));
    co_await Seconds(0.01F);
  }
  if (audioSc && audioSc->IsPlaying()) audioSc->Stop();
  if (anima) anima->Replay("anim0");
}

void Jucier::MinigameSound() {
  if (!audioSc) return;
  audioSc->Stop();
  // Without a key the old sound is still stopped, and nothing new plays.
  if (gamesound.Key) gamesound.PlayOn(*audioSc);
}

}  // namespace lumo::kitchen
