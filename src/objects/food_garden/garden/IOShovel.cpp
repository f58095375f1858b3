/*
 * Passes the work of digging to whatever lies under the shovel. Entering a target only claims the
 * hover; the hover call that follows finds out what kind of target it is and lets that object
 * advance its own state, while the shovel plays its stroke. A pit carries on by itself from there:
 * the shovel starts its animation, which calls back to bring out the find.
 */
#include "objects/food_garden/garden/IOShovel.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "objects/food_garden/garden/Farming.h"
#include "objects/food_garden/garden/IOHarvestField.h"

namespace lumo::garden {

using namespace core;

LUMO_DEFINE(IOShovel);
LUMO_DEFINE(IOPit);

void IOShovel::Init() {
  IOSimple::Init();
  id = ID::SHOVEL;
  onReleaseFilter.RemoveInteractors({ID::DUSTBIN});
  onReleaseFilter.AddInteractors({ID::HARVESTFIELD, ID::LADLE_STAND, ID::GROWABLEFIELD, ID::PIT});
  digSound = SoundManager::GetAudioKey(digSound, {});
}

void IOShovel::OnSelected() {
  UseReach(*this, newInteracteeCollider);
  IOSimple::OnSelected();
}

void IOShovel::OnReleased() {
  UseTouchShape(*this);
  IOSimple::OnReleased();
}

bool IOShovel::IsOverlapAABB(const IEntity& other) const { return ReachOverlaps(*this, other); }

bool IOShovel::OnHoverEnter(IEntity& interactor) {
  // Targets are matched by id here but by type in OnHover, so a new kind needs both: the id to be
  // claimed, and a type that OnHover can dig.
  if (interactor.id == ID::GROWABLEFIELD || interactor.id == ID::HARVESTFIELD || interactor.id == ID::PIT) return true;
  return IOSimple::OnHoverEnter(interactor);
}

bool IOShovel::OnHover(IEntity& interactor) {
  if (const Ref<IOHarvestField> bed = interactor.As<IOHarvestField>()) {
    // The stroke goes along as a callback, so the bed decides when it is played.
    bed->HarvestField([this] { Dig(); });
    if (iSystem && iSystem->Audio) iSystem->Audio->PlayOneShot(digSound);
    return true;
  }
  if (const Ref<IGrowingField> field = interactor.As<IGrowingField>()) {
    // The stroke depends on what PrepareField returns, but the hover counts as handled either way.
    if (field->PrepareField()) Dig();
    return true;
  }
  if (const Ref<IOPit> pit = interactor.As<IOPit>()) {
    Dig();
    pit->StartDigging();
    return true;
  }
  return IOSimple::OnHover(interactor);
}

void IOShovel::OnHoverExit(IEntity& interactor) {
  IOSimple::OnHoverExit(interactor);
  // Digging a garden bed starts again from nothing once the shovel has left it.
  if (const Ref<IOHarvestField> bed = interactor.As<IOHarvestField>()) bed->ResetHarvestField();
}

void IOShovel::Dig() {
  if (animator) animator->Replay("anim0");
}

void IOPit::Init() {
  id = ID::PIT;
  isStatic = true;
  pitAnimator = GetNode().GetInChildren<Animator>();
  if (pitAnimator) pitAnimator->Play("anim0");
}

void IOPit::StartDigging() {
  if (pitAnimator) pitAnimator->Play("anim1");
}

void IOPit::InstantiateObject() {
  if (!item) return;
  // What is buried is there again at each visit: it is the child's once taken.
  IObject& found = SpawnStock(item, Position());
  found.GetNode().SetRotation(kNoRotation);
  found.SetParent(this, itemParent);
}

}  // namespace lumo::garden
