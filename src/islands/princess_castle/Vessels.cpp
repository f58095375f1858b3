/*
 * Liquid here is a colour handed from one object to the next. Food dropped in the pot blends its
 * colour into the pot's filler, a spoon held there long enough copies it, and FillLiquid passes it
 * on to a cup; a carried bottle or teapot calls FillLiquid on the vessel it touches. Steam is
 * settled from two sides: the knob tells the pans already on its burners, and a burner asks the
 * knob when a pan is set down. Timed steps run as routines, with flags such as filling and
 * removing to keep a second run from starting meanwhile.
 */
#include "islands/princess_castle/Vessels.h"

#include "core/entities/Overlaps.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "objects/library/food/IOEatableItem.h"

namespace lumo::princess_castle {

namespace ID = core::ID;
using core::IEntity;
using core::IObject;
using core::LerpFunction;

LUMO_DEFINE(IOCup_Princess);
LUMO_DEFINE(IOGlassObject_Princess);
LUMO_DEFINE(IOLadle_Princess);
LUMO_DEFINE(IOCutlery_Princess);
LUMO_DEFINE(IORotatingFiller_Derived);
LUMO_DEFINE(IOTeaPot_Princess);
LUMO_DEFINE(IOCookingVessel_Princess);
LUMO_DEFINE(IOCookingVesselLid_Princess);
LUMO_DEFINE(IOSwitchingFire_Princess);
LUMO_DEFINE(IECookingVessel_Princess);
LUMO_DEFINE(IEBurnerShelf_Princess);

namespace {

constexpr float kDrinkTime = 0.5F;  // seconds for a cup to be drunk empty
constexpr float kPourWait = 0.5F;   // seconds from the spoon's tilt to the cup's fill
constexpr float kPourTime = 0.5F;
constexpr float kSpoonTilt = -70;  // degrees, over a vessel
// Counted in interactors visited by the spoon's IUpdate, not in frames or seconds: two interactors
// in one frame advance it by two.
constexpr int kCounterCycle = 11;

}  // namespace

// ---- Cups and glasses

void IOCup_Princess::Init() {
  IORotatingObj_Princess::Init();
  id = ID::CUP;
  height = Height();
  onReleaseFilter.AddInteractors({ID::PLATE_CONTAINER, ID::CHARACTER_MOUTH});
}

bool IOCup_Princess::OnHoverEnter(IEntity& interactor) {
  if (interactor.id != ID::CHARACTER_MOUTH) return IORotatingObj_Princess::OnHoverEnter(interactor);
  FillLiquid(kClear, kDrinkTime);
  return true;
}

// Unlike OnHoverEnter, a mouth here still goes on to the base class after the drink is asked for.
bool IOCup_Princess::OnHover(IEntity& interactor) {
  if (interactor.id == ID::CHARACTER_MOUTH) FillLiquid(kClear, kDrinkTime);
  return IORotatingObj_Princess::OnHover(interactor);
}

// The colour doesn't blend: it stays as it was for the whole duration and then changes at once.
// The gulp needs a filler that is still visible, and oneTimeCall keeps it from sounding again
// until a run has finished.
Routine IOCup_Princess::FadeIn(Color color, float duration) {
  if (!oneTimeCall && filler && filler->color.a > 0) {
    PlaySound("drinking");
    oneTimeCall = true;
  }
  // The test is <=, so even a duration of 0 waits one frame.
  for (float time = 0; time <= duration; time += kFrameTime) co_await NextFrame();
  oneTimeCall = false;
  if (filler) filler->color = color;
}

void IOGlassObject_Princess::Init() {
  IORotatingObj_Princess::Init();
  id = ID::GLASS;
  onReleaseFilter.AddInteractors({ID::PLATE_CONTAINER, ID::WATER_TAP});
}

void IOLadle_Princess::Init() {
  IORotatingObj_Princess::Init();
  id = ID::CUTLERY;
}

// ---- The spoon

void IOCutlery_Princess::Init() {
  IORotatingObj_Princess::Init();
  id = ID::CUTLERY;
  onReleaseFilter.AddInteractors({ID::COOKING_POT});
}

void IOCutlery_Princess::SetRotation() { TurningPart().SetRotation(RotationZ(kSpoonTilt)); }

void IOCutlery_Princess::SetObjectRotation() {
  // OnEmpty clears the filler but not liquidColor, so a poured-out spoon counts as empty from here
  // on. Without a filler the old colour stays.
  if (filler) liquidColor = filler->color;
  TurningPart().SetRotation(rotEuler);
}

// The comparisons are strict, so boxes that merely share an edge don't overlap: x from 0 to 2
// against x from 2 to 4 fails at 2 > 2.
bool IOCutlery_Princess::Overlapping(const Rect& b1, const Rect& b2) {
  return b1.min.x < b2.max.x && b1.max.x > b2.min.x && b1.min.y < b2.max.y && b1.max.y > b2.min.y;
}

// Tilts the spoon over a glass, cup or pot and delays turning it back, so that it doesn't flicker
// when vessels and other things are touched by turns. alreadyTilted remembers a vessel met in the
// current count. Say the spoon moves on to one other thing with counter at 5: the seventh pass
// reaches 11 and merely clears alreadyTilted, and the eighteenth reaches 11 again and turns it
// back.
void IOCutlery_Princess::IUpdate() {
  IORotatingObj_Princess::IUpdate();
  if (!IsSelected()) return;
  for (const Ref<IEntity>& entity : GetCastedInteractors()) {
    const int kind = entity->id;
    if (kind == ID::GLASS || kind == ID::CUP || kind == ID::COOKING_POT) {
      if (!tilted) {
        tilted = true;
        SetRotation();
      }
      alreadyTilted = true;
      if (kind == ID::COOKING_POT && !filling) {
        if (const Ref<IECookingVessel_Princess> pot = entity.As<IECookingVessel_Princess>()) Start(OnFill(pot));
      }
      // A glass tilts the spoon but starts no pouring here; that goes through OnEmptyInGlass.
      if (kind == ID::CUP && !removing && !IsEmpty(liquidColor)) {
        if (const Ref<IORotatingObj_Princess> cup = entity.As<IORotatingObj_Princess>()) Start(OnEmpty(cup));
      }
    } else if (tilted && !alreadyTilted && counter >= kCounterCycle) {
      tilted = false;
      SetObjectRotation();
    }
    if (counter >= kCounterCycle) {
      alreadyTilted = false;
      counter = 0;
    }
    ++counter;
  }
}

Routine IOCutlery_Princess::OnFill(Ref<IECookingVessel_Princess> pot) {
  filling = true;
  float left = kDipTime;
  // The dip must be unbroken: lifting the spoon out early leaves time over, so no colour is taken
  // and the next dip starts again from kDipTime. The pot is tested each time round because it may
  // go away during a wait.
  while (left > 0 && pot && Overlapping(MainCollider().Bounds(), pot->MainCollider().Bounds())) {
    co_await NextFrame();
    left -= kFrameTime;
  }
  if (left <= 0 && pot) {
    liquidColor = pot->GetLiquidColor();
    if (filler) filler->color = liquidColor;
  }
  filling = false;
}

Routine IOCutlery_Princess::OnEmpty(Ref<IORotatingObj_Princess> target) {
  // This return comes before removing is set, so a full target doesn't block later pouring.
  if (!target || target->isFilled()) co_return;
  // Copied before the wait, so a change to liquidColor in the meantime can't alter what reaches
  // the target.
  const Color poured = liquidColor;
  removing = true;
  if (filler) filler->color = kClear;
  co_await Seconds(kPourWait);
  if (target) target->FillLiquid(poured, kPourTime);
  removing = false;
}

void IOCutlery_Princess::OnEmptyInCup(IOCup_Princess& cup) { Start(OnEmpty(&cup)); }

void IOCutlery_Princess::OnEmptyInGlass(IOGlassObject_Princess& glass) { Start(OnEmpty(&glass)); }

// ---- Bottles and the teapot

// The bottle's own step would stop every sound of the room each frame; only the carrying is kept.
void IORotatingFiller_Derived::IUpdate() {
  IOSimple::IUpdate();  // NOLINT(bugprone-parent-virtual-call): past the filler's own step, as said above
  if (IsSelected()) Fill(GetRotatingObj_Princess());
}

Ref<IORotatingObj_Princess> IORotatingFiller_Derived::GetRotatingObj_Princess() const {
  if (!scanCollider || !scanCollider->GetNode().IsActive()) return nullptr;
  for (const Ref<IEntity>& entity : core::EntitiesTouching(*this, *scanCollider)) {
    if (const Ref<IORotatingObj_Princess> vessel = entity.As<IORotatingObj_Princess>()) return vessel;
  }
  return nullptr;
}

// Called each frame while the bottle is carried, with null when no vessel is touched. Only null
// resets the sound flag: over a vessel that has become full the spout turns back but the flag
// stays, so the sound plays once until the bottle has left every vessel.
void IORotatingFiller_Derived::Fill(const Ref<IORotatingObj_Princess>& target) {
  Node& spout = renderer ? renderer->GetNode() : GetNode();
  if (!target) {
    spout.SetLocalRotation(kNoRotation);
    isPouringSoundPlayed_D = false;
    return;
  }
  if (target->isFilled()) {
    spout.SetLocalRotation(kNoRotation);
    return;
  }
  target->FillLiquid(liquidColor, kPourTime);
  spout.SetLocalRotation(RotationZ(rotation));
  if (!std::exchange(isPouringSoundPlayed_D, true)) PlaySound(pouringSound);
}

void IOTeaPot_Princess::Init() {
  IORotatingFiller::Init();
  id = ID::TEAPOT;
  onReleaseFilter.AddInteractors({ID::PLATE_CONTAINER, ID::CUP, ID::TABLE_SHELF});
}

Ref<IORotatingObj_Princess> IOTeaPot_Princess::GetRotatingObj_Princess() const {
  if (!scanCollider || !scanCollider->GetNode().IsActive()) return nullptr;
  for (const Ref<IEntity>& entity : core::EntitiesTouching(*this, *scanCollider)) {
    const Ref<IORotatingObj_Princess> vessel = entity.As<IORotatingObj_Princess>();
    if (!vessel) continue;
    const Ref<IEntity> stand = vessel->parent;
    // Skips just this vessel and keeps looking, so another one touched at the same time can still
    // be filled.
    if (stand && (stand.As<IECupStand_Princess>() || stand.As<IECutleryStand_Princess>())) continue;
    return vessel;
  }
  return nullptr;
}

// ---- The pan, its lid and the stove

void IOCookingVessel_Princess::Init() {
  IOSimple::Init();
  id = ID::COOKING_VESSEL;
  onReleaseFilter.AddInteractors({ID::TABLE_SHELF});
  if (steam) steam->looping = false;
}

// Switching off clears looping without stopping the particles outright; IsSteaming reads that flag
// and so turns false at once.
void IOCookingVessel_Princess::BurnerVessel(bool switching) {
  if (!steam) return;
  steam->looping = switching;
  if (switching) steam->Play();
}

bool IOCookingVessel_Princess::IsSteaming() const { return steam && steam->looping; }

void IOCookingVesselLid_Princess::Init() {
  IOSObject_Princess::Init();
  id = ID::COOKING_VESSEL_LID;
  onReleaseFilter.AddInteractors({ID::COOKING_POT});
}

bool IOSwitchingFire_Princess::OnTap(Vec2 worldPoint, int pointerId) {
  IOSimpleTap::OnTap(worldPoint, pointerId);
  ShowFire();
  return true;
}

// Whether the fire is lit follows the knob's state, after a tap and after a visit alike.
void IOSwitchingFire_Princess::OnRestored() {
  IOSimpleTap::OnRestored();
  ShowFire();
}

void IOSwitchingFire_Princess::ShowFire() {
  // State 0 is the lit one, which agrees with shouldSmokeCome starting as true.
  const bool on = currentState == 0;
  if (onlySteam) {
    if (steam) steam->SetActive(on);
    return;
  }
  // Kept as well as passed on, because a pan set down later learns of the fire through IsOn in
  // TakeVessel.
  shouldSmokeCome = on;
  for (const Ref<IEBurnerShelf_Princess>& burner : forSteamEffect) {
    if (!burner) continue;
    if (const Ref<IOCookingVessel_Princess> vessel = burner->Vessel()) vessel->BurnerVessel(on);
  }
}

void IECookingVessel_Princess::Init() {
  id = ID::COOKING_POT;
  changeTime = 4;
}

Color IECookingVessel_Princess::GetLiquidColor() const { return fillerSR ? fillerSR->color : kClear; }

bool IECookingVessel_Princess::OnHandleInteractee(IObject& interactee) {
  if (interactee.id == ID::COOKING_VESSEL_LID) {
    if (interactee.Bottom() < Bottom()) return false;
    // The lid closes the pot by switching off its collider; OnChildRemoved switches it on again,
    // so the two must stay paired.
    MainCollider().SetEnabled(false);
    HandleInteractee(interactee);
    return true;
  }
  incTime = 0;
  const Ref<library::IOEatableItem> food = interactee.As<library::IOEatableItem>();
  if (!food) return false;
  // Both colours are passed by value before the food is destroyed, so the blend doesn't depend on
  // the food still existing.
  Start(ChangeColor(GetLiquidColor(), food->eatableColor));
  food->TryDestroyEatable();
  return true;
}

void IECookingVessel_Princess::HandleInteractee(IObject& interactee) {
  const LerpFunction easing = interactee.Bottom() < Top() ? LerpFunction() : LerpFunction::GetGroundHitFunction();
  // The parent is set first because the move below is given in the pot's local space.
  interactee.SetParent(this);
  const Vec3 at = GetNode().ToLocal(interactee.PositionAfterSettingBottom(Top() + localY));
  interactee.MoveToLocal({at.x, at.y, localZ}, easing);
}

void IECookingVessel_Princess::OnChildRemoved(IEntity& /*child*/) { MainCollider().SetEnabled(true); }

Routine IECookingVessel_Princess::ChangeColor(Color currentColor, Color changedColor) {
  PlaySound("juicer vessel");
  while (incTime < changeTime) {
    // The blend is complete after one second, whatever changeTime is: at incTime 0.5 it is
    // halfway, and from 1 up to changeTime the final colour is simply written again.
    if (fillerSR) fillerSR->color = Lerp(currentColor, changedColor, std::min(incTime, 1.0F));
    incTime += kFrameTime;
    co_await NextFrame();
  }
}

bool IEBurnerShelf_Princess::OnHandleInteractee(IObject& interactee) {
  if (interactee.id != ID::COOKING_VESSEL && interactee.id != ID::CUTLERY) return false;
  // A pan on the burner turns away whatever comes next, cutlery included. Cutlery isn't recorded
  // by TakeVessel, so a pan can still join a spoon.
  if (objectPresent()) return false;
  if (const Ref<IOCookingVessel_Princess> vessel = interactee.As<IOCookingVessel_Princess>()) TakeVessel(*vessel);
  HandleInteractee(interactee, localY);
  return true;
}

void IEBurnerShelf_Princess::TakeVessel(IOCookingVessel_Princess& vessel) {
  onPlaceChecking = true;
  iObject = &vessel;
  forSteamEffect = &vessel;
  if (smokeChecking && smokeChecking->IsOn()) vessel.BurnerVessel(true);
}

// Only the pan's leaving matters: a spoon lifted off, or the pan given back to the same burner, keeps it.
void IEBurnerShelf_Princess::OnChildRemoved(IEntity& child) {
  if (!forSteamEffect || forSteamEffect.Get() != &child) return;
  if (child.parent.Get() == this) return;
  // forSteamEffect keeps pointing at the pan after it leaves; clearing onPlaceChecking is what
  // makes Vessel() return null, so the knob no longer reaches it.
  iObject = nullptr;
  onPlaceChecking = false;
  forSteamEffect->BurnerVessel(false);
}

}  // namespace lumo::princess_castle
