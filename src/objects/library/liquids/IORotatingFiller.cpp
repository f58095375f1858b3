/*
 * Tips a bottle step by step while it is held over a vessel, and rights it otherwise. Each update
 * of a selected bottle looks for a vessel touching the scan collider and hands it to Fill. Once
 * the pouring angle is reached, the vessel is filled and remembered in toFill, so that it gets one
 * share for each visit. The scan collider is active only from an accepted press to the release.
 */
#include "objects/library/liquids/IORotatingFiller.h"

#include "core/entities/Overlaps.h"
#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/liquids/IOGlass.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kTipSpeed = 1.5F;  // degrees a frame
constexpr float kRightingSpeed = 0.8F;

}  // namespace

LUMO_DEFINE(IORotatingFiller);

void IORotatingFiller::Init() {
  IOSimple::Init();
  if (!renderer) renderer = Get<SpriteRenderer>();
  // A fully transparent colour would pour nothing that can be seen.
  if (liquidColor.a == 0) liquidColor.a = 1;
  pourSound = SoundManager::GetAudioKey(pourSound, "water or juice pouring sound");
  onReleaseFilter.AddInteractors({ID::GLASS, ID::WALL, ID::PATH_FOLLOWER});
  ResetFiller();
  scanCollider->GetNode().SetActive(false);
  uprightAngle = GetNode().Angle();
}

void IORotatingFiller::ResetFiller() const { renderer->GetNode().SetRotation(kNoRotation); }

Ref<IObject> IORotatingFiller::OnPointerDown(Vec2 worldPoint, int pointerId) {
  Ref<IObject> owner = IOSimple::OnPointerDown(worldPoint, pointerId);
  // Only a press that the base class accepted turns the scan on.
  if (owner) scanCollider->GetNode().SetActive(true);
  return owner;
}

Ref<IObject> IORotatingFiller::OnPointerUp(Vec2 worldPoint, int pointerId) {
  // Another finger's release must not upset a bottle that is still being carried.
  if (pointerId == draggingPointerId) {
    ResetFiller();
    scanCollider->GetNode().SetActive(false);
    // Forgotten on release, so the same vessel can be filled again the next time the bottle is
    // picked up.
    toFill = nullptr;
    isPouringSoundPlayed = false;
  }
  return IOSimple::OnPointerUp(worldPoint, pointerId);
}

void IORotatingFiller::IUpdate() {
  IOSimple::IUpdate();
  if (IsSelected()) Fill(GetLiquidCarrier());
}

Ref<IOLiquidCarrier> IORotatingFiller::GetLiquidCarrier() const {
  // The first vessel found wins; other entities under the spout are passed over.
  for (const Ref<IEntity>& entity : EntitiesTouching(*this, *scanCollider)) {
    if (Ref<IOLiquidCarrier> vessel = entity.As<IOLiquidCarrier>()) return vessel;
  }
  return nullptr;
}

void IORotatingFiller::Fill(const Ref<IOLiquidCarrier>& vessel) {
  if (!vessel) {
    // Moving off a vessel forgets it, so coming back to it pours again.
    toFill = nullptr;
    if (std::exchange(isPouringSoundPlayed, false)) iSystem->Audio->Stop();
  }
  // Holds in two cases: there is no vessel and both are null, or this vessel has had its share.
  // Either way the bottle rights itself.
  if (vessel == toFill) {
    TurnTowards(uprightAngle, kRightingSpeed);
    return;
  }
  if (TurnTowards(rotation, kTipSpeed)) {
    vessel->FillLiquid(this, 0);
    if (const Ref<IOGlass> glass = vessel.As<IOGlass>()) Start(glass->FillIt());
    toFill = vessel;
  }
  // The sound begins with the first step of tipping, and the flag keeps later steps from
  // restarting it.
  if (!std::exchange(isPouringSoundPlayed, true)) PlaySound(pourSound);
}

bool IORotatingFiller::TurnTowards(float angle, float maxDegrees) const {
  Node& bottle = renderer->GetNode();
  const float left = DeltaAngle(bottle.Angle(), angle);
  bottle.SetAngle(bottle.Angle() + std::clamp(left, -maxDegrees, maxDegrees));
  // Judged by the angle left before this step. With 4 degrees to go at 1.5 a step, the calls see
  // 4, 2.5 and 1, and the third lands exactly and answers true.
  return std::abs(left) <= maxDegrees;
}

}  // namespace lumo::library
