/*
 * Gives the castle's carried things their shared base and adds a kind that is turned while
 * carried. Init records the sizes and rotations, picking up applies the carried pose, and a stand
 * later uses the same fields to undo it.
 */
#include "islands/princess_castle/PrincessObject.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"

namespace lumo::princess_castle {

namespace ID = core::ID;

LUMO_DEFINE(IOSObject_Princess);
LUMO_DEFINE(IORotatingObj_Princess);

void IOSObject_Princess::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors(
      {ID::TABLE_SHELF, ID::BASKET_CONTAINER, ID::CHOPPING_PAD, ID::CLOTH_WARDROBE, ID::BASKET});
  spriteRenderer = GetNode().GetInChildren<SpriteRenderer>(Search::All);
}

void IOSObject_Princess::OnSelected() {
  IOSimple::OnSelected();
  // Clears the order that a drawer or brush holder gave the sprite.
  SetSortingOrder(0);
}

void IOSObject_Princess::SetSortingOrder(int a) const {
  if (spriteRenderer) spriteRenderer->sortingOrder = a;
}

void IORotatingObj_Princess::Init() {
  IOSObject_Princess::Init();
  height = Height() + 0.5F;
  sizeX = MainCollider().Size().x;
  sizeY = MainCollider().Size().y;
  rotEuler = RotationZ(rot);
  startRotEuler = RotationZ(startRot);
}

Node& IORotatingObj_Princess::TurningPart() const {
  const Ref<Node> first = child && GetNode().ChildCount() > 0 ? GetNode().Child(0) : nullptr;
  return first ? *first : GetNode();
}

void IORotatingObj_Princess::OnSelected() {
  IOSObject_Princess::OnSelected();
  // Width and height change places: a box 1 by 4 becomes 4 by 1 while carried.
  SetInteracteeCollider(sizeY, sizeX);
  SetObjectRotation();
}

void IORotatingObj_Princess::SetInteracteeCollider(float x, float y) { InteracteeCollider().SetSize({x, y}); }

void IORotatingObj_Princess::SetObjectRotation() { TurningPart().SetRotation(rotEuler); }

Vec3 IORotatingObj_Princess::PositionAfterSettingBottom(float bottomInWorld) const {
  const Vec3 at = Position();
  // With the bottom at 2, a height of 1.5 and an offset of 0.25, y is 2 + 0.75 - 0.25 = 2.5.
  return {at.x, bottomInWorld + height / 2 - MainCollider().Offset().y, at.z};
}

void IORotatingObj_Princess::FillLiquid(Color color, float duration) { Restart(filling, FadeIn(color, duration)); }

Routine IORotatingObj_Princess::FadeIn(Color color, float duration) {
  // The colour changes in one step after the wait; a duration of 0 still waits one frame.
  for (float time = 0; time <= duration; time += kFrameTime) co_await NextFrame();
  if (filler) filler->color = color;
}

bool IORotatingObj_Princess::isFilled() const { return filler && filler->color.a == 1; }

}  // namespace lumo::princess_castle
