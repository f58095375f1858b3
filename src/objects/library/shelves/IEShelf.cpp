/*
 * The shelf takes whatever is not below its own bottom, makes it a child and moves it to a clamped
 * x, a fixed height and a depth that depends on the number of children.
 */
#include "objects/library/shelves/IEShelf.h"

#include "core/entities/IObject.h"
#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IEShelf);

void IEShelf::Init() {
  id = ID::GROUNDSURFACE;
  acceptInterateeSound = Sound("Audio/drop");
}

bool IEShelf::OnHandleInteractee(IObject& interactee) {
  if (interactee.Bottom() < Bottom()) return false;
  HandleInteractee(interactee);
  return true;
}

void IEShelf::HandleInteractee(IObject& interactee) {
  CheckSortingGroup(interactee);
  interactee.SetParent(this);
  // This has to follow SetParent: x must be local to the shelf, and SetZ counts the newcomer. With
  // localZ 0 and dz 0.01, the third child goes to -0.03.
  const Vec3 place(SetPlacementRange(interactee.LocalPosition().x), localY, SetZ());
  interactee.MoveToLocal(place, interactee.Bottom() < Top() ? LerpFunction() : LerpFunction::GetGroundHitFunction());
}

float IEShelf::SetPlacementRange(float pos) {
  const float reach = Width() / 2 * placementRange;
  return std::clamp(pos, -reach, reach);
}

float IEShelf::SetZ() { return localZ - dz * static_cast<float>(GetNode().ChildCount()); }

}  // namespace lumo::library
