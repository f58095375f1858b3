/*
 * Runs a garden bed and the seed that grows in it. HarvestField counts digging time and starts the
 * change to dug ground; the bed then takes one seed, and StartGrowing passes watering on to it.
 * The seed gains a sprite per stage, blooms after the last, and withers once no blossom hangs on
 * it. Withering detaches it from the bed, whose OnChildRemoved destroys it and frees the place.
 * The two currentState fields differ: the bed's is covered or dug, the seed's counts finished
 * stages.
 */
#include "objects/food_garden/garden/IOHarvestField.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::garden {

using namespace core;

namespace {
constexpr Vec3 kSeedPoint{0, 0, -1};
constexpr float kSeedBehindBed = 0.5F;                           // local depth of a sprouted seed, behind the ground
constexpr float kFirstGrowthMin = 1.3F, kFirstGrowthMax = 2.0F;  // seconds of watering
constexpr float kDigSquash = 0.25F;                              // seconds
constexpr float kSquashRate = 2.5F, kSpringRate = 2, kBloomRate = 1;
}  // namespace

LUMO_DEFINE(IOHarvestField);
LUMO_DEFINE(IOSeed);

void IOHarvestField::Init() {
  id = ID::HARVESTFIELD;
  isStatic = true;
  renderer = Get<SpriteRenderer>();
  UpdateState();
}

void IOHarvestField::HarvestField(const std::function<void()>& onDug) {
  if (seed || currentState == 1) return;
  harvestingTime += kFrameTime;
  if (harvestingTime < kDiggingTime) return;
  if (onDug) onDug();
  Start(StartHarvesting());
}

Routine IOHarvestField::StartHarvesting() {
  if (currentState == 1) co_return;
  SetLocalScaleLerped(Vec3(0.5F));
  // Set before the wait, so HarvestField refuses further digging during the squash; the sprite
  // follows only afterwards.
  currentState = 1;
  co_await Seconds(kDigSquash);
  currentState %= 2;
  UpdateState();
  SetLocalScaleLerped(Vec3(1));
}

void IOHarvestField::UpdateState() {
  if (renderer && currentState >= 0 && currentState < std::ssize(harvestState)) {
    renderer->sprite = harvestState[currentState];
  }
}

bool IOHarvestField::OnHandleInteractee(IObject& interactee) {
  if (seed || currentState == 0) return false;
  const Ref<IOSeed> taken = interactee.As<IOSeed>();
  if (interactee.id != ID::SEED || !taken) return IObject::OnHandleInteractee(interactee);
  Hold(*taken, kSeedPoint);
  taken->isStatic = true;
  seed = taken;
  return true;
}

void IOHarvestField::StartGrowing() {
  if (!seed) return;
  // This repeats on each watering frame while the seed is at stage 1, with the same result. State
  // 0 shows covered ground, and the held seed still blocks digging; once it leaves, the bed can be
  // dug again.
  if (seed->CurrentState() == 1) {
    currentState = 0;
    UpdateState();
    const Vec3 at = seed->LocalPosition();
    seed->SetLocalPosition({at.x, at.y, kSeedBehindBed});
  }
  seed->WateringSeed();
}

void IOHarvestField::OnChildRemoved(IEntity& child) {
  IObject::OnChildRemoved(child);
  if (seed != &child || child.GetNode().Parent() == &GetNode()) return;
  child.GetNode().Destroy(kRemoveDelay);
  seed = nullptr;
}

void IOSeed::Init() {
  IOSimple::Init();
  id = ID::SEED;
  onReleaseFilter.AddInteractors({ID::HARVESTFIELD});
  spriteRenderer = Get<SpriteRenderer>();
  nextGrowthTime = Random().Range(kFirstGrowthMin, kFirstGrowthMax);
}

void IOSeed::IUpdate() {
  IOSimple::IUpdate();
  // A blossom may go without a word, eaten or merged away; the seed withers all the same.
  if (flowerBloomed && Hanging() == 0) Wither();
}

