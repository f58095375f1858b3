#include "objects/town_services/bank/IOLocker.h"

#include "core/sound/SoundManager.h"
#include "core/surfaces/LetFall.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::services {

using namespace core;
using library::kClosed;
using library::kOpen;

LUMO_DEFINE(IOLocker);

void IOLocker::Init() {
  IOAnimatedDoor::Init();
  id = ID::LOCKER;
  anim = Get<Animator>();
  lockedSound = SoundManager::GetAudioKey(lockedSound, "");
  unlockedSound = SoundManager::GetAudioKey(unlockedSound, "");
}

bool IOLocker::OnHandleInteractee(IObject& interactee) {
  // The big locker's keys share the kind.
  const Ref<library::LockerKey> newKey = interactee.As<library::LockerKey>();
  // An open door takes no key: one given back as it shuts would be taken in again.
  if (key || currentState != kClosed || (onHoverOpen && interactee.id != ID::LOCKERKEY) || !newKey) return false;
  key = newKey;
  key->SetParent(this);
  if (key->insertedKeySprite && key->spriteRenderer) key->spriteRenderer->sprite = key->insertedKeySprite;
  PutInside();
  toggling.Stop();
  toggling = Start(ToggleLocker());
  // Not taken: the closed door then stops the key at its foot.
  return false;
}

void IOLocker::OnChildRemoved(IEntity& child) {
  IOAnimatedDoor::OnChildRemoved(child);
  // A key taken back before the door opened stays in play.
  if (key && &child == key.Get()) {
    if (key->spriteRenderer) key->spriteRenderer->sprite = key->defaultKeySprite;
    key = nullptr;
  }
}

bool IOLocker::OnTap(Vec2 worldPoint, int pointerId) {
  if (currentState == kClosed) return true;
  if (const Ref<library::LockerKey> given = std::exchange(key, nullptr)) {
    given->GetNode().SetActive(true);
    if (given->spriteRenderer) given->spriteRenderer->sprite = given->defaultKeySprite;
    // Out of the locker first, so that it is the room's and may fall onto whatever lies below.
    LetLoose(*given);
  }
  if (unlockedSound) PlaySound(unlockedSound);
  IOAnimatedDoor::OnTap(worldPoint, pointerId);
  return false;
}

// The middle of the key on the middle of the door, which need not be where the door's root lies.
void IOLocker::PutInside() const {
  const Vec2 middle = Bounds().Center() + (Vec2(key->Position()) - key->Bounds().Center());
  key->SetPosition(Vec3(middle, key->Position().z));
}

void IOLocker::SwingOpen() {
  if (anim) anim->Play("anim1");
  currentState = kOpen;
}

Routine IOLocker::ToggleLocker() {
  co_await Seconds(0.5F);
  if (key) key->GetNode().SetActive(false);
  if (lockedSound) PlaySound(lockedSound);
  if (anim) anim->Play("anim1");
  currentState = kOpen;
}

// A key that has only just gone in counts as locked away.
void IOLocker::OnSaving() {
  if (key && currentState == kClosed && toggling) {
    key->GetNode().SetActive(false);
    currentState = kOpen;
  }
}

Json IOLocker::ToJSON() {
  Json record = IOAnimatedDoor::ToJSON();
  if (record.IsNull()) record = Json::Object({{"name", Name()}});
  Json children = Json::Array();
  if (key) children.Add(key->Record());
  record.Set("children", children);
  return record;
}

void IOLocker::FromJSON(const Json& record) {
  const Json& children = record["children"];
  if (!children.IsArray() || key) return;
  for (const Json& each : children.Items()) {
    const Ref<IObject> restored = RestoreChild(each);
    if (!restored) continue;
    key = restored.As<library::LockerKey>();
    if (!key) {
      // Not a locker key after all: it lies in the room.
      LetLoose(*restored);
      continue;
    }
    if (key->insertedKeySprite && key->spriteRenderer) key->spriteRenderer->sprite = key->insertedKeySprite;
    key->GetNode().SetActive(currentState == kClosed);
    break;
  }
}

}  // namespace lumo::services
