/*
 * Shrinks a wearer's hair away under a cover and grows it back afterwards. Cover and Uncover
 * collect the locks concerned and start a routine on the hub, both through the same handle, so
 * that one takes over from the other. The first lock sets the pace for all of them, and without
 * any lock a routine ends without effect.
 */
#include "characters/wear/HairCover.h"

#include "characters/CharacterBehaviour.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace lumo::characters {
namespace {

constexpr float kCoverDelay = 0.3F;  // seconds
// The share of the remaining way covered in each frame. At 60 frames a second it would be 1/6, and
// a lock at scale 1 would go to 0.83, 0.69, 0.58 and 0.48, where Shrink stops.
constexpr float kEasePerFrame = 10 * kFrameTime;
constexpr float kHiddenScale = 0.5F;
constexpr float kGrownScale = 0.9F;

/// The fore hair comes first.
using Locks = std::vector<Ref<Node>>;

Locks LocksOf(const CharacterBehaviour& wearer, HairCover::Hair covered) {
  const HairHandler& hair = wearer.skinData.hairHandler;
  Locks locks;
  if (hair.hairWear) locks.emplace_back(hair.hairWear->GetNode());
  // A cover that does not take all the hair leaves the back hair out, so it is neither shrunk nor
  // switched on or off.
  if (hair.hairWearBack && covered == HairCover::Hair::All) locks.emplace_back(hair.hairWearBack->GetNode());
  return locks;
}

void EaseTowards(const Locks& locks, float scale, float share) {
  for (const Ref<Node>& lock : locks) lock->SetLocalScale(Lerp(lock->LocalScale(), Vec3(scale), share));
}

/// Both routines run on the hub, and so outlive the wearer.
bool Exists(const Locks& locks) { return !locks.empty() && locks.front(); }

Routine Shrink(Locks locks) {
  co_await Seconds(kCoverDelay);
  while (Exists(locks) && locks.front()->LocalScale().x > kHiddenScale) {
    // Aims at 0 but stops at kHiddenScale, since easing slows down near its target and the last
    // stretch would drag.
    EaseTowards(locks, 0, kEasePerFrame);
    co_await NextFrame();
  }
  // The loop also ends when the wearer has gone, and then there is nothing left to hide.
  if (!Exists(locks)) co_return;
  for (const Ref<Node>& lock : locks) lock->SetActive(false);
}

Routine Grow(Locks locks) {
  // HairHandler::kRestScale must lie above kGrownScale, or easing towards it would never end this
  // loop.
  while (Exists(locks) && locks.front()->LocalScale().x < kGrownScale) {
    EaseTowards(locks, HairHandler::kRestScale, kEasePerFrame);
    co_await NextFrame();
  }
  if (!Exists(locks)) co_return;
  // Easing only comes near the rest scale, so the last step sets it exactly.
  for (const Ref<Node>& lock : locks) lock->SetLocalScale(Vec3(HairHandler::kRestScale));
}

}  // namespace

void HairCover::Cover(CharacterBehaviour& wearer) {
  wearer.iSystem->Restart(routine, Shrink(LocksOf(wearer, covered)));
}

void HairCover::Uncover(CharacterBehaviour& wearer) {
  const Locks locks = LocksOf(wearer, covered);
  // Shrink ends by switching the locks off, so they must be on again before they can be seen
  // growing. They go on from the scale they have, even if Shrink was cut short.
  for (const Ref<Node>& lock : locks) lock->SetActive(true);
  wearer.iSystem->Restart(routine, Grow(locks));
}

}  // namespace lumo::characters
