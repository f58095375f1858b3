/*
 * Carries out the opening steps that gift boxes share: the puff moves to the room so that it
 * survives the box, and the gift takes over the box's place.
 */
#include "objects/library/gifts/Unwrapping.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"

namespace lumo::library {

namespace {

constexpr float kPuffLifetime = 3;  // seconds

}  // namespace

void LeavePuff(const core::IObject& box, Animator& puff) {
  puff.GetNode().SetParent(box.iSystem->GetNode());
  puff.GetNode().Destroy(kPuffLifetime);
  puff.Play("anim0");
}

void Reveal(core::IObject& box, core::IObject& gift) {
  const float foot = box.Bottom();
  box.SetParent(nullptr);
  box.ToggleAllColliders(false);
  box.templateGuid.clear();

  gift.GetNode().SetActive(true);
  box.iSystem->Attach(gift.GetNode());
  gift.SetParent(nullptr);
  gift.SetPosition(box.Position());
  // Works from the gift's current position, so the gift is first put at the box and then stood on
  // the box's foot.
  gift.SetPosition(gift.PositionAfterSettingBottom(foot));
  gift.StartPosition = gift.Position();
  gift.belongsToChild = true;
  gift.OnReleased();
}

}  // namespace lumo::library
