/*
 * Runs the fittings of a shop, which react to what is tapped, dragged, laid on them or taken away.
 * The scale sums its food afresh at every change instead of adding and subtracting. The receipt
 * printer goes from a tap through a timed routine to a waiting receipt, with its touch collider
 * off meanwhile. The trolley picks its facing from the point where the press began, and the
 * standing spot refuses a second character.
 */
#include "objects/town_services/shop/ShopFittings.h"

#include <fmt/format.h>

#include <cmath>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/ui/Text.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(ObjectsWeighingmachine);
LUMO_DEFINE(ReceiptPrint);
LUMO_DEFINE(IOSimpleTrolley);
LUMO_DEFINE(IOStanding);
LUMO_DEFINE(IOHeavyShoppingObjects);

namespace {

constexpr const char* kEmptyScale = "...";

float ToHundredths(float value) { return std::nearbyint(value * 100) / 100; }

// The shortest decimal of a number of hundredths: 1.5, not 1.50.
std::string Shortest(float value) {
  // With two decimals written, the trimming of zeros stops at the point at the latest: 10.00
  // shrinks to "10." and then to 10, its own zero kept.
  std::string text = fmt::format("{:.2f}", value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

// The scale

void ObjectsWeighingmachine::Init() {
  IOBasket::Init();
  weighingsound = SoundManager::GetAudioKey(weighingsound, "");
  ShowTotal();
}

// A thing without a collider weighs nothing; a box 0.8 wide and 1.2 high weighs 1.2.
float ObjectsWeighingmachine::MeasureWeight(const IObject& food) {
  const Ref<Collider> box = food.Get<Collider>();
  if (!box) return 0;
  return std::max(box->Size().x, box->Size().y);
}

bool ObjectsWeighingmachine::OnHandleInteractee(IObject& interactee) {
  // Food only, before the basket takes anything: what it took and then refused would stay on it, unweighed.
  if (interactee.id != ID::EATABLE) return false;
  handled = IOBasket::OnHandleInteractee(interactee);
  if (!handled) return false;
  weight = MeasureWeight(interactee);
  ShowTotal();
  if (weighingsound) PlaySound(weighingsound);
  return true;
}

void ObjectsWeighingmachine::OnChildRemoved(IEntity& child) {
  IOBasket::OnChildRemoved(child);
  if (const Ref<IObject> object = child.As<IObject>(); object && object->id == ID::EATABLE) {
    weight = MeasureWeight(*object);
  }
  ShowTotal();
}

void ObjectsWeighingmachine::OnSlotRestored(const SlotInfo& slot, IObject& thing) {
  IOBasket::OnSlotRestored(slot, thing);
  ShowTotal();
}

// The total is always that of what lies on it, so it can never go below nothing or miss what came back with the room.
void ObjectsWeighingmachine::ShowTotal() {
  float total = 0;
  for (const Ref<IObject>& thing : Child) {
    // Food no longer under the scale's node is left out even if Child still lists it, so a removal
    // counts at once.
    if (thing && thing->id == ID::EATABLE && thing->GetNode().IsWithin(GetNode())) total += MeasureWeight(*thing);
  }
  totalweight = ToHundredths(total);
  if (text) text->SetText(totalweight > 0 ? Shortest(totalweight) : kEmptyScale);
}

// The receipt printer

void ReceiptPrint::Init() {
  IOSimpleTap::Init();
  printSound = SoundManager::GetAudioKey(printSound, "");
}

bool ReceiptPrint::OnTap(Vec2 worldPoint, int pointerId) {
  // The handle guards the wait before the receipt exists and childTicket the time after, so a
  // second receipt cannot be started meanwhile.
  if (childTicket || printing) return false;
  IOSimpleTap::OnTap(worldPoint, pointerId);
  TouchCollider().SetEnabled(false);
  Restart(printing, CreateTicket());
  return true;
}

Routine ReceiptPrint::CreateTicket() {
  co_await Seconds(0.5F);
  if (printSound) PlaySound(printSound);
  co_await Seconds(delay);
  // With nothing to print, no receipt will leave later to switch the collider back on, so it is
  // done here.
  if (!ticket) {
    TouchCollider().SetEnabled(true);
    co_return;
  }
  IObject& made = Spawn(ticket, Position() + Vec3(x, y, z));
  made.GetNode().SetRotation(Quat(1, 0, 0, 0));
  made.SetParent(this);
  made.SetISystem(iSystem);
  made.GetNode().SetName(name);
  childTicket = made;
}

void ReceiptPrint::OnChildRemoved(IEntity& child) {
  IOSimpleTap::OnChildRemoved(child);
  if (childTicket && &child != childTicket.Get()) return;
  TouchCollider().SetEnabled(true);
  childTicket = nullptr;
}

void ReceiptPrint::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  childTicket = thing;
  thing.GetNode().SetName(name);
  TouchCollider().SetEnabled(false);
}

// The trolley

void IOSimpleTrolley::Init() {
  id = ID::SIMPLETROLLEY;
  onReleaseFilter.AddInteractors({ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::BOUNDARIES, ID::GAP});
  source = GetNode().Add<AudioSource>();  // its own, beside any that the template gives
}

Ref<IObject> IOSimpleTrolley::OnPointerDown(Vec2 worldPoint, int pointerId) {
  oldpos = Vec3(worldPoint, 0);
  return IObject::OnPointerDown(worldPoint, pointerId);
}

Vec3 IOSimpleTrolley::OnPositionUpdate(Vec3 newPosition) {
  // Pressed at x 2, it faces right at 2 or beyond and left at 1.9, since oldpos stays at the press
  // during the drag.
  MoveTrolley(newPosition.x >= oldpos.x ? 1 : 0);
  return IObject::OnPositionUpdate(newPosition);
}

void IOSimpleTrolley::MoveTrolley(int dir) {
  const bool right = dir == 1;
  // Mirrors only on a change of side, as negating the x scale at each step would flip it back and
  // forth. The flag starts false, so the picture has to face left as made.
  if (right == isPointingRight) return;
  isPointingRight = right;
  const Vec3 scale = GetNode().LocalScale();
  GetNode().SetLocalScale(Vec3(-scale.x, 1, 1));
}

Ref<IObject> IOSimpleTrolley::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  // Checked at each drag step, so that the rattle starts again once it has run out but is not cut
  // short by the next step.
  if (draggingPointerId == pointerId && source && !source->IsPlaying()) PlayMovingSound();
  return IObject::OnPointerDrag(worldPoint, pointerId);
}

void IOSimpleTrolley::PlayMovingSound() {
  if (!source) return;
  source->Stop();
  if (movingSound.Key) movingSound.PlayOn(*source);
}

Ref<IObject> IOSimpleTrolley::OnPointerUp(Vec2 worldPoint, int pointerId) {
  if (pointerId == draggingPointerId && source) source->Stop();
  return IObject::OnPointerUp(worldPoint, pointerId);
}

// The standing spot

void IOStanding::Init() {
  id = ID::STANDING;
  onReleaseFilter.Reset();
}

bool IOStanding::OnHandleInteractee(IObject& interactee) {
  if (interactee.id != ID::CHARACTER) return false;
  for (const Ref<IObject>& standing : HeldObjects()) {
    if (standing->id == ID::CHARACTER) return false;
  }
  interactee.SetParent(this);
  // The height of its origin above its feet: at y 5 with its bottom at 3.5 this is 1.5, so a mark
  // at -1 puts the origin at 0.5 and the feet on the mark.
  const float feet = interactee.Position().y - interactee.Bottom();
  interactee.MoveToLocal(Vec3(slotPoint.x, feet + slotPoint.y, slotPoint.z));
  return true;
}

// Heavy goods

void IOHeavyShoppingObjects::Init() {
  IOSimple::Init();
  onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND});
}

}  // namespace lumo::services
