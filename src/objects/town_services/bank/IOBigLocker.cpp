/*
 * Runs a door that opens on numbered keys. A key dropped on a hole is held there, and a second
 * later the hole has its locker look at all its holes; if each key matches, the door opens and the
 * holes are hidden. A tap on the shut door makes the same check at once, and a tap on the open one
 * shuts it. The locker's states value is handed on in every step to set the touch shape and what
 * is within reach.
 */
#include "objects/town_services/bank/IOBigLocker.h"

#include "core/LerpFunction.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(IOLockerKey);
LUMO_DEFINE(IOKeyHole);
LUMO_DEFINE(IOBigLocker);

void IOLockerKey::Init() {
  IOSimple::Init();
  id = ID::LOCKERKEY;
  onReleaseFilter.AddInteractors({ID::KEYHOLE});
  keySpriteRenderer = Get<SpriteRenderer>();
  if (!normalSprite && keySpriteRenderer) normalSprite = keySpriteRenderer->sprite;
  if (keySpriteRenderer) keySpriteRenderer->sprite = normalSprite;
  // Copied now, because IUpdate later overwrites the live touch shape with one of the two.
  normalCollider = KeepClosedTouchShape(*this);
}

void IOLockerKey::IUpdate() {
  // shownAs starts at -1, so the first step sets a shape in either case; after that one is copied
  // only when isHolded changes. Without a holdCollider the loose shape stays in use.
  if (std::exchange(shownAs, isHolded ? 1 : 0) != (isHolded ? 1 : 0)) {
    const Ref<Collider>& shape = isHolded && holdCollider ? holdCollider : normalCollider;
    if (shape) TouchCollider().CopyFrom(*shape);
  }
  IOSimple::IUpdate();
}

void IOLockerKey::SetHolded(bool holded) {
  isHolded = holded;
  if (!keySpriteRenderer) return;
  const Sprite& shown = holded ? holdSprite : normalSprite;
  // An unset sprite leaves the picture as it is.
  if (shown) keySpriteRenderer->sprite = shown;
}

void IOKeyHole::Init() {
  id = ID::KEYHOLE;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::LOCKERKEY});
}

bool IOKeyHole::OnHandleInteractee(IObject& interactee) {
  // The small lockers' keys share the kind.
  const Ref<IOLockerKey> newKey = interactee.As<IOLockerKey>();
  if (key || interactee.id != ID::LOCKERKEY || !newKey) return false;
  newKey->SetParent(this);
  newKey->MoveToLocal(keyPosition, LerpFunction::GetLerpFunction(Ease::linear, 3 * kFrameTime));
  Hold(*newKey);
  // A key swapped within the second restarts the wait, so only the newest key leads to a check.
  // The check reads the hole as it is by then: a key taken out meanwhile opens nothing.
  checking.Stop();
  checking = After(1, [this] {
    if (ISCorrectKey() && locker) locker->CheckKeyHoles();
  });
  return true;
}

void IOKeyHole::OnChildRemoved(IEntity& child) {
  if (!key || &child != key.Get()) return;
  key->SetHolded(false);
  key = nullptr;
}

// Puts the key straight in place and starts no check, so a locker restored with all its keys stays
// shut until it is tapped.
void IOKeyHole::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  const Ref<IOLockerKey> restored = thing.As<IOLockerKey>();
  if (!restored || key) return;
  restored->SetLocalPosition(keyPosition);
  Hold(*restored);
}

void IOKeyHole::Hold(IOLockerKey& newKey) {
  key = &newKey;
  key->SetHolded(true);
}

bool IOKeyHole::ISCorrectKey() const { return key && key->keyNumber == keyHoleNumber; }

void IOBigLocker::Init() {
  onReleaseFilter.Reset();
  animator = Get<Animator>();
  openSound = SoundManager::GetAudioKey(openSound, "");
  closeSound = SoundManager::GetAudioKey(closeSound, "");
  closeDoor = KeepClosedTouchShape(*this);
}

void IOBigLocker::IUpdate() {
  gate.Follow(*this, states != 0, closeDoor, openDoor, slots, keyHolesSlots);
  IObject::IUpdate();
}

bool IOBigLocker::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (states == 0) {
    CheckKeyHoles();
    return true;
  }
  states = 0;
  if (animator) animator->Play("anim0");
  PlayTapSound(closeSound);
  closing.Stop();
  closing = After(1, [this] { ShowKeyHoles(true); });
  return true;
}

void IOBigLocker::CheckKeyHoles() {
  if (!CheckingKeys()) return;
  // Reopening within a second of shutting must cancel the pending return of the holes. Shut at 0 s
  // and opened again at 0.4 s, the door would otherwise have them back at 1 s while it stands
  // open.
  closing.Stop();
  states = 1;
  if (animator) animator->Play("anim1");
  PlayTapSound(openSound);
  ShowKeyHoles(false);
}

bool IOBigLocker::CheckingKeys() const {
  // Unset entries count as filled, and an empty list passes. Holes 1 and 2 holding keys 1 and 3
  // fail, since 3 is not 2.
  return std::ranges::all_of(keyHoles, [](const Ref<IOKeyHole>& hole) { return !hole || hole->ISCorrectKey(); });
}

void IOBigLocker::PlayTapSound(const Sound& vaultSound) const {
  if (vaultSound) PlaySound(vaultSound);
}

void IOBigLocker::ShowKeyHoles(bool isShown) const {
  for (const Ref<IOKeyHole>& hole : keyHoles) {
    if (hole) hole->GetNode().SetActive(isShown);
  }
}

}  // namespace lumo::services
