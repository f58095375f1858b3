/*
 * Holds one character on a pad, which arrives in one of two ways. A dropped one glides to the
 * stand point over several frames and then triggers the creator switch; one given through
 * SetCharacter is placed at once, without the switch. Either way, `current` is cleared by
 * OnChildRemoved when the character gets another parent.
 */
#include "core/entities/IECharacterSpawner.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::core {

namespace {

constexpr float kTakeInStep = 5;  // units a frame

}  // namespace

LUMO_DEFINE(IECharacterSpawner);

bool IECharacterSpawner::OnHandleInteractee(IObject& interactee) {
  if (current || interactee.Keeper() != SavedBy::Palette) return false;
  interactee.SetParent(this);
  current = interactee;
  Start(TakeIn());
  return true;
}

Routine IECharacterSpawner::TakeIn() {
  // The test is for exact equality, so the last step must land on the point: from 12 units away
  // the steps are 5, 5 and 2.
  while (current && current->LocalPosition() != characterStandPoint) {
    current->SetLocalPosition(MoveTowards(current->LocalPosition(), characterStandPoint, kTakeInStep));
    co_await NextFrame();
  }
  if (current) creatorSwitch();
}

void IECharacterSpawner::OnChildRemoved(IEntity& child) {
  if (current != &child) return;
  // Ends a glide still under way, so the switch is not triggered for a character that has left.
  StopAllRoutines();
  current = nullptr;
}

void IECharacterSpawner::SetCharacter(const Ref<IObject>& character) {
  const Ref<IObject> newcomer = character;  // NOLINT(performance-unnecessary-copy-initialization): it may be `current`
  if (const Ref<IObject> leaver = current) {
    // This calls back into OnChildRemoved, which clears `current`; the local reference keeps the
    // leaver at hand for the move below.
    leaver->SetParent(nullptr);
    if (!randomSpawnPoint.empty()) leaver->SetPosition(Position() + Random().Pick(randomSpawnPoint));
  }
  if (!newcomer) return;
  if (iSystem->gameplay.palette) iSystem->gameplay.palette->Adopt(*newcomer);
  newcomer->SetParent(this);
  // SetParent keeps the world pose, so the local position must be set after it.
  newcomer->SetLocalPosition(characterStandPoint);
  newcomer->SetLocalScaleLerped(Vec3(1));
  current = newcomer;
  if (particleEffect) particleEffect->Play();
}

}  // namespace lumo::core
