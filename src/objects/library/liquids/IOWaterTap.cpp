/*
 * Toggles the running water at a tap and passes its colour to vessels, both those already under it
 * and those put there later.
 */
#include "objects/library/liquids/IOWaterTap.h"

#include "engine/scene/Define.h"
#include "objects/library/liquids/IOGlass.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kTimeToColor = 1;  // seconds

}  // namespace

LUMO_DEFINE(IOWaterTap);

bool IOWaterTap::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  isTap = !isTap;
  watertap->SetActive(isTap);
  for (const Ref<IEntity>& entity : GetCastedInteractors()) Fill(*entity);
  return true;
}

bool IOWaterTap::OnHandleInteractee(IObject& interactee) {
  FillWater(interactee);
  return false;
}

void IOWaterTap::FillWater(IEntity& entity) {
  // Here the water has to be running, unlike in Fill, which does not ask.
  if (isTap) Fill(entity);
}

void IOWaterTap::Fill(IEntity& entity) {
  // A glass is a carrier too and gets both calls: its level starts to rise now, while the colour
  // waits a second.
  if (const Ref<IOLiquidCarrier> vessel = entity.As<IOLiquidCarrier>()) vessel->FillLiquid(this, kTimeToColor);
  if (const Ref<IOGlass> glass = entity.As<IOGlass>()) Start(glass->FillIt());
}

}  // namespace lumo::library
