/*
 * Makes an animal that does a trick when pressed, carries a rider and eats. On registering, it
 * binds the parts below it to itself, and they use that link unchecked, so binding must come
 * before anything is offered to them. Seat and mouth each decide what they accept, then play their
 * own state on the animal's animator.
 */
#include "characters/animals/FourLeggedBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "objects/library/food/IOEatable.h"

namespace lumo::characters {
namespace {

constexpr float kHoldTime = 1.5F;  // seconds

}  // namespace

LUMO_DEFINE(FourLeggedBehaviour);
LUMO_DEFINE(FourLeggedPart);
LUMO_DEFINE(FourLeggedBackSeat);
LUMO_DEFINE(FourLeggedMouth);

void FourLeggedBehaviour::Init() {
  id = ID::FOUR_LEGGED;
  onReleaseFilter.AddInteractors(
      {ID::CHARACTER_PALETTE, ID::WALL, ID::GROUND, ID::BOUNDARIES, ID::COUNTER_SURFACE, ID::GAP});
  if (!animator) animator = GetNode().GetInChildren<Animator>(Search::All);
}

void FourLeggedBehaviour::OnRegistered() {
  PaletteObject::OnRegistered();
  // Each part copies the animal's hub, so this has to run once the animal has one.
  for (const auto& part : GetNode().GetAllInChildren<FourLeggedPart>(Search::All)) part->ReInitialize(*this);
}

Ref<core::IObject> FourLeggedBehaviour::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // A second press starts the 1.5 seconds afresh, so two presses in quick succession give one
  // trick.
  holdTimer.Stop();
  holdTimer = After(kHoldTime, [this] { OnHold(); });
  return PaletteObject::OnPointerDown(worldPoint, pointerId);
}

Ref<core::IObject> FourLeggedBehaviour::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  holdTimer.Stop();
  return PaletteObject::OnPointerDrag(worldPoint, pointerId);
}

void FourLeggedBehaviour::OnHold() const { animator->Play("exercise_1"); }

void FourLeggedPart::ReInitialize(FourLeggedBehaviour& animal) {
  fourLegged = animal;
  SetISystem(animal.iSystem);
}

void FourLeggedPart::PlayOnAnimal(const std::string& state) const {
  // An empty name means that the part has no animation to show.
  if (!state.empty()) fourLegged->animator->Play(state);
}

bool FourLeggedBackSeat::OnHandleInteractee(core::IObject& interactee) {
  // Everything is checked before anything changes, so a refused object stays as it was.
  if (child || interactee.id != ID::CHARACTER || fourLegged->inPalette) return false;
  Hold(interactee, Vec3(0));
  child = interactee;
  child->GetNode().SetLocalRotation(kNoRotation);
  child->SetLocalScaleLerped(Vec3(1));
  PlayOnAnimal(AnimStateAfterSitting);
  return true;
}

void FourLeggedBackSeat::OnChildRemoved(IEntity& removed) {
  // Anything other than the seated rider may leave without freeing the seat.
  if (child != &removed) return;
  child->SetLocalScaleLerped(Vec3(1));
  child->GetNode().SetLocalRotation(kNoRotation);
  // Cleared last, since the lines above still need it. From here on the seat takes a new rider.
  child = nullptr;
}

void FourLeggedMouth::Init() {
  id = ID::FOUR_LEGGED_MOUTH;
  InitEater();
}

bool FourLeggedMouth::OnHandleInteractee(core::IObject& interactee) {
  // Goes by the type and not by the id, so food of any kind will do.
  if (!interactee.As<library::IOEatable>()) return false;
  EatAnimation(*this);
  Swallow(*this, interactee);
  PlayOnAnimal(AnimStateOnEating);
  return true;
}

}  // namespace lumo::characters
