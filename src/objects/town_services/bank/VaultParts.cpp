#include "objects/town_services/bank/VaultParts.h"

#include <algorithm>

#include "core/systems/IOScrollingObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/library/doors/DoorParts.h"

namespace lumo::services {

using namespace core;

namespace {

constexpr float kStep = 0.01F;  // seconds between steps; shorter than a frame, so one step a frame

Routine Scale(Ref<Node> panel, float from, float to) {
  panel->SetLocalScale(Vec3(from));
  while (true) {
    const float x = panel->LocalScale().x;
    if (to > from ? x >= 0.9F : x <= 0.1F) break;
    const float share = std::clamp(kFrameTime * 10, 0.0F, 1.0F);
    panel->SetLocalScale(Vec3(x + ((to - x) * share)));
    co_await Seconds(kStep);
  }
  panel->SetLocalScale(Vec3(to));
  if (to == 0) panel->SetActive(false);
}

// The panel's picture and those of its parts (the close key stands out at a corner), in the panel's own frame at
// full size, whatever it is scaled to now.
Rect FullSizeBounds(const Node& panel) {
  const Ref<SpriteRenderer> own = panel.Get<SpriteRenderer>();
  Rect bounds = own ? own->LocalBounds() : Rect{};
  for (const Ref<Node>& part : panel.Children()) {
    const Ref<SpriteRenderer> sprite = part->Get<SpriteRenderer>();
    if (!sprite || !part->IsActiveSelf()) continue;
    const Rect at = sprite->LocalBounds();
    const Vec2 offset(part->LocalPosition());
    const Vec2 scale(part->LocalScale());
    bounds = bounds.Union({offset + (at.min * scale), offset + (at.max * scale)});
  }
  return bounds;
}

}  // namespace

Collider& KeepClosedTouchShape(const IObject& object) {
  Node& keeper = Node::Create("Main Touch Collider", object.GetNode());
  keeper.SetActive(false);
  keeper.SetPosition(Vec3(0));
  auto& shape = keeper.Add<Collider>();
  shape.CopyFrom(object.TouchCollider());
  return shape;
}

void GatedSlots::Follow(const IObject& door, bool isOpen, const Ref<Collider>& closedShape,
                        const Ref<Collider>& openShape, const std::vector<Ref<Node>>& slots,
                        const std::vector<Ref<Node>>& closedSlots) {
  const int now = isOpen ? library::kOpen : library::kClosed;
  if (std::exchange(state, now) != now) {
    since = GameTime();
    library::TakeShape(door, now, closedShape, openShape);
  }
  if (GameTime() - since < kDelay) return;
  // In every step, so that what comes into a slot later follows the door too.
  for (const Ref<Node>& slot : slots) {
    if (slot) library::SetReachable(*slot, isOpen);
  }
  for (const Ref<Node>& slot : closedSlots) {
    if (slot) library::SetReachable(*slot, !isOpen);
  }
}

void VaultDoor::Init(IObject& door) {
  animator = door.Get<Animator>();
  closedShape = KeepClosedTouchShape(door);
}

void VaultDoor::Follow(const IObject& door, bool isOpen, const Ref<Collider>& openShape,
                       const std::vector<Ref<Node>>& slots) {
  gate.Follow(door, isOpen, closedShape, openShape, slots);
}

void VaultDoor::Swing(bool open) const {
  if (animator) animator->Play(open ? "anim1" : "anim0");
}

void PopUpPanel::TransitionOut(Component& owner, const Ref<Node>& panel) {
  Stop();
  panel->SetActive(true);
  // It grows where it stands, beside its door: the room turns to show it whole, even on a narrow screen.
  const Ref<IEntity> entity = owner.GetNode().Get<IEntity>();
  if (entity && entity->iSystem && entity->iSystem->scrollingListner) {
    const Rect local = FullSizeBounds(*panel);
    const float scale = panel->Parent() ? panel->Parent()->Scale().x : 1;
    const float x = panel->Position().x;
    entity->iSystem->scrollingListner->BringIntoView(x + (local.min.x * scale), x + (local.max.x * scale));
  }
  transitionRoutine = owner.Start(Scale(panel, 0, 1));
}

void PopUpPanel::TransitionIn(Component& owner, const Ref<Node>& panel) {
  Stop();
  transitionRoutine = owner.Start(Scale(panel, 1, 0));
}

}  // namespace lumo::services
