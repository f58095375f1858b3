/*
 * Hangs a saline bag on a stand and lets its liquid sink. The stand takes a bag in
 * OnHandleInteractee and remembers it in saline, which decides whether the tube shows and whether
 * Drain goes on. Drain runs on the stand but moves the liquid through the bag's DrainStep.
 * OnChildRemoved and OnRestored keep saline in step with what hangs from the hook.
 */
#include "objects/care_home/clinic/Drip.h"

#include <algorithm>

#include "characters/wear/Tethered.h"
#include "core/surfaces/IEMainGround.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"

namespace lumo::clinic {

using namespace core;

namespace {

constexpr float kDrainRate = 0.3F;   // of what is left, per second of each step
constexpr float kDrainStep = 0.1F;   // seconds between steps
constexpr float kNearMark = 0.1F;    // how near the mark counts as there
constexpr float kBelowStand = 0.1F;  // where what the stand pushes off lands, under its foot

// Covers a share of the way left, so steps shrink toward the target. With rate 0.3 and a frame
// time of, say, 0.02, a gap of 1 becomes 0.994.
Vec3 Toward(Vec3 from, Vec3 to, float rate) { return from + (to - from) * std::clamp(kFrameTime * rate, 0.0F, 1.0F); }

}  // namespace

LUMO_DEFINE(IOSalinePack);
LUMO_DEFINE(IOSalineStand);

// The bag

void IOSalinePack::Init() {
  id = ID::SALINEPACK;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND,
                                  ID::BOUNDARIES, ID::BASKET, ID::CHAIR, ID::DUSTBIN, ID::CONVEYOR_BELT, ID::GIFTPAPER,
                                  ID::GAP, ID::TRASH, ID::LUGGAGECARRIER, ID::SALINESTAND});
  if (saline) saline->SetLocalPosition(starts);
}

// Steps toward the mark keep shrinking, so less than 0.1 above it counts as empty. A bag without a
// liquid node is empty too, which ends a drain at once.
bool IOSalinePack::IsEmpty() const { return !saline || saline->LocalPosition().y < ends.y + kNearMark; }

Routine IOSalinePack::DecrasingLiquid() {
  while (!IsEmpty()) {
    DrainStep();
    co_await Seconds(kDrainStep);
  }
}

void IOSalinePack::DrainStep() const {
  if (saline) saline->SetLocalPosition(Toward(saline->LocalPosition(), ends, kDrainRate));
}

// The stand

void IOSalineStand::Init() {
  id = ID::SALINESTAND;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::BOUNDARIES, ID::DUSTBIN,
                                  ID::CONVEYOR_BELT, ID::GAP, ID::TRASH, ID::LUGGAGECARRIER, ID::SALINEPACK});
  if (!hook) hook = GetNode();
  ShowDrip(false);
}

// Also catches a change of the band's wearer, which no other method here reacts to.
void IOSalineStand::IUpdate() {
  Base::IUpdate();
  ShowDrip(static_cast<bool>(saline));
}

void IOSalineStand::ShowDrip(bool shown) const {
  // A band that somebody wears stays with them.
  if (bands) bands->GetNode().SetActive(shown || bands->Wearer());
  if (rope) rope->SetActive(shown);
}

bool IOSalineStand::OnHandleInteractee(IObject& interactee) {
  const Ref<IOSalinePack> pack = interactee.As<IOSalinePack>();
  if (!pack) return false;
  if (saline && saline != pack) {
    // Cleared before the old bag is detached, so that OnChildRemoved finds no match and does not
    // hide the drip during a swap.
    const Ref<IOSalinePack> old = std::exchange(saline, nullptr);
    old->SetParent(nullptr);
    OnObstructInteractee(*old);
  }
  saline = pack;
  interactee.SetParent(this, hook);
  // Puts the bag's hook, not its origin, on the stand's point: with the point at y 3 and the hook
  // 1 above the origin, the origin goes to y 2.
  const Vec3 hung{salinePoint.x - pack->hangingPoint.x, salinePoint.y - pack->hangingPoint.y, salinePoint.z};
  if (iSystem->IsRestoring()) {
    interactee.SetLocalPosition(hung);
  } else {
    interactee.MoveToLocal(hung);
  }
  ShowDrip(true);
  return true;
}

bool IOSalineStand::OnObstructInteractee(IObject& interactee) {
  // With the stand's foot at -2, a thing whose bottom is at -1.5 is dropped to -2.1, while one at
  // -2.3 stays where it is.
  if (interactee.id == ID::SALINESTAND || interactee.id == ID::SALINEBAND || interactee.Bottom() < Bottom()) {
    return false;
  }
  const float foot = Bottom() - kBelowStand;
  interactee.DropTo(foot, iSystem->mainGround->GetZOrder(foot));
  return true;
}

void IOSalineStand::OnChildRemoved(IEntity& child) {
  Base::OnChildRemoved(child);
  LogDebug("{} leaves the drip stand", child.Name());
  if (saline && &child == saline.Get()) {
    saline = nullptr;
    ShowDrip(false);
  }
}

void IOSalineStand::OnRestored() {
  // The hung bag is not among the component's listed fields, so it is found again from what the
  // hook holds.
  for (const Ref<IObject>& held : HeldObjects(hook)) {
    if (const Ref<IOSalinePack> pack = held.As<IOSalinePack>()) saline = pack;
  }
  ShowDrip(static_cast<bool>(saline));
}

Routine IOSalineStand::Drain() {
  // Only the bag that hung when the band was put on: a new one ends this drain.
  const Ref<IOSalinePack> pack = saline;
  while (pack && saline == pack && !pack->IsEmpty()) {
    pack->DrainStep();
    co_await Seconds(kDrainStep);
  }
}

}  // namespace lumo::clinic
