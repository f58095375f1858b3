/*
 * Runs three things in a yard: a tree that ignores further taps while it reacts to one, a spawner
 * that keeps its branch stocked with fruit, and a bin that swallows what agrees to be dumped. Tree
 * and spawner each run a cycle, in which a collider or a flag holds off a second start until the
 * first is over.
 */
#include "islands/monster_house/Yard.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::islands {

using core::IObject;
namespace ID = core::ID;

LUMO_DEFINE(IOTreeTap);
LUMO_DEFINE(IEFruitSpawner);
LUMO_DEFINE(IODustbinMonster);

bool IOTreeTap::OnTap(Vec2 worldPoint, int pointerId) {
  // Stays off until EnableTouch turns it on again, so a second tap cannot land in mid-shake.
  TouchCollider().SetEnabled(false);
  return IOSimpleTap::OnTap(worldPoint, pointerId);
}

void IOTreeTap::EnableTouch() {
  ++currentState;
  UpdateState();
  TouchCollider().SetEnabled(true);
  for (const Ref<Node>& hidden : hideOnReady) {
    if (hidden) hidden->SetActive(false);
  }
}

void IEFruitSpawner::Init() {
  id = ID::EMPTY;
  IEntity::Start(SpawnAfter(0));
}

void IEFruitSpawner::OnUpdate() {
  // The fruit hangs as a child node, so no children means it was taken. The flag keeps later
  // frames from starting another routine during the wait.
  if (GetNode().ChildCount() == 0 && !spawning && iSystem) IEntity::Start(SpawnAfter(kRegrowTime));
}

Routine IEFruitSpawner::SpawnAfter(float time) {
  if (spawnAnimator && spawnAnimator->HasState("blink")) spawnAnimator->Play("blink");
  spawning = true;
  co_await Seconds(time);
  if (!spawnObjects.empty()) {
    const Template<IObject>& chosen = spawnObjects[Random().Range(0, static_cast<int>(spawnObjects.size()))];
    if (chosen && chosen.Get()) {
      // Stock, registered so that a finger can take it; once taken it is the child's.
      IObject& fruit = SpawnStock(chosen, GetNode().ToWorld(spawnPosition));
      fruit.SetParent(this);
      fruit.SetLocalPosition(spawnPosition);
      fruit.GetNode().SetLocalRotation(kNoRotation);
      spawnAnimator = fruit.GetNode().GetInChildren<Animator>(Search::All);
    }
  }
  spawning = false;
}

void IODustbinMonster::Init() {
  IOSimple::Init();
  id = ID::DUSTBIN;
  onReleaseFilter.AddInteractors({ID::DUSTBIN_TOP});
  animator = GetNode().GetInChildren<Animator>(Search::All);
  boom = GetNode().GetInChildren<ParticleSystem>(Search::All);
}

bool IODustbinMonster::OnHandleInteractee(IObject& interactee) {
  if (isClosed) return false;
  // What will not be thrown away is left to go on falling, not held in the bin's mouth.
  if (!interactee.OnDump()) return false;
  // Reached only once OnDump has agreed, so a refused thing sets off neither sound nor bang.
  PlaySound(pickSound);
  if (boom) boom->Play();
  if (animator && animator->HasState("anim1")) animator->Play("anim1");
  return true;
}

}  // namespace lumo::islands