// The threshold doubles at every stage; the time of a squash-and-spring does not count.
void IOSeed::WateringSeed() {
  if (isGrowing) return;
  wateringTime += kFrameTime;
  if (wateringTime > nextGrowthTime && currentState < Stages()) {
    Restart(growing, GrowPlantToNextStage());
    // With a first threshold of 1.5 s, stages start at about 1.5, 3 and 6 s of watering.
    nextGrowthTime += wateringTime;
  }
}

Routine IOSeed::GrowPlantToNextStage() {
  isGrowing = true;
  // The last pass takes t beyond 1 and the clamp holds it there, so the squash ends at exactly
  // 0.5, after about 0.4 s.
  for (float t = 0; t <= 1;) {
    co_await NextFrame();
    t += kSquashRate * kFrameTime;
    const float squash = 1 - 0.5F * std::clamp(t, 0.0F, 1.0F);
    GetNode().SetLocalScale({squash, squash, 1});
  }
  // The sprite changes while the seed is smallest. The count rises afterwards, so stage n shows
  // growthStates[n - 1].
  if (spriteRenderer && currentState < Stages()) spriteRenderer->sprite = growthStates[currentState];
  ++currentState;
  for (float t = 0; t <= 1;) {
    co_await NextFrame();
    t += kSpringRate * kFrameTime;
    // The clamp cuts off the overshoot of outElastic, so the scale does not pass 1.
    const float spring = 0.5F + 0.5F * std::clamp(Eased(Ease::outElastic, t), 0.0F, 1.0F);
    GetNode().SetLocalScale({spring, spring, 1});
  }
  // isGrowing stays set throughout the bloom, so watering is ignored until it ends.
  if (currentState == Stages()) co_await BloomSeed();
  isGrowing = false;
}

Routine IOSeed::BloomSeed() {
  fruitsSpawned = SpawnObject();
  for (float t = 0; t <= 1;) {
    co_await NextFrame();
    t += kBloomRate * kFrameTime;
    const float size = 0.2F + 0.8F * std::clamp(t, 0.0F, 1.0F);
    for (const Ref<IObject>& blossom : fruitsSpawned) {
      // One taken meanwhile is the child's to carry; it is shown whole.
      if (blossom) blossom->GetNode().SetLocalScale(Vec3(blossom->parent == this ? size : 1));
    }
  }
  // Set only once the blossoms are full size, because from here on a count of zero makes the seed
  // wither. Before that, zero may just mean that none has been made yet.
  flowerBloomed = true;
}

std::vector<Ref<IObject>> IOSeed::SpawnObject() {
  std::vector<Ref<IObject>> made;
  for (int i = 0; i < std::ssize(bloomPos); ++i) {
    // With separate templates, point i uses flowers[i]; a point beyond the list gets an empty
    // template and is skipped. Three points and two flowers give two blossoms.
    const Template<IObject>& original =
        haveMultiFruits ? (i < std::ssize(flowers) ? flowers[i] : Template<IObject>()) : flower;
    if (!original || !bloomPos[i]) continue;
    // Blossoms are made anew at each visit: one becomes the child's only once it is taken.
    IObject& blossom = SpawnStock(original, bloomPos[i]->Position());
    blossom.SetParent(this);
    blossom.SetPosition(bloomPos[i]->Position());
    blossom.GetNode().SetLocalScale(Vec3(0.2F));
    made.emplace_back(&blossom);
  }
  return made;
}

void IOSeed::OnChildRemoved(IEntity& child) {
  IOSimple::OnChildRemoved(child);
  if (flowerBloomed && Hanging() == 0) Wither();
}

int IOSeed::Hanging() const {
  // fruitsSpawned keeps its entries after picking, so a blossom counts only if it exists, is still
  // a child of this node and is not about to be destroyed.
  return static_cast<int>(std::ranges::count_if(fruitsSpawned, [this](const Ref<IObject>& blossom) {
    return blossom && blossom->GetNode().Parent() == &GetNode() && !blossom->GetNode().IsDoomed();
  }));
}

void IOSeed::Wither() {
  if (withering) return;
  // Both IUpdate and OnChildRemoved can get here, so the flag is set before anything else to let
  // the shrinking and detaching happen once.
  withering = true;
  SetLocalScaleLerped(Vec3(0));
  SetParent(nullptr);
}

}  // namespace lumo::garden
