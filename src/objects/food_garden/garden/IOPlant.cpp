#include "objects/food_garden/garden/IOPlant.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::garden {

using namespace core;

namespace {
constexpr float kFirstGrowthMin = 1.6F, kFirstGrowthMax = 2.0F;  // seconds of watering before the first stage
constexpr float kNextGrowthMin = 1.5F, kNextGrowthMax = 2.2F;    // and between one stage and the next
constexpr float kBounceRate = 1;                                 // a stage's bounce lasts a second
constexpr float kPopRate = 2;
constexpr float kWitherRate = 1;
constexpr Vec3 kFruitPoint{0, 0, -0.5F};
}  // namespace

LUMO_DEFINE(IOPlant);
LUMO_DEFINE(IORootPlant);

void IOPlant::Init() {
  IOSimple::Init();
  id = ID::GROWABLE;
  onReleaseFilter.AddInteractors({ID::GROWABLEFIELD});
  plantRenderer = Get<SpriteRenderer>();
  fruits.clear();
  nextGrowthTime = Random().Range(kFirstGrowthMin, kFirstGrowthMax);
}

void IOPlant::IUpdate() {
  IOSimple::IUpdate();
  // A piece may go without a word to the plant, eaten or merged away; the plant withers all the same.
  if (isGrowthComplete && !fruits.empty() && Hanging() == 0) Wither();
}

void IOPlant::Grow() {
  growthTime += kFrameTime;
  if (growthTime <= nextGrowthTime || scaling) return;
  GrowToNextStage();
  isGrowthStarted = true;
  nextGrowthTime = growthTime + Random().Range(kNextGrowthMin, kNextGrowthMax);
}

void IOPlant::GrowToNextStage() {
  if (currentState != Stages()) {
    ShowStage(currentState);
    ++currentState;
    Bounce();
  } else if (!isGrowthComplete) {
    fruits = SpawnEatablesOnGrow();
  }
}

std::vector<Ref<IObject>> IOPlant::SpawnEatablesOnGrow() {
  std::vector<Ref<IObject>> pieces;
  if (!flowers.empty()) {
    for (int i = 0; i < std::ssize(outputPos); ++i) {
      const Ref<Node> point = outputPos[i];
      if (!point) continue;
      // Fruit on the plant is made anew at each visit: it becomes the child's only once it is taken.
      IObject& piece = SpawnStock(flowers[i % flowers.size()], point->Position());
      piece.SetParent(this, point);
      piece.SetLocalPosition(kFruitPoint);
      piece.GetNode().SetLocalRotation(kNoRotation);
      piece.GetNode().SetLocalScale(Vec3(0));
      pieces.emplace_back(&piece);
    }
  }
  Restart(popping, ScaleEatablesOnSpawn(pieces));
  isGrowthComplete = true;
  return pieces;
}

Routine IOPlant::ScaleEatablesOnSpawn(std::vector<Ref<IObject>> pieces) {
  for (const Ref<IObject>& piece : pieces) {
    if (!piece) continue;
    // One taken before its turn is simply shown whole.
    if (!Hangs(*piece)) {
      piece->GetNode().SetLocalScale(Vec3(1));
      continue;
    }
    Start(ScaleRoutine(&piece->GetNode(), Vec3(0), Vec3(1), kPopRate, Ease::outBack));
    co_await Seconds(kPopInterval);
  }
}

std::vector<Ref<IObject>> IOPlant::GetEatableOutput() {
  if (!isGrowthComplete) return {};
  return fruits;
}

void IOPlant::OnChildRemoved(IEntity& child) {
  IOSimple::OnChildRemoved(child);
  if (const Ref<IObject> piece = child.As<IObject>()) piece->SetLocalRotationLerped(kNoRotation);
  if (isGrowthComplete && !fruits.empty() && Hanging() == 0) Wither();
}

int IOPlant::Hanging() const {
  return static_cast<int>(
      std::ranges::count_if(fruits, [this](const Ref<IObject>& piece) { return piece && Hangs(*piece); }));
}

bool IOPlant::Hangs(const IObject& piece) const {
  if (piece.GetNode().IsDoomed() || !piece.GetNode().IsActiveSelf()) return false;
  for (Ref<Node> above = piece.GetNode().Parent(); above; above = above->Parent()) {
    if (&*above == &GetNode()) return true;
  }
  return false;
}

void IOPlant::Wither() {
  if (withering) return;
  withering = true;
  isGrowthComplete = false;
  Restart(scaling, ScaleRoutine(&GetNode(), Vec3(1), Vec3(0), kWitherRate, Ease::inBack));
  SetParent(nullptr);
}

void IOPlant::ShowStage(int index) {
  if (!plantRenderer || index < 0 || index >= Stages()) return;
  plantRenderer->sprite = growthStateSprites[index];
}

void IOPlant::Bounce() {
  GetNode().SetLocalScale(Vec3(0.5F));
  Restart(scaling, ScaleRoutine(&GetNode(), Vec3(0.5F), Vec3(1), kBounceRate, Ease::outBounce));
}

// A damaged record may hold any number: it is brought within the stages there are.
void IOPlant::OnRestored() {
  IOSimple::OnRestored();
  currentState = std::clamp(currentState, LowestState(), std::max(LowestState(), HighestState()));
  if (currentState >= 0) ShowStage(std::min(currentState, Stages() - 1));
}

void IOPlant::ResumeInBed() { GrowToNextStage(); }

void IORootPlant::Init() {
  IOPlant::Init();
  currentState = -1;
}

void IORootPlant::GrowToNextStage() {
  if (isGrowthComplete) return;
  if (currentState < Stages() - 1) ShowStage(++currentState);
  if (currentState >= Stages() - 1) fruits = SpawnEatablesOnGrow();
  Bounce();
}

// Full grown, it offers a touch area of one unit over its foot.
std::vector<Ref<IObject>> IORootPlant::SpawnEatablesOnGrow() {
  isGrowthComplete = true;
  Collider& main = MainCollider();
  main.SetSize(Vec2(1, 1));
  main.SetOffset(Vec2(0, 0.5F));
  TouchCollider().CopyFrom(main);
  return {};
}

Ref<IObject> IORootPlant::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (!isGrowthComplete) return IOPlant::OnPointerDown(worldPoint, pointerId);
  const std::vector<Ref<IObject>> output = GetEatableOutput();
  if (output.empty() || !output.front()) return nullptr;
  return output.front()->OnPointerDown(worldPoint, pointerId);
}

// Pulled out at a touch, the vegetable is the child's.
std::vector<Ref<IObject>> IORootPlant::GetEatableOutput() {
  if (!isGrowthComplete) return {};
  if (plantRenderer) plantRenderer->SetEnabled(false);
  std::vector<Ref<IObject>> output;
  if (!flowers.empty()) {
    IObject& vegetable = Spawn(flowers.front(), Position());
    vegetable.SetParent(this);
    vegetable.GetNode().SetLocalRotation(kNoRotation);
    output.emplace_back(&vegetable);
  }
  Wither();
  return output;
}

}  // namespace lumo::garden
