/*
 * Each object holds at most one other, so a pile grows link by link. Init measures the width limit
 * and the pivot height that OnHandleInteractee needs to judge and place the next one, and
 * OnChildRemoved frees the place.
 */
#include "objects/library/stacks/IOStack.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::library {

namespace ID = core::ID;

LUMO_DEFINE(IOStack);
LUMO_DEFINE(IOBagStack);

void IOStack::Init() {
  IOSimple::Init();
  id = ID::STACKOBJECT;
  onReleaseFilter.AddInteractors({ID::STACKOBJECT, ID::COPIER_MACHINE, ID::COUNTING_MACHINE});
  areaWidth = (stackArea ? *stackArea : MainCollider()).Size().x;
  distance = Position().y - Bottom();
}

bool IOStack::OnHandleInteractee(IObject& interactee) {
  const Ref<IOStack> next = interactee.As<IOStack>();
  if (childObj || interactee.id != ID::STACKOBJECT || !next || next->stackCategory != stackCategory) return false;
  if (next->MainCollider().Size().x > areaWidth) return false;
  // With stackPoint at y 0.2 and a pivot 0.3 above the bottom, the next one's pivot goes to 0.5.
  Hold(*next, stackPoint + Vec3(0, next->distance, 0));
  childObj = next;
  return true;
}

void IOStack::OnChildRemoved(IEntity& child) {
  if (childObj == &child) childObj = nullptr;
}

}  // namespace lumo::library
