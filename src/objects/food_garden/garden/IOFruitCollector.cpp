#include "objects/food_garden/garden/IOFruitCollector.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "objects/food_garden/garden/Farming.h"
#include "objects/library/food/IOEatable.h"

namespace lumo::garden {

using namespace core;

LUMO_DEFINE(IOFruitCollector);

void IOFruitCollector::Init() {
  IOSimple::Init();
  id = ID::FRUIT_COLLECTOR;
  onReleaseFilter.AddInteractors({ID::EATABLE});
}

void IOFruitCollector::OnSelected() {
  if (newCollider) UseReach(*this, newCollider);
  if (animator) animator->Play("anim1");
  IOSimple::OnSelected();
}

void IOFruitCollector::OnReleased() {
  if (newCollider) UseTouchShape(*this);
  if (animator) animator->Play("anim0");
  IOSimple::OnReleased();
}

bool IOFruitCollector::IsOverlapAABB(const IEntity& other) const { return ReachOverlaps(*this, other); }

bool IOFruitCollector::OnHoverEnter(IEntity& interactor) {
  const Ref<library::IOEatable> food = interactor.As<library::IOEatable>();
  if (!food) return IOSimple::OnHoverEnter(interactor);
  // A move that a holder started would carry it on once it is free.
  food->moveRoutine.Stop();
  // Plucked by the child's tool, it is the child's, and kept wherever it falls.
  food->belongsToChild = true;
  food->SetParent(nullptr);
  food->SetISystem(iSystem);
  food->OnReleased();
  return true;
}

void IOFruitCollector::OnHoverExit(IEntity& interactor) { IOSimple::OnHoverExit(interactor); }

}  // namespace lumo::garden
