/*
 * Sprays colour onto a part while the bottle is over it. Hover calls only record the part and
 * switch the sound; IUpdate reads that state each frame and starts or stops the particles and the
 * colouring routine.
 */
#include "objects/library/paint/IOColorBottle.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Define.h"
#include "objects/library/paint/IOColourChange.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IOColorBottle);

void IOColorBottle::Init() {
  HoverTool::Init();
  id = ID::COLORBOTTLE;
  onReleaseFilter.AddInteractors({ID::COLORABLE});
  audioS = GetNode().Add<AudioSource>();
}

void IOColorBottle::IUpdate() {
  if (!isHovering) {
    if (particleEffect) particleEffect->Stop();
    StopWork(colouring);
  } else if (instance && !colouring) {
    if (particleEffect) particleEffect->Play();
    // A finished change leaves the part's progress at 1 or more, so without this reset the next
    // colour would appear at once instead of fading in.
    instance->ResetColour();
    colouring = Start(instance->ColourChange(colour));
  }
  HoverTool::IUpdate();
}

Ref<IObject> IOColorBottle::OnPointerUp(Vec2 worldPoint, int pointerId) {
  if (pointerId == draggingPointerId) OnHoverExit(*this);
  return HoverTool::OnPointerUp(worldPoint, pointerId);
}

bool IOColorBottle::OnHoverEnter(IEntity& interactor) {
  const Ref<IOColourChange> part = interactor.As<IOColourChange>();
  // Going straight from one part to another must end the old routine, or IUpdate would not start
  // one for the new part.
  if (part && part != instance) colouring.Stop();
  instance = part;
  isHovering = static_cast<bool>(part);
  if (isHovering) coloringSound.PlayOn(*audioS);
  return isHovering;
}

void IOColorBottle::OnHoverExit(IEntity& interactor) {
  HoverTool::OnHoverExit(interactor);
  audioS->Stop();
}

}  // namespace lumo::library
