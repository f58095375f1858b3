/*
 * Shows the level of a drink by sliding a mask over the coloured filler that the base class looks
 * after. Everything that changes the level goes through SetLevel, which keeps it in range and
 * moves the mask, while the colour alone decides whether there is liquid. Filling and sipping work
 * in small steps, one for each call or frame.
 */
#include "objects/library/liquids/IOGlass.h"

#include "core/sound/SoundManager.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::library {
namespace {

namespace ID = core::ID;

constexpr float kFillStep = 0.01F;
constexpr float kSip = 0.008F;
constexpr float kDrinkTime = 5.5F;  // seconds

}  // namespace

LUMO_DEFINE(IOGlass);

void IOGlass::Init() {
  // Finds the filler, which the rest of this method measures.
  IOLiquidCarrier::Init();
  id = ID::GLASS;
  onReleaseFilter.AddInteractors({ID::SIMPLE_PLATE, ID::WATER_TAP, ID::CHARACTER_MOUTH, ID::MUG_HOLDER});
  drinkSound = core::SoundManager::GetAudioKey(drinkSound, "drinking juice sound");
  if (!filler) return;
  fillerMask = GetNode().GetInChildren<SpriteMask>(Search::All);
  if (!fillerMask) return;

  // In the glass's own space, so that it holds wherever the glass is carried and however it is turned.
  const Node& mask = fillerMask->GetNode();
  const Vec3 lowest = filler->GetNode().ToWorld({0, filler->LocalBounds().min.y, 0});
  // With the pivot in the middle this is half the mask's height: a lower bound of -0.5 at scale 2
  // gives 1, and so a full level of 2.
  const float belowPivot = -fillerMask->sprite.Bounds().min.y * mask.LocalScale().y;
  // Puts the mask's top edge at the filler's lowest point, so that at level 0 it covers nothing.
  emptyY = mask.Parent()->ToLocal(lowest).y - belowPivot;
  fullLevel = 2 * belowPivot;
  SetLevel(0);
}

// The renderer's colour is copied to the saved field, from which OnRestored paints the filler
// again.
void IOGlass::OnSaving() { liquid = filler ? filler->color : kClear; }

void IOGlass::OnRestored() {
  if (filler) filler->color = liquid;
  SetLevel(level);
}

void IOGlass::SetLevel(float height) {
  // Without a mask fullLevel stays 0, so the level does too and FillIt ends at once.
  level = std::clamp(height, 0.0F, fullLevel);
  if (fillerMask) fillerMask->GetNode().SetLocalPosition(WithY(fillerMask->GetNode().LocalPosition(), emptyY + level));
}

bool IOGlass::OnHoverEnter(IEntity& interactor) {
  // A mouth skips the base class's enter step and counts as a hover straight away, so the first
  // sip comes on entering.
  if (interactor.id != ID::CHARACTER_MOUTH) return IOLiquidCarrier::OnHoverEnter(interactor);
  return OnHover(interactor);
}

bool IOGlass::OnHover(IEntity& interactor) {
  if (interactor.id == ID::CHARACTER_MOUTH && HasLiquid()) DrinkIt();
  return IOLiquidCarrier::OnHover(interactor);
}

Routine IOGlass::FillIt() {
  while (level < fullLevel) {
    SetLevel(level + kFillStep);
    co_await NextFrame();
  }
}

void IOGlass::DrinkIt() {
  // The sip after the level has reached 0 clears the colour, and HasLiquid then ends the drinking.
  if (level <= 0) return Drain();
  SetLevel(level - kSip);
  if (drinkSoundRoutine) return;
  PlaySound(drinkSound);
  // An empty callback that serves as a timer: while it is pending, further sips do not start the
  // sound again.
  drinkSoundRoutine = After(drinkSound.Length(), [] {});
}

Routine IOGlass::OnDrink(Ref<IEntity> mouth) {
  drinking = true;
  const float end = GameTime() + kDrinkTime;
  while (GameTime() < end && mouth && IsOverlapAABB(*mouth)) co_await NextFrame();
  drinking = false;
  // If the mouth went away before the time was up, the glass keeps what it holds.
  if (GameTime() < end || !HasLiquid()) co_return;
  Drain();
  SetLevel(0);
  PlaySound(drinkSound);
}

}  // namespace lumo::library
