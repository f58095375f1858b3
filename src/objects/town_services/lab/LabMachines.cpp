/*
 * Runs the distilling stand and the experiment machine. The stand holds one flask, and once its
 * last beaker is full a routine fills the flask and drains the beakers together until the time is
 * up or the flask is taken away. The machine follows a vessel as it empties, blends its two
 * liquids towards new colours, then plays its animation; removing a child fades the bowl back to
 * white. BeginExperiment stops that fade first, since both routines write the bowl's colour.
 */
#include "objects/town_services/lab/LabMachines.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/town_services/lab/LabLiquids.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(IOApparatusExperiment);
LUMO_DEFINE(IOExperimentMachine);

namespace {

constexpr float kColourFadeRate = 2.25F;  // of the way, a second

Color Mix(Color from, Color to, float t) { return from + ((to - from) * std::clamp(t, 0.0F, 1.0F)); }

}  // namespace

void IOApparatusExperiment::Init() { id = ID::FLASKSTAND; }

bool IOApparatusExperiment::OnHandleInteractee(IObject& interactee) {
  // One flask at a time: a second would take the first one's place and leave it unable to leave.
  const Ref<IOFlask> flask = interactee.As<IOFlask>();
  if (interactee.id != ID::FLASK || !flask || child) return false;
  flask->SetParent(this);
  flask->MoveToLocal(restPoint);
  child = flask;
  return true;
}

void IOApparatusExperiment::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  if (const Ref<IOFlask> flask = thing.As<IOFlask>(); flask && !child) child = flask;
}

// A flask taken away, or gone, is filled no longer, and may be touched again.
void IOApparatusExperiment::OnChildRemoved(IEntity& removed) {
  if (child && &removed == child.Get()) Forget();
}

void IOApparatusExperiment::Forget() {
  // Only the filling switches the flask's colliders off, and a stopped routine does not reach its
  // own last line, so they are switched on again here.
  if (filling) {
    filling.Stop();
    if (child) child->ToggleAllColliders(true);
  }
  child = nullptr;
}

void IOApparatusExperiment::IUpdate() {
  IObject::IUpdate();
  if (!child || child->IsCarrierFull() || filling) return;
  const Ref<IOBeaker> last = kLastBeaker < std::ssize(beakers) ? beakers[kLastBeaker] : nullptr;
  if (last && last->IsCarrierFull()) filling = Start(FillSolutionInFlask());
}

Routine IOApparatusExperiment::FillSolutionInFlask() {
  const Ref<IOFlask> flask = child;
  flask->ToggleAllColliders(false);
  // No wait may come between this and the first FillCarrier: a flask still empty at its next
  // update would drop the sprite again.
  flask->SetMulticolorMaterial(multiColorSprite);
  for (float elapsed = 0; elapsed <= kFillTime && flask; elapsed += kFrameTime) {
    // The flask can be touched once it is nearly full; the beakers drain on until kFillTime,
    // unless its removal stops the routine.
    if (flask->FillCarrier(kWhite)) flask->ToggleAllColliders(true);
    for (const Ref<IOBeaker>& beaker : beakers) {
      if (beaker) beaker->EmptyTheCarrier();
    }
    co_await NextFrame();
  }
  if (flask) flask->ToggleAllColliders(true);
}

Color IOApparatusExperiment::SelectRandomColor() const { return colors.empty() ? kWhite : Random().Pick(colors); }

void IOExperimentMachine::Init() {
  id = ID::APPARATUS;
  animator = Get<Animator>();
  toyAppearedSound = SoundManager::GetAudioKey(toyAppearedSound, "");
  thermometerSound = SoundManager::GetAudioKey(thermometerSound, "");
}

void IOExperimentMachine::BeginExperiment(IOLiquidFiller& filler, Color color) {
  if (watching) return;
  resetting.Stop();
  watching = Start(CheckIfLiquidPoured(filler, color));
}

Routine IOExperimentMachine::CheckIfLiquidPoured(Ref<IOLiquidFiller> filler, Color color) {
  if (liquidColors.empty()) co_return;
  // One index serves both liquidColors and toysList, so the tube's colour goes with the toy; with
  // five colours and three toys, indices 3 and 4 bring none.
  randomIndex = Random().Range(0, static_cast<int>(liquidColors.size()));
  newColor = liquidColors[randomIndex];
  while (filler && !filler->IsCarrierEmpty()) {
    // Blends from the colour of the last frame, so the change slows down: at 0.02 seconds a frame,
    // about 36 percent of the difference is left after 50 frames.
    if (tubeliquid) tubeliquid->color = Mix(tubeliquid->color, newColor, kFrameTime);
    if (bowlLiquid) bowlLiquid->color = Mix(bowlLiquid->color, color, kFrameTime);
    co_await NextFrame();
  }
  if (!filler) co_return;
  PlaySound(thermometerSound);
  if (animator) animator->Play("anim1");
}

void IOExperimentMachine::SpawnRandomToy() {
  if (randomIndex >= std::ssize(toysList) || !content) return;
  IOSimple& toy = Spawn(toysList[randomIndex], Position());
  PlaySound(toyAppearedSound);
  toy.SetParent(this, content);
  toy.MoveToLocal(Vec3(0, 0.5F, 0));
  toy.SetLocalScale(Vec3(1));
}

void IOExperimentMachine::OnChildRemoved(IEntity& child) {
  IObject::OnChildRemoved(child);
  if (animator) animator->Play("anim0");
  resetting.Stop();
  resetting = Start(ResetColor());
}

Routine IOExperimentMachine::ResetColor() {
  if (tubeliquid) tubeliquid->color = kWhite;
  if (!bowlLiquid) co_return;
  const Color from = bowlLiquid->color;
  // Blends from a fixed colour, so the fade is even: at 0.02 seconds a frame t grows by 0.045, and
  // the 23rd step passes 1, which Mix clamps to reach white exactly.
  for (float t = 0; t < 1;) {
    t += kColourFadeRate * kFrameTime;
    bowlLiquid->color = Mix(from, kWhite, t);
    co_await NextFrame();
  }
}

}  // namespace lumo::services
