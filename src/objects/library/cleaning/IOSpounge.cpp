/*
 * Fades out the stain that the sponge hovers over and lets drips fall while it is selected.
 * OnHoverEnter chooses the stain and sets isHovering; IUpdate reads both at each step and either
 * rubs or stops the work. The washing handle links the two, since Rub starts a fade only while
 * that handle is empty.
 */
#include "objects/library/cleaning/IOSpounge.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"
#include "objects/library/cleaning/DirtySpot.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kDripInterval = 0.1F;  // seconds
constexpr float kDripLifetime = 1;
constexpr float kDripGap = 0.1F;  // in front of the sponge

}  // namespace

LUMO_DEFINE(IOSpounge);

void IOSpounge::Init() {
  HoverTool::Init();
  id = ID::SPOUNGE;
  onReleaseFilter.AddInteractors({ID::STAIN, ID::BUCKET});
}

Ref<IObject> IOSpounge::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (!IsSelected()) LiquidDrop();
  return HoverTool::OnPointerDown(worldPoint, pointerId);
}

bool IOSpounge::OnHoverEnter(IEntity& interactor) {
  const Ref<DirtySpot> stain = interactor.As<DirtySpot>();
  // A stain that is gone must not keep the sponge from the one beside it.
  isHovering = stain && !stain->IsClean();
  if (!isHovering) return false;
  // A fade still running for the former stain would keep Rub from starting one for the new stain.
  if (stain != instance) washing.Stop();
  instance = stain;
  return true;
}

void IOSpounge::IUpdate() {
  if (!isHovering) {
    StopWork(washing);
  } else if (instance) {
    Rub();
  }
  if (IsSelected() && interval > kDripInterval) {
    LiquidDrop();
    interval = 0;
  }
  // The count halts just past the limit, so a sponge that has lain idle drips in its first
  // selected step.
  if (interval <= kDripInterval) interval += kFrameTime;
  HoverTool::IUpdate();
}

void IOSpounge::Rub() {
  if (!iSystem->Audio->IsPlaying()) PlaySound(rubbingSound);
  if (!washing) washing = Start(instance->FadeOut());
}

void IOSpounge::LiquidDrop() const {
  if (!liquid || !liquidTransform) return;
  liquid.Instantiate({.position = WithZ(liquidTransform->Position(), Position().z - kDripGap)}).Destroy(kDripLifetime);
}

}  // namespace lumo::library
