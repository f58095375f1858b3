/*
 * Takes in things dropped on the castle's shelves, stands, boxes and holders. OnHandleInteractee
 * decides by id or height whether a thing is accepted, and HandleInteractee then makes it a child
 * and moves it to its place. The easing is chosen first, while the thing is still where it was let
 * go, and the parent is set before the move, whose target is in the shelf's own space. Stands also
 * turn carried objects upright, using the sizes and rotations those objects recorded in Init.
 */
#include "islands/princess_castle/PrincessShelves.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "islands/princess_castle/PrincessObject.h"

namespace lumo::princess_castle {

namespace ID = core::ID;
using core::IEntity;
using core::IObject;
using core::LerpFunction;

LUMO_DEFINE(IEShelf_Princess);
LUMO_DEFINE(IETableShelf_Princess);
LUMO_DEFINE(IEStand_Princess);
LUMO_DEFINE(IECupStand_Princess);
LUMO_DEFINE(IEKnifeBox_Princess);
LUMO_DEFINE(IECutleryStand_Princess);
LUMO_DEFINE(IEBasketContainer_Princess);
LUMO_DEFINE(IEBrushHolder_Princess);
LUMO_DEFINE(IEDrawerShelf_Princess);
LUMO_DEFINE(IETissueBox_Princess);
LUMO_DEFINE(IEShowerHandle_Princess);

namespace {

constexpr float kShelfDepth = -0.01F;
constexpr float kShelfRange = 0.8F;
constexpr int kTurnSteps = 10;
constexpr float kTurnShare = 0.2F;
constexpr float kTurnWait = 0.01F;  // seconds

}  // namespace

void IEShelf_Princess::Init() {
  IEGroundSurface::Init();
  // Set after the base Init, so that the shelf's own depth and range stand.
  localZ = kShelfDepth;
  placementRange = kShelfRange;
}

bool IEShelf_Princess::OnHandleInteractee(IObject& interactee) {
  if (!IsHighEnough(interactee)) return false;
  HandleInteractee(interactee, localY);
  return true;
}

LerpFunction IEShelf_Princess::Easing(const IObject& interactee) const {
  // A thing let go below the top gets the default easing; one at or above it lands with the ground
  // hit.
  return interactee.Bottom() < Top() ? LerpFunction() : LerpFunction::GetGroundHitFunction();
}

void IEShelf_Princess::HandleInteractee(IObject& interactee, float y) {
  const LerpFunction easing = Easing(interactee);
  interactee.SetParent(this);
  const Vec3 p = GetNode().ToLocal(interactee.PositionAfterSettingBottom(Top() + y));
  interactee.MoveToLocal({SetPlacementRange(p.x), p.y, SetZ(interactee.GetNode())}, easing);
}

float IEShelf_Princess::SetPlacementRange(float pos) const {
  // The width is the world's; the place is this shelf's own, so the reach is measured in its units.
  const float scale = GetNode().Scale().x == 0 ? 1 : std::abs(GetNode().Scale().x);
  // With a width of 10, a range of 0.8 and a scale of 2, reach is 5 * 0.8 / 2 = 2, so a thing at 3
  // is put at 2.
  const float reach = Width() / 2 * placementRange / scale;
  return std::clamp(pos, -reach, reach);
}

float IEShelf_Princess::SetZ(const Node& trans) const {
  float nearest = 0;
  for (const Ref<Node>& child : GetNode().Children()) {
    // The thing is already a child by now, so it is left out; otherwise its own depth would count.
    // With others at -0.01 and -0.02 and localZ at -0.01, it goes to -0.03, in front of them all.
    if (child.Get() != &trans) nearest = std::min(nearest, child->LocalPosition().z);
  }
  return localZ + nearest;
}

void IEShelf_Princess::OnChildRemoved(IEntity& /*child*/) { iObject = nullptr; }

void IETableShelf_Princess::Init() {
  IEShelf_Princess::Init();
  id = ID::TABLE_SHELF;
}

bool IETableShelf_Princess::OnHandleInteractee(IObject& interactee) {
  // Takes whatever is offered, with no check of its height.
  HandleInteractee(interactee, localY);
  return true;
}

void IETableShelf_Princess::HandleInteractee(IObject& interactee, float y) {
  const LerpFunction easing = Easing(interactee);
  interactee.SetParent(this);
  const Vec3 p = GetNode().ToLocal(interactee.PositionAfterSettingBottom(Top() + y));
  interactee.MoveToLocal({SetPlacementRange(p.x), SetPosY(y), SetZ(interactee.GetNode())}, easing);
}

void IEStand_Princess::HandleInteractee(IObject& interactee, float /*y*/) {
  const LerpFunction easing = Easing(interactee);
  interactee.SetParent(this);
  // For a thing that does not turn, the cast gives null and Rotate ends at once. The move below
  // runs alongside the turning.
  Start(Rotate(interactee.As<IORotatingObj_Princess>()));
  const Vec3 p = GetNode().ToLocal(interactee.PositionAfterSettingBottom(Top() + localY));
  // The thing keeps the x where it was dropped, with no clamp to the placement range; y and z are
  // the stand's.
  interactee.MoveToLocal({p.x, localY, localZ}, easing);
}

Routine IEStand_Princess::Rotate(Ref<IORotatingObj_Princess> turned) {
  if (!turned) co_return;
  // Whatever the object held is emptied as it is set down.
  turned->FillLiquid(kClear, 0);
  if (turned->child) turned->SetInteracteeCollider(turned->sizeX, turned->sizeY);
  co_await Seconds(kTurnWait);
  for (int step = 1; step <= kTurnSteps; ++step) {
    // Checked again after each wait, as the object may be gone by then.
    if (!turned) co_return;
    Node& part = turned->TurningPart();
    // Each step goes a fifth of the angle still left. After nine steps about 13 percent remains,
    // some 12 degrees of 90, so the tenth sets the resting rotation exactly.
    part.SetRotation(Slerp(part.Rotation(), turned->startRotEuler, kTurnShare));
    if (step == kTurnSteps) {
      part.SetRotation(turned->startRotEuler);
    } else {
      co_await Seconds(kTurnWait);
    }
  }
}

bool IECupStand_Princess::OnHandleInteractee(IObject& interactee) {
  if (interactee.id != ID::CUP) return false;
  HandleInteractee(interactee, localY);
  return true;
}

bool IEKnifeBox_Princess::OnHandleInteractee(IObject& interactee) {
  if (interactee.id != ID::KNIFE) return false;
  HandleInteractee(interactee, localY);
  return true;
}

bool IECutleryStand_Princess::OnHandleInteractee(IObject& interactee) {
  if (interactee.id != ID::CUTLERY) return false;
  HandleInteractee(interactee, localY);
  return true;
}

void IECutleryStand_Princess::HandleInteractee(IObject& interactee, float /*y*/) {
  const LerpFunction easing = Easing(interactee);
  interactee.SetParent(this);
  const Vec3 p = GetNode().ToLocal(interactee.PositionAfterSettingBottom(Top() + localY));
  // Each piece sets localY from its own height: one 2 tall goes to -2, so its origin lies that far
  // below the stand's. The value stays until the next piece comes.
  localY = -interactee.MainCollider().Size().y;
  Start(Rotate(interactee.As<IORotatingObj_Princess>()));
  interactee.MoveToLocal({p.x, localY, localZ}, easing);
}

void IEBasketContainer_Princess::Init() {
  IETableShelf_Princess::Init();
  id = ID::BASKET_CONTAINER;
}

bool IEBasketContainer_Princess::OnHandleInteractee(IObject& interactee) {
  // Baskets are refused, so one cannot be put into another here.
  if (interactee.id == ID::BASKET || !IsHighEnough(interactee)) return false;
  HandleInteractee(interactee, localY);
  return true;
}

void IEBrushHolder_Princess::Init() {
  IETableShelf_Princess::Init();
  id = ID::PRINCESS_BRUSHHOLDER;
}

bool IEBrushHolder_Princess::OnHandleInteractee(IObject& interactee) {
  if (interactee.id == ID::PRINCESS_BRUSH) {
    // Drawn behind sprites of order 0 while in the holder; picking it up sets it to 0 again.
    if (const Ref<IOSObject_Princess> brush = interactee.As<IOSObject_Princess>()) brush->SetSortingOrder(-1);
    HandleInteractee(interactee, localY);
  }
  return true;
}

bool IEDrawerShelf_Princess::OnHandleInteractee(IObject& interactee) {
  // Drawn in front of sprites of order 0 while it lies in the drawer, until it is picked up.
  if (const Ref<IOSObject_Princess> thing = interactee.As<IOSObject_Princess>()) thing->SetSortingOrder(1);
  HandleInteractee(interactee, localY);
  return true;
}

bool IETissueBox_Princess::OnHandleInteractee(IObject& interactee) {
  // Goes by the id alone, which both kinds of castle tissue carry.
  if (interactee.id != ID::TISSUE) return false;
  HandleInteractee(interactee, localY);
  return true;
}

}  // namespace lumo::princess_castle
