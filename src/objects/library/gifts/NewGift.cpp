/*
 * Opens a present at its first tap: the puff is left behind, the wrapped object or a newly spawned
 * surprise is revealed, and the box goes shortly after. Until then a wrapped object stays inactive
 * as the box's child and is saved inside its record.
 */
#include "objects/library/gifts/NewGift.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/library/gifts/Unwrapping.h"

namespace lumo::library {

namespace {

constexpr float kBurstTime = 0.3F;  // seconds

}  // namespace

LUMO_DEFINE(NewGift);

void NewGift::Init() {
  IOSimple::Init();
  id = core::ID::GIFT_BOX;
}

bool NewGift::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // The box outlives the tap by kBurstTime, so later taps must not open it twice.
  if (std::exchange(isOpened, true)) return false;
  PlaySound(poofsound);
  LeavePuff(*this, *PoofAnim);
  // Emptying wrapped also keeps ToJSON from writing the object into the opened box's record.
  abc = wrapped ? std::exchange(wrapped, nullptr) : MakeSurprise();
  Reveal(*this, *abc);
  GetNode().Destroy(kBurstTime);
  return false;
}

core::IObject& NewGift::MakeSurprise() {
  random = Random().Range(0, static_cast<int>(gift.size()));
  return Spawn(gift.at(random), Position());
}

void NewGift::Wrap(IObject& object) {
  wrapped = object;
  object.SetParent(this);
  object.GetNode().SetActive(false);
}

Json NewGift::ToJSON() {
  Json record = IOSimple::ToJSON();
  if (wrapped) record.Set("giftObj", wrapped->Record());
  return record;
}

void NewGift::FromJSON(const Json& record) {
  if (const Ref<IObject> saved = RestoreChild(record["giftObj"])) Wrap(*saved);
}

}  // namespace lumo::library
