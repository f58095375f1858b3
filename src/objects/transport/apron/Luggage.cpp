#include "objects/transport/apron/Luggage.h"

#include <algorithm>
#include <limits>

#include "characters/PaletteObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "objects/transport/terminal/SendAway.h"

namespace lumo::apron {

using namespace core;

LUMO_DEFINE(IOTrolleyConnect);
LUMO_DEFINE(IOLuggage);
LUMO_DEFINE(IOLuggageCarrier);

namespace {

constexpr float kHookedDepth = -0.005F;  // a hooked cart is drawn just in front of the one it hangs behind
constexpr float kHookStep = 0.1F;
constexpr float kShrinkTime = 1;  // seconds

}  // namespace

LimitMarkers LimitMarkers::Of(const IEntity& entity) {
  LimitMarkers limits;
  if (!entity.iSystem) return limits;
  // A room without its markers has no limits, rather than none to read.
  const Node& room = entity.iSystem->GetNode();
  if (const Ref<Node> left = room.FindDeep("leftLimit")) limits.left = left->Position().x;
  if (const Ref<Node> right = room.FindDeep("rightLimit")) limits.right = right->Position().x;
  return limits;
}

Vec3 LimitMarkers::Clamp(Vec3 position) const { return Clamp(position, 0, 0); }

Vec3 LimitMarkers::Clamp(Vec3 position, float behind, float ahead) const {
  if (left == 0 && right == 0) return position;
  const float lowest = std::min(left, right) + behind;
  const float highest = std::max(left, right) - ahead;
  // Longer than the range, it stands in the middle of it.
  position.x = lowest <= highest ? std::clamp(position.x, lowest, highest) : (lowest + highest) / 2;
  return position;
}

// The carts

void IOTrolleyConnect::Init() {
  id = ID::LUGGAGETROLLEY;
  onReleaseFilter.AddInteractors({ID::LUGGAGETROLLEY, ID::DELETE, ID::GROUND, ID::WALL});
  limits = LimitMarkers::Of(*this);
}

Vec3 IOTrolleyConnect::OnPositionUpdate(Vec3 newPosition) {
  // A finger keeps the head of a chain within the limits; the carts behind it follow it. Whatever comes back with the
  // room or rides on something is placed by its holder.
  if (!parent && draggingPointerId != EMPTY) newPosition = ChainWithinLimits(newPosition);
  return IObject::OnPositionUpdate(newPosition);
}

// The touch area covers the chain: pulled to a limit, or hooked on behind a head that stands at one, carts beyond the
// room's end would be out of the child's reach.
Vec3 IOTrolleyConnect::ChainWithinLimits(Vec3 position) const {
  const Rect chain = TouchCollider().Bounds();
  const float at = Position().x;
  return limits.Clamp(position, std::max(0.0F, at - chain.min.x), std::max(0.0F, chain.max.x - at));
}

bool IOTrolleyConnect::OnHandleInteractee(IObject& interactee) {
  const Ref<IOTrolleyConnect> cart = interactee.GetNode().Get<IOTrolleyConnect>();
  if (!cart || childTrolley || cart->isParentCar) return false;
  // A chain let go over one of its own carts would hook its head behind its tail.
  if (GetNode().IsWithin(cart->GetNode())) return false;
  const Collider& front = MainCollider();
  const Collider& back = cart->MainCollider();
  const Vec2 frontHalf = front.Size() / 2.0F;
  const Vec2 cartHalf = back.Size() / 2.0F;
  cart->SetParent(this);
  SetCollider();
  LineUp(*cart, frontHalf, front.Offset().x, cartHalf);
  return true;
}

void IOTrolleyConnect::LineUp(IOTrolleyConnect& cart, Vec2 frontHalf, float frontOffsetX, Vec2 cartHalf) {
  // Its right edge against this cart's left edge, the two bottoms level.
  const Vec2 frontOffset{frontOffsetX, MainCollider().Offset().y};
  const Vec2 cartOffset = cart.MainCollider().Offset();
  const float x = frontOffset.x - frontHalf.x - cartHalf.x - cartOffset.x;
  const float y = (frontOffset.y - frontHalf.y) - (cartOffset.y - cartHalf.y);
  cart.MoveToLocal({x, y, kHookedDepth},
                   {.function = Ease::linear, .step = kHookStep, .OnFinish = [front = Ref(*this)](IObject& /*cart*/) {
                      if (!front) return;
                      front->SetCollider();
                      front->KeepChainWithinLimits();
                    }});
}

void IOTrolleyConnect::KeepChainWithinLimits() {
  Ref<IOTrolleyConnect> head(*this);
  while (head->parent) {
    const Ref<IOTrolleyConnect> front = head->parent->GetNode().Get<IOTrolleyConnect>();
    if (!front) return;  // carried on something else, which places it
    head = front;
  }
  if (head->draggingPointerId != EMPTY) return;  // the finger's moves keep it within
  const Vec3 at = head->Position();
  if (const Vec3 kept = head->ChainWithinLimits(at); kept != at) head->MoveTo(kept);
}

void IOTrolleyConnect::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  const Ref<IOTrolleyConnect> cart = thing.GetNode().Get<IOTrolleyConnect>();
  if (!cart) return;
  childTrolley = cart;
  cart->SetCollider();
}

