#include "objects/food_garden/garden/Trees.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/surfaces/IEMainGround.h"
#include "core/surfaces/IEWall.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/food_garden/garden/Farming.h"

namespace lumo::garden {

using namespace core;

LUMO_DEFINE(IOTree);
LUMO_DEFINE(IOTreeTop);
LUMO_DEFINE(IOFlower);

void IOTree::Init() {
  id = ID::TREE;
  isStatic = true;
  animator = Get<Animator>();
  fallSound = SoundManager::GetAudioKey(fallSound, {});
  tapSound = SoundManager::GetAudioKey(tapSound, {});
}

bool IOTree::OnHandleInteractee(IObject& interactee) {
  if (!interactCollider || !interactCollider->Contains(interactee.Position())) return false;
  interactee.SetParent(this, content);
  const Vec3 local = interactee.GetNode().LocalPosition();
  interactee.MoveToLocal(Vec3(local.x, local.y, localZ));
  Forget(interactee);
  children.emplace_back(&interactee);
  return true;
}

void IOTree::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  Forget(thing);
  children.emplace_back(&thing);
}

void IOTree::OnChildRemoved(IEntity& child) {
  IObject::OnChildRemoved(child);
  Forget(child);
}

void IOTree::Forget(const IEntity& thing) {
  std::erase_if(children, [&](const Ref<IObject>& hung) { return !hung || &*hung == &thing; });
}

bool IOTree::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!animator) return false;
  animator->Play("anim1");
  if (iSystem && iSystem->Audio) iSystem->Audio->PlayOneShot(tapSound, 1);
  return true;
}

void IOTree::FlowersFall() { Start(RandomFallingFlowers()); }

// Each thing leaves the tree before the wall takes it, so that the tree no longer lists it and whatever it lands on
// keeps it.
Routine IOTree::RandomFallingFlowers() {
  if (iSystem && iSystem->Audio) iSystem->Audio->PlayOneShot(fallSound, 1);
  const std::vector<Ref<IObject>> falling = children;
  for (const Ref<IObject>& thing : falling) {
    // Taken by a finger meanwhile, or gone, it is left alone.
    if (!thing || thing->GetNode().IsDoomed() || thing->IsSelected()) continue;
    if (const Ref<IEntity> holder = thing->parent; !holder || &*holder != this) continue;
    thing->SetParent(nullptr);
    if (IEWall* to = Wall()) {
      to->OnHandleInteractee(*thing);
    } else if (iSystem && iSystem->mainGround) {
      iSystem->mainGround->OnHandleInteractee(*thing);
    }
    co_await NextFrame();
  }
}

IEWall* IOTree::Wall() {
  if (wall) return &*wall;
  if (!iSystem) return nullptr;
  const Ref<Node> found = iSystem->GetNode().Find("Wall");
  const Ref<IEWall> roomWall = found ? found->Get<IEWall>() : nullptr;
  return roomWall ? &*roomWall : nullptr;
}

void IOTreeTop::Init() {
  id = ID::TREE_TOP;
  isStatic = true;
  child.clear();
  if (Hanging() == 0) Restart(growing, SpawnFruits());
}

// What hangs is counted, not what was said to leave: a fruit that is eaten, merged or cut never says so.
void IOTreeTop::IUpdate() {  // NOLINT(bugprone-virtual-near-miss)
  IObject::IUpdate();
  if (!growing && Hanging() == 0) Restart(growing, SpawnFruits());
}

void IOTreeTop::OnChildRemoved(IEntity& removed) {
  IObject::OnChildRemoved(removed);
  std::erase_if(child, [&](const Ref<IObject>& fruit) { return !fruit || &*fruit == &removed; });
  if (!growing && Hanging() == 0) Restart(growing, SpawnFruits());
}

int IOTreeTop::Hanging() const {
  return static_cast<int>(
      std::ranges::count_if(child, [this](const Ref<IObject>& fruit) { return fruit && Hangs(*fruit); }));
}

bool IOTreeTop::Hangs(const IObject& fruit) const {
  if (fruit.GetNode().IsDoomed() || !fruit.GetNode().IsActiveSelf()) return false;
  for (Ref<Node> above = fruit.GetNode().Parent(); above; above = above->Parent()) {
    if (&*above == &GetNode()) return true;
  }
  return false;
}

Routine IOTreeTop::SpawnFruits() {
  co_await Seconds(kRegrowWait);
  std::erase_if(child, [this](const Ref<IObject>& fruit) { return !fruit || !Hangs(*fruit); });
  Random().Shuffle(fruitPosition);
  const int count = std::min(fruitCount, static_cast<int>(fruitPosition.size()));
  for (int point = 0; point < count; ++point) {
    const Ref<Node> at = fruitPosition[point];
    if (!at || !fruits) continue;
    // The fruit in the crown is made anew at each visit: it is the child's once it is taken.
    IObject& fruit = SpawnStock(fruits, Vec3(Vec2(at->Position()), Position().z - 0.5F));
    fruit.GetNode().SetRotation(kNoRotation);
    fruit.GetNode().SetLocalScale(Vec3(0));
    fruit.SetParent(this, at);
    fruit.SetISystem();
    Start(ScaleRoutine(&fruit.GetNode(), Vec3(0), Vec3(1), scalingLerpSpeed, Ease::outBack));
    child.emplace_back(&fruit);
    co_await Seconds(kFruitInterval);
  }
}

void IOFlower::Init() {
  IOSimple::Init();
  id = ID::FLOWER;
  onReleaseFilter.AddInteractors({ID::TREE});
  flowerPluckSound = SoundManager::GetAudioKey(flowerPluckSound, {});
  // A picture is sized by its scale: the flower swells from that size, not from 1.
  restScale = GetNode().LocalScale();
}

void IOFlower::OnSelected() {
  SetLocalScaleLerped(restScale * kHeldScale);
  PlaySound(flowerPluckSound);
  IOSimple::OnSelected();
}

void IOFlower::OnReleased() {
  SetLocalScaleLerped(restScale);
  IOSimple::OnReleased();
}

}  // namespace lumo::garden
