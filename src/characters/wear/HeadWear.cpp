/*
 * Applies a hat's effects to its wearer and takes them back. Each OnPutOn runs HeadWear's first,
 * which shrinks the hat and hands its decorations to the wearer, then adds its own effect: an
 * animation, an unseen wearer or covered hair. Each OnTakenOff runs in the same order.
 */
#include "characters/wear/HeadWear.h"

#include "characters/CharacterBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::characters {
namespace {

constexpr float kWornScale = 0.8F;

}  // namespace

LUMO_DEFINE(HeadWear);
LUMO_DEFINE(HeadGearAdvance);
LUMO_DEFINE(HeadWearSpecial);
LUMO_DEFINE(Helmet);

void HeadWear::OnPutOn(CharacterBehaviour& wearer) {
  SetLocalScale(Vec3(kWornScale));
  wearer.HandleHeadwearExtras(CharacterExtraDecors);
}

void HeadWear::OnTakenOff(CharacterBehaviour& wearer) { wearer.RemoveHeadwearExtras(); }

void HeadGearAdvance::OnPutOn(CharacterBehaviour& wearer) {
  HeadWear::OnPutOn(wearer);
  GetAnimator().Play("anim1");
}

void HeadGearAdvance::OnTakenOff(CharacterBehaviour& wearer) {
  HeadWear::OnTakenOff(wearer);
  GetAnimator().Play("anim0");
}

void HeadGearAdvance::OnRegistered() {
  HeadWear::OnRegistered();
  // The parent link tells whether the hat is worn, so a restarted animator picks up the worn pose
  // again.
  if (Wearer()) GetAnimator().Play("anim1");
}

void HeadWearSpecial::OnPutOn(CharacterBehaviour& wearer) {
  HeadWear::OnPutOn(wearer);
  wearer.InVisible();
}

void HeadWearSpecial::OnTakenOff(CharacterBehaviour& wearer) {
  HeadWear::OnTakenOff(wearer);
  // The animator is optional here and is looked for among the children.
  if (const Ref<Animator> animator = GetNode().GetInChildren<Animator>()) animator->Play("anim0");
  wearer.Visible();
}

void Helmet::OnPutOn(CharacterBehaviour& wearer) {
  HeadWear::OnPutOn(wearer);
  hairCover.Cover(wearer);
}

void Helmet::OnTakenOff(CharacterBehaviour& wearer) {
  HeadWear::OnTakenOff(wearer);
  hairCover.Uncover(wearer);
}

}  // namespace lumo::characters