void IOTrolleyConnect::OnChildAttached(IEntity& child) {
  IObject::OnChildAttached(child);
  if (const Ref<IOTrolleyConnect> cart = child.GetNode().Get<IOTrolleyConnect>()) childTrolley = cart;
}

void IOTrolleyConnect::OnChildRemoved(IEntity& child) {
  IObject::OnChildRemoved(child);
  if (childTrolley && childTrolley->GetInstanceID() == child.GetInstanceID()) childTrolley = nullptr;
  SetCollider();
}

void IOTrolleyConnect::SetCollider() {
  if (templateGuid.empty()) return;
  float minX = std::numeric_limits<float>::max();
  float maxX = std::numeric_limits<float>::lowest();
  for (const Ref<SpriteRenderer>& sprite : GetNode().GetAllInChildren<SpriteRenderer>()) {
    // A cart on its way off is no longer part of the chain.
    if (childTrolley == nullptr && sprite->GetNode().GetInParents<IOTrolleyConnect>().Get() != this) continue;
    const Rect bounds = sprite->Bounds();
    minX = std::min(minX, bounds.min.x);
    maxX = std::max(maxX, bounds.max.x);
  }
  if (minX > maxX) return;
  const Rect own = MainCollider().Bounds();
  const Vec3 at = Position();
  Collider& touch = TouchCollider();
  touch.SetSize({maxX - minX, own.Height()});
  touch.SetOffset({(minX + maxX) / 2 - at.x, own.Center().y - at.y});
  InteracteeCollider().CopyFrom(touch);
  if (parent) {
    if (const Ref<IOTrolleyConnect> front = parent->GetNode().Get<IOTrolleyConnect>()) front->SetCollider();
  }
}

// The suitcases

void IOLuggage::Init() {
  IOSimple::Init();
  onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND});
  limits = LimitMarkers::Of(*this);
}

Vec3 IOLuggage::OnPositionUpdate(Vec3 newPosition) {
  if (!parent && draggingPointerId != EMPTY) newPosition = limits.Clamp(newPosition);
  return IOSimple::OnPositionUpdate(newPosition);
}

// The hatch

void IOLuggageCarrier::Init() {
  id = ID::LUGGAGECARRIER;
  isStatic = true;
  onReleaseFilter.AddInteractors({ID::BASKET});
}

bool IOLuggageCarrier::Fits(const IObject& interactee) const {
  const Vec2 own = MainCollider().Size();
  const Vec2 size = interactee.InteracteeCollider().Bounds().Size();
  if (MatchHeight && size.y > own.y) return false;
  if (MatchWidth && size.x > own.x) return false;
  return !MatchArea || size.x * size.y <= own.x * own.y;
}

bool IOLuggageCarrier::OnHandleInteractee(IObject& interactee) {
  if (!Fits(interactee)) return false;
  const Ref<IOLuggage> luggage = interactee.GetNode().Get<IOLuggage>();
  if (characterOnly && luggage) return false;
  const bool isPerson = interactee.id == ID::CHARACTER;
  if (luggageOnly && isPerson) return false;
  if (!luggage && !isPerson) return false;
  interactee.ToggleAllColliders(false);
  interactee.SetParent(this);
  PlaySound(swallowSound);
  std::erase_if(swallowing, [](const auto& each) { return !each.first; });
  swallowing.emplace_back(interactee, interactee.GetNode().LocalScale());
  Start(ScaleDown(interactee, interactee.GetNode().LocalScale()));
  return true;
}

void IOLuggageCarrier::OnSaving() {
  for (const auto& [thing, size] : swallowing) {
    if (thing && thing->parent.Get() == this) thing->GetNode().SetLocalScale(size);
  }
}

Routine IOLuggageCarrier::ScaleDown(Ref<IObject> interactee, Vec3 startScale) {
  for (float t = 0; t < kShrinkTime; co_await NextFrame()) {
    if (!interactee || interactee->parent.Get() != this) co_return;
    t += kFrameTime;
    const float share = std::clamp(t / kShrinkTime, 0.0F, 1.0F);
    const Vec3 at = interactee->LocalPosition();
    interactee->SetLocalPosition(at + (center - at) * share);
    interactee->GetNode().SetLocalScale(startScale * Eased(Ease::inBack, 1.0F, 0.0F, share));
  }
  if (!interactee || interactee->parent.Get() != this) co_return;
  OnChildRemoved(*interactee);
  interactee->SetParent(nullptr);
  interactee->GetNode().SetLocalScale(startScale);
  interactee->ToggleAllColliders(true);
  // Gone in: a person goes back to the drawer, a thing of the room's comes back to its place after a while.
  terminal::SendAway(*interactee, *this);
}

}  // namespace lumo::apron
