#include "objects/food_garden/restaurant/IOCircularFoodConveyorBelt.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Bezier.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "objects/library/food/IOEatable.h"

namespace lumo::restaurant {

using namespace core;

LUMO_DEFINE(IOCircularFoodConveyorBelt);

namespace {

constexpr float kFillDelay = 3;  // seconds from the belt being empty to its first new food
constexpr float kFillGap = 2;    // seconds between foods of a fill
constexpr float kLookEvery = 0.25F;
constexpr float kGlideStep = 0.1F;  // of the way to the path, each frame

}  // namespace

void IOCircularFoodConveyorBelt::Init() {
  isStatic = true;
  id = ID::CONVEYOR_BELT;
  Start(KeepFilled());
}

int IOCircularFoodConveyorBelt::Carried() const {
  int carried = 0;
  for (const Ref<Node>& holder : {content, stock}) {
    if (holder) carried += static_cast<int>(HeldObjects(holder).size());
  }
  return carried;
}

// A food that is eaten or thrown away is gone without leaving the belt first, so the belt counts what it carries
// rather than waiting to be told.
Routine IOCircularFoodConveyorBelt::KeepFilled() {
  for (;;) {
    co_await Seconds(kFillDelay);
    if (Carried() > 0) {
      while (Carried() > 0) co_await Seconds(kLookEvery);
      continue;
    }
    for (const Template<library::IOEatable>& food : foodList) {
      SpawnEatableObject(food);
      co_await Seconds(kFillGap);
    }
  }
}

void IOCircularFoodConveyorBelt::SpawnEatableObject(const Template<library::IOEatable>& food) {
  if (!food || !spawnPos) return;
  library::IOEatable& made = SpawnStock(food, spawnPos->Position());
  made.GetNode().SetRotation(kNoRotation);
  OnHandleInteractee(made);
}

float IOCircularFoodConveyorBelt::RideDepth() const { return spawnPos ? spawnPos->Position().z : Position().z - 1; }

bool IOCircularFoodConveyorBelt::OnHandleInteractee(IObject& interactee) {
  if (!interactee.As<library::IOEatable>() || !pathToFollow) return false;
  // The child's own foods are kept with the room; the belt's fill is not, or it would come back twice.
  const Ref<Node> holder = interactee.belongsToChild ? content : stock;
  interactee.SetParent(this, holder ? holder : Ref<Node>(GetNode()));
  riders.Add(interactee, Start(Ride(interactee)));
  PlaySound(rideSound);
  return true;
}

Routine IOCircularFoodConveyorBelt::Ride(Ref<IObject> food) {
  const Vec3 onPath = WithZ(pathToFollow->ClosestPoint(food->Position()), RideDepth());
  food->MoveTo(onPath, LerpFunction::GetLerpFunction(Ease::linear, kGlideStep));
  co_await food->moveRoutine;
  // Taken off, eaten or thrown away on the way.
  if (!food || food->parent != this) co_return;
  float distance = pathToFollow->ClosestDistance(food->Position());
  while (food && food->parent == this) {
    distance += followSpeed * kFrameTime;
    food->SetPosition(WithZ(pathToFollow->PointAtDistance(distance), RideDepth()));
    co_await NextFrame();
  }
}

}  // namespace lumo::restaurant
