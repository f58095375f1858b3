/*
 * Eases the colour of the parts that a tool is held over. For the spray, a swatch sets the colour
 * and restarts the window's fill, and HangarTool's frame update then calls Work, which starts one
 * colouring routine on the current part, or Idle, which ends it. The simpler tool has one fixed
 * colour and starts its routine straight from the hover calls.
 */
#include "objects/transport/hangar/PaintSpray.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "objects/library/paint/IOColourChange.h"

namespace lumo::hangar {

using namespace core;

namespace {

constexpr float kMaskEasing = 3;  // share of the way, a second
constexpr float kMaskWait = 0.05F;
constexpr float kMaskFull = 0.1F;  // below the top

}  // namespace

LUMO_DEFINE(IOColorSpray);
LUMO_DEFINE(IOSetColour);

void IOColorSpray::Init() {
  id = ID::APPLYCOLOR;
  targetKind = ID::COLORABLE;
  HangarTool::Init();
  // Added after the base Init, which resets the filter of a tool that goes home and would wipe
  // this entry.
  onReleaseFilter.AddInteractors({ID::AIRPLANE});
  if (animators.empty() && animator) animators.push_back(animator);
  // Found before the first Tint, which would otherwise set the colour without showing it in the
  // window.
  sp = maskTransform ? maskTransform->Get<SpriteRenderer>() : nullptr;
  Tint(kWhite);
  if (particleEffect) particleEffect->Stop();
  coloringSound = SoundManager::GetAudioKey(coloringSound, "");
}

bool IOColorSpray::OnHoverEnter(IEntity& interactor) {
  if (interactor.id != ID::COLORABLE) instance = nullptr;
  return HangarTool::OnHoverEnter(interactor);
}

bool IOColorSpray::Take(IEntity& partner) {
  const Ref<library::IOColourChange> part = partner.As<library::IOColourChange>();
  // The spray can slide from one part to the next with no Idle between. The old routine must end
  // here, or Work would take it for the new part's and return early.
  if (part != instance) colouring.Stop();
  instance = part;
  return static_cast<bool>(part);
}

void IOColorSpray::Work() {
  PlayAnotherAnim(1);
  PlayWorkSound(coloringSound);
  // While the routine runs, later frames go no further, so the part isn't reset again under the
  // spray.
  if (colouring) return;
  if (particleEffect) particleEffect->Play();
  instance->ResetColour();
  colouring = Start(instance->ColourChange(colour));
}

void IOColorSpray::Idle() {
  PlayAnotherAnim(0);
  if (particleEffect && particleEffect->IsPlaying()) particleEffect->Stop();
  StopWork(colouring);
}

void IOColorSpray::PlayAnotherAnim(int state) const {
  for (const Ref<Animator>& each : animators) {
    if (each) each->Play(state == 0 ? "anim0" : "anim1");
  }
}

// The swatch has already unmarked the spray's other swatches, and must stay marked itself.
void IOColorSpray::ColorChangeTo(Color clr, library::IOColor& clrObj) {
  // Its depth stays, in front of the window.
  if (maskTransform && ends) maskTransform->SetPosition(WithZ(ends->Position(), maskTransform->Position().z));
  Tint(clr);
  // A fill already under way reads the mask's position afresh at each step, so it carries on from
  // the bottom and needs no second routine.
  if (!moving) moving = Start(MovedMask());
  prevColor = clrObj;
}

void IOColorSpray::RemoveColor() { Tint(kWhite); }

void IOColorSpray::Tint(Color clr) {
  colour = clr;
  if (sp) sp->color = clr;
}

void IOColorSpray::OnSaving() {
  red = colour.r;
  green = colour.g;
  blue = colour.b;
}

// Alpha isn't saved, so the current one is kept.
void IOColorSpray::OnRestored() { Tint(Color(red, green, blue, colour.a)); }

Routine IOColorSpray::MovedMask() {
  // Each step covers a share of what is left, so the mask slows down and would never quite arrive;
  // the loop ends within 0.1 of the top. At a share of 0.05, a mask 2 below it rises 0.1, then
  // 0.095.
  const float share = std::clamp(kMaskEasing * kFrameTime, 0.0F, 1.0F);
  while (maskTransform && starts && maskTransform->Position().y <= starts->Position().y - kMaskFull) {
    const Vec3 mask = maskTransform->Position();
    maskTransform->SetPosition(mask + WithZ(starts->Position() - mask, 0) * share);
    co_await Seconds(kMaskWait);
  }
  moving = {};
}

void IOSetColour::Init() {
  HoverTool::Init();
  id = ID::APPLYCOLOR;
  onReleaseFilter.AddInteractors({ID::COLORABLE});
}

// Only a part may be its partner: were the floor one, no part under it would ever be.
bool IOSetColour::OnHoverEnter(IEntity& interactor) {
  const Ref<library::IOColourChange> part = interactor.As<library::IOColourChange>();
  if (part) part->ResetColour();
  return static_cast<bool>(part);
}

bool IOSetColour::OnHover(IEntity& interactor) {
  const Ref<library::IOColourChange> part = interactor.As<library::IOColourChange>();
  // The handle keeps a routine that is still running from being started again on the next hover
  // call.
  if (part && !colouring) colouring = Start(part->ColourChange(colour));
  return true;
}

}  // namespace lumo::hangar
