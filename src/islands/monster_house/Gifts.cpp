/*
 * Runs a gift box that opens by tap or by key, and two holders that take musical instruments. The
 * box keeps its state in `currentState1`: `StateUpdate` shows the matching picture a little later,
 * while `OpenDoor` and `CloseDoor` switch the colliders at once. The key changes the box through
 * those same members. The holders accept by id and make the instrument their child.
 */
#include "islands/monster_house/Gifts.h"

#include "core/entities/RestPoint.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::islands {

using core::IEntity;
using core::IObject;
namespace ID = core::ID;

LUMO_DEFINE(IOGiftBox);
LUMO_DEFINE(IOKey);
LUMO_DEFINE(IOGifts);
LUMO_DEFINE(IOGiftsHolder);
LUMO_DEFINE(IOMusicInstrument);

namespace {

constexpr float kPictureDelay = 0.2F;  // seconds after a change of state
constexpr float kInFront = 1;

}  // namespace

void IOGiftBox::Init() {
  IOSimple::Init();
  id = ID::GIFT_BOX;
  if (!States.empty()) totalState1 = static_cast<int>(States.size());
  // The closed shape is read from the colliders before anything can open the box; `CloseDoor`
  // relies on it.
  closeTouchColOffset = TouchCollider().Offset();
  closeTouchColSize = TouchCollider().Size();
  closeMainCol = MainCollider().Size();
  closeMainColOffset = MainCollider().Offset();
  StateUpdate();
}

void IOGiftBox::StateUpdate() {
  // The state is read when the delay is over, so after two quick taps both calls show the latest
  // one. In state 1 of two, the first picture is hidden and the second shown.
  CallLater(kPictureDelay, [this] {
    for (int state = 0; state < std::ssize(States); ++state) {
      if (States[state]) States[state]->SetActive(state == currentState1);
    }
  });
}

bool IOGiftBox::OnTap(Vec2 worldPoint, int /*pointerId*/) {
  // A tap on something lying in the box is left to that thing and does not work the lid.
  for (const Ref<IObject>& part : children) {
    if (part && part->IsOverlapPoint(worldPoint)) return false;
  }
  ++currentState1;
  // Two states go 0, 1, 0. The check avoids a division by zero where there are no states.
  if (totalState1 > 0) currentState1 %= totalState1;
  StateUpdate();
  // Only states 1 and 0 change the colliders and make a sound; a third state would keep the open
  // shape.
  if (currentState1 == 1) {
    PlaySound(openClip);
    OpenDoor();
  } else if (currentState1 == 0) {
    PlaySound(closeClip);
    CloseDoor();
  }
  return true;
}

void IOGiftBox::OpenDoor() {
  MainCollider().SetSize(openMainCol);
  MainCollider().SetOffset(openMainColOffset);
  TouchCollider().SetOffset(openTouchColOffset);
  TouchCollider().SetSize(openTouchColSize);
}

void IOGiftBox::CloseDoor() {
  MainCollider().SetSize(closeMainCol);
  MainCollider().SetOffset(closeMainColOffset);
  TouchCollider().SetOffset(closeTouchColOffset);
  TouchCollider().SetSize(closeTouchColSize);
}

bool IOGiftBox::OnObstructInteractee(IObject& interactee) {
  // Instruments are not dropped, so one can be brought to what is in or behind the box.
  if (interactee.As<IOMusicInstrument>()) return false;
  interactee.DropTo(Bottom(), Position().z - kInFront);
  return true;
}

void IOKey::Init() {
  IOSimple::Init();
  id = ID::MYSTERY_KEY;
  onReleaseFilter.AddInteractors({ID::MYSTERY_BOX, ID::GIFT_BOX});
}

// Reached as the key comes over the box: the hover step alone is never offered a partner.
bool IOKey::OnHoverEnter(IEntity& interactor) { return Open(interactor) || IOSimple::OnHoverEnter(interactor); }

bool IOKey::OnHover(IEntity& interactor) { return Open(interactor) || IOSimple::OnHover(interactor); }

bool IOKey::Open(IEntity& interactor) {
  const Ref<IOGiftBox> box = interactor.As<IOGiftBox>();
  if (interactor.id != ID::GIFT_BOX || !box) return false;
  // Hovering may call this again and again, so a box that is already open is left as it is. It
  // still counts as handled, which keeps the base class's hover from running.
  if (!box->IsOpen()) {
    ++box->currentState1;
    box->StateUpdate();
    box->OpenDoor();
  }
  return true;
}

void IOGifts::Init() {
  id = ID::GIFT;
  isStatic = true;
}

bool IOGifts::OnHandleInteractee(IObject& interactee) {
  if (interactee.id != ID::MUSIC_INSTRUMENT) return false;
  musicalInstrument = interactee;
  interactee.SetParent(this);
  interactee.SetLocalPosition(WithZ(interactee.LocalPosition(), 0));
  // Stands the instrument with its bottom at this object's y and keeps its x.
  const Vec3 at = interactee.PositionAfterSettingBottom(Position().y);
  interactee.MoveTo({at.x, at.y, Position().z});
  return true;
}

void IOGiftsHolder::Init() {
  id = ID::GIFT;
  isStatic = true;
}

bool IOGiftsHolder::OnHandleInteractee(IObject& interactee) {
  if (interactee.id != ID::MUSIC_INSTRUMENT) return false;
  musicalInstrument = interactee;
  interactee.SetParent(this);
  const Vec3 rest = core::RestPoint::OffsetOf(interactee);
  // Brings the instrument's rest point onto `baseLine`: 0.5 with an offset of 0.2 gives 0.3.
  interactee.MoveToLocal({baseLine.x - rest.x, baseLine.y - rest.y, baseLine.z});
  return true;
}

void IOMusicInstrument::Init() {
  IOSimple::Init();
  id = ID::MUSIC_INSTRUMENT;
  // Both holders carry the id `GIFT`, so one entry covers them.
  onReleaseFilter.AddInteractors({ID::GIFT});
}

}  // namespace lumo::islands
