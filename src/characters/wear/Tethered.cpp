/*
 * Keeps an item on a tube within reach of its holder. Init calls InitWorn and then Tie, which
 * records the home position; each IUpdate then calls Pull, which sends a stray item back. Both
 * classes share this through Tether and pass themselves in as the item.
 */
#include "characters/wear/Tethered.h"

#include "characters/Contacts.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::characters {
namespace {

constexpr float kReturnStep = 0.075F;

}  // namespace

LUMO_DEFINE(IOOxygenMask);
LUMO_DEFINE(IOSlineBand);

void Tether::Tie(WornItem& item, core::IEntity& holder) {
  // Drops the filter entries that InitWorn made, so Tie has to run after it.
  item.onReleaseFilter.Reset();
  item.onReleaseFilter.AddInteractors({ID::CHARACTER, ID::WALL, ID::GROUND});
  item.SetParent(holder);
  home = holder;
  // Read after SetParent, so that it is relative to the holder, as Return needs.
  initPos = item.LocalPosition();
}

Vec3 Tether::Restrict(Vec3 position) const {
  const Rect box = restricCollid->ShapeBounds();
  // With a box from 0 to 2, an x of 3 becomes 2, while z is kept.
  return {glm::clamp(Vec2(position), box.min, box.max), position.z};
}

bool Tether::ReturnFrom(WornItem& item, const core::IEntity& interactor) const {
  if (interactor.id != ID::GROUND && interactor.id != ID::WALL) return false;
  Return(item);
  return true;
}

void Tether::Pull(WornItem& item) const {
  if (!home || !home->GetNode().IsActive()) {
    // Its holder was thrown away while it was worn.
    item.SetParent(nullptr);
    item.DestroySceneObject();
    return;
  }
  const bool isOutOfReach = item.Wearer() && !restricCollid->ShapeBounds().Contains(item.Position());
  if (isOutOfReach || (!item.parent && !item.IsSelected())) Return(item);
}

void Tether::Return(WornItem& item) const {
  item.SetParent(home);
  item.MoveToLocal(initPos, {.step = kReturnStep});
}

void IOOxygenMask::Init() {
  InitWorn(ID::OXYGENMASK, Holdable::No);
  Tie(*this, *parentObj);
}

void IOOxygenMask::IUpdate() {
  MaskWear::IUpdate();
  Pull(*this);
}

bool IOOxygenMask::OnHandleInteractor(IEntity& interactor) {
  // An item that was sent home is not offered to the base class.
  return ReturnFrom(*this, interactor) || MaskWear::OnHandleInteractor(interactor);
}

void IOSlineBand::Init() {
  InitWorn(ID::SALINEBAND, Holdable::No);
  Tie(*this, *ioSalineStand);
}

void IOSlineBand::IUpdate() {
  WornItem::IUpdate();
  Pull(*this);
}

bool IOSlineBand::OnHandleInteractor(IEntity& interactor) {
  return ReturnFrom(*this, interactor) || WornItem::OnHandleInteractor(interactor);
}

void IOSlineBand::OnPutOn(CharacterBehaviour& /*wearer*/) {
  if (const Ref<IDripStand> stand = ioSalineStand.As<IDripStand>()) Restart(salining, stand->Drain());
}

}  // namespace lumo::characters
