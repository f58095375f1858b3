#include "objects/library/gifts/GiftBox.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "objects/library/gifts/Unwrapping.h"

namespace lumo::library {

namespace {

constexpr float kWriggleTime = 0.5F;  // seconds
constexpr float kPuffTime = 0.1F;     // before the gift shows, and again before the box goes

}  // namespace

LUMO_DEFINE(GiftBox);

void GiftBox::Init() {
  IOSimpleTap::Init();
  id = core::ID::FOOD;
}

bool GiftBox::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!opening && giftObj) opening = Start(Open());
  return true;
}

Routine GiftBox::Open() {
  if (animator) animator->Play("anim1");
  co_await Seconds(kWriggleTime);
  if (PoofAnim) LeavePuff(*this, *PoofAnim);
  co_await Seconds(kPuffTime);
  Reveal(*this, *std::exchange(giftObj, nullptr));
  GetNode().Destroy(kPuffTime);
}

Json GiftBox::ToJSON() {
  Json record = IOSimpleTap::ToJSON();
  // The gift has never been in play, so there is no more to say of it than what it is.
  if (giftObj) record.Set("giftObj", giftObj->IObject::ToJSON());
  return record;
}

void GiftBox::FromJSON(const Json& record) {
  const Ref<IObject> saved = iSystem->Recreate(record["giftObj"]);
  if (!saved) return;
  if (giftObj) giftObj->GetNode().Destroy();
  giftObj = saved;
  giftObj->SetParent(this);
  giftObj->GetNode().SetActive(false);
}

}  // namespace lumo::library
