#include "objects/library/secrets/HiddenJewellery.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Define.h"

namespace lumo::library {

namespace {

constexpr float kPlacingDelay = 2;  // seconds in which things settle on the stands
constexpr float kLoweringDelay = 1.5F;
constexpr float kColliderDelay = 1;
constexpr float kStepTime = 0.1F;
constexpr float kStepShare = 10 * kFrameTime;  // of the way that is left
constexpr float kNearEnough = 0.5F;

}  // namespace

LUMO_DEFINE(HiddenJewellery);

void HiddenJewellery::Init() {
  Node& shape = Node::Create("Main Touch Collider", GetNode());
  shape.SetActive(false);
  secondCollid = shape.Add<Collider>();
  secondCollid->CopyFrom(TouchCollider());
  GetAnimator().Play("anim0");
  // Lowered before the room's record comes back: what lay on a stand was saved where the lowered stand held it, and
  // lowering the stand after that would carry it one stand's rise further down at each visit.
  PutAt(startposition);
  moving = Start(Place());
  FollowWithColliders();
}

void HiddenJewellery::IUpdate() {
  for (const Ref<Node>& stand : slots) {
    if (const Ref<Collider> box = stand->Get<Collider>()) box->SetEnabled(isReachable);
    for (const Ref<IObject>& object : stand->GetAllInChildren<IObject>()) object->ToggleAllColliders(isReachable);
  }
  Unmask(false);
  IObject::IUpdate();
}

bool HiddenJewellery::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  isUp = !isUp;
  Restart(moving, isUp ? Raise() : Lower());
  GetAnimator().Play(isUp ? "anim1" : "anim0");
  PlaySound(isUp ? downBtnSound : upBtnSound);
  FollowWithColliders();
  return true;
}

void HiddenJewellery::FollowWithColliders() {
  TouchCollider().CopyFrom(isUp && openCollid ? *openCollid : *secondCollid);
  After(kColliderDelay, [this, reachable = isUp] { isReachable = reachable; });
}

Routine HiddenJewellery::Place() {
  PlayAlong("anim0");
  co_await Seconds(kPlacingDelay);
  PutAt(startposition);
  Mask();
}

Routine HiddenJewellery::Raise() {
  co_await NextFrame();
  PlayAlong("anim1");
  co_await SlideTo(endposition);
  Unmask(true);
}

Routine HiddenJewellery::Lower() {
  Mask();
  co_await Seconds(kLoweringDelay);
  Mask();  // what was put on a stand meanwhile
  PlayAlong("anim0");
  co_await SlideTo(startposition);
}

Routine HiddenJewellery::SlideTo(std::vector<Ref<Node>> places) {
  while (std::abs(slots.at(1)->LocalPosition().y - places.at(1)->LocalPosition().y) > kNearEnough) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      slots[i]->SetLocalPosition(Lerp(slots[i]->LocalPosition(), places.at(i)->LocalPosition(), kStepShare));
    }
    co_await Seconds(kStepTime);
  }
  PutAt(places);
}

void HiddenJewellery::PutAt(const std::vector<Ref<Node>>& places) const {
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->SetLocalPosition(places.at(i)->LocalPosition());
}

void HiddenJewellery::PlayAlong(std::string_view state) const {
  for (const Ref<Animator>& each : animator) each->Play(state);
}

void HiddenJewellery::Mask() {
  for (const Ref<Node>& stand : slots) {
    for (const Ref<Renderer>& picture : stand->GetAllInChildren<Renderer>()) {
      if (picture->maskInteraction != MaskInteraction::None) continue;
      picture->maskInteraction = MaskInteraction::VisibleInsideMask;
      masked.push_back(picture);
    }
  }
}

/// What is snatched from a moving stand must not stay masked, or it would never be seen again.
void HiddenJewellery::Unmask(bool evenOnStands) {
  std::erase_if(masked, [&](const Ref<Renderer>& picture) {
    if (!picture) return true;
    const auto holdsIt = [&](const Ref<Node>& stand) { return picture->GetNode().IsWithin(*stand); };
    if (!evenOnStands && std::ranges::any_of(slots, holdsIt)) return false;
    picture->maskInteraction = MaskInteraction::None;
    return true;
  });
}

}  // namespace lumo::library
