/*
 * Kitchen appliances take things let go on them and change food over time in coroutines.
 * OnHandleInteractee checks the thing, makes it a child and starts the timed work, which looks
 * again after its waits whether the food is still there; OnChildRemoved clears what was kept for
 * it. The stove darkens a sprite, the brick oven swaps a fruit's picture, and the grill oven hands
 * its food to PrepareEatable. The apartment oven runs the grill oven's handling first, then adds
 * flames and a door step.
 */
#include "objects/food_garden/kitchen/Cookers.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/food_garden/garden/IOFruits.h"
#include "objects/library/doors/IOAnimatedDoor.h"
#include "objects/library/food/IOEatableItem.h"
#include "shell/assets/AssetLoader.h"

namespace lumo::kitchen {

using namespace core;
using library::IOEatable;

namespace {
constexpr float kShade = 0.01F;       // darker at each step
constexpr float kStackGap = 0.0001F;  // in depth, between neighbours
constexpr float kGrillWait = 0.01F;   // seconds between two steps of the grill
constexpr float kDingAfter = 1;       // seconds
constexpr float kFoodDepth = -0.1F;
constexpr float kGlideStep = 5;  // frames' worth of the way, each frame
constexpr float kDoorWait = 0.01F, kCookedSoundAfter = 1;
constexpr Vec3 kFlamesAbove{0, 0.3F, -1};

/// A food that is only coming back to its place, once cooked or thrown away. Were it cooked again there, one whose
/// place is on a grill would go round for ever, making a dish each time and spending most of it far below the room.
bool IsComingBack(const IObject& thing) {
  const Ref<library::IOEatableAdvanced> food = thing.As<library::IOEatableAdvanced>();
  return food && food->IsChanging();
}

// A food whose bottom is already below the top cannot fall onto it, so it glides there in a
// straight line; one at or above it drops.
LerpFunction Landing(const IObject& food, float top) {
  return food.Bottom() < top ? LerpFunction::GetLerpFunction(Ease::linear, kGlideStep * kFrameTime)
                             : LerpFunction::GetGroundHitFunction();
}

}  // namespace

LUMO_DEFINE(IOFoodCooker);
LUMO_DEFINE(IOBrickOven);
LUMO_DEFINE(IOWoodLog);
LUMO_DEFINE(IEOven_Princess);
LUMO_DEFINE(Oven_Apartment);

void IOFoodCooker::Init() {
  id = ID::FOOD_COOKER;
  isStatic = true;
  if (fireParticle) fireParticle->looping = false;
}

bool IOFoodCooker::OnHandleInteractee(IObject& interactee) {
  const Ref<IOEatable> food = interactee.As<IOEatable>();
  // One food at a time: while child is set, a second one goes to the base handler, as does
  // anything that is not an IOEatable.
  if (child || !food) return IObject::OnHandleInteractee(interactee);
  child = food;
  Hold(*food, foodPlacedPos);
  CookFoodItem(*food);
  return true;
}

void IOFoodCooker::CookFoodItem(IOEatable& food) {
  hasCooked = true;
  Restart(cooking, StartCooking(food.Get<SpriteRenderer>()));
}

// The red channel stands for the whole shade, and the first pass writes it to green and blue too,
// so a tinted sprite turns grey at once. From 1 down to 0.5 in steps of 0.01, with 0.05 seconds
// between them, takes about 50 steps or 2.5 seconds. A sprite already at or below cookedRGBValue
// is left as it is, though the fire still burns.
Routine IOFoodCooker::StartCooking(Ref<SpriteRenderer> foodSprite) {
  if (fireParticle) {
    fireParticle->looping = true;
    fireParticle->Play();
  }
  if (!foodSprite) co_return;
  for (float grey = foodSprite->color.r; grey > cookedRGBValue; grey -= kShade) {
    // The food may be destroyed during the wait, so the sprite is tested again before it is
    // written.
    if (!foodSprite) co_return;
    foodSprite->color = Color(grey, grey, grey, foodSprite->color.a);
    co_await Seconds(waitForSec);
  }
}

void IOFoodCooker::OnChildRemoved(IEntity& removed) {
  // A child still under this node has not left, so its cooking goes on. Once it has, the food
  // keeps the shade it had reached, and the fire stops looping.
  if (child == &removed && removed.GetNode().Parent() != &GetNode()) {
    child = nullptr;
    if (hasCooked) {
      cooking.Stop();
      if (fireParticle) fireParticle->looping = false;
    }
  }
  IObject::OnChildRemoved(removed);
}

void IOBrickOven::Init() {
  id = ID::BRICK_OVEN;
  isStatic = true;
  sizzleSound = SoundManager::GetAudioKey(sizzleSound, {});
}

bool IOBrickOven::OnHandleInteractee(IObject& interactee) {
  // Something whose bottom lies below the oven's own is refused, logs included.
  if (interactee.Bottom() < Bottom()) return false;
  if (interactee.id == ID::WOOD) {
    if (smokeParticle) smokeParticle->Play();
    interactee.GetNode().Destroy();
    return true;
  }
  const Ref<garden::IOFruits> fruit = interactee.As<garden::IOFruits>();
  if (!fruit) return false;
  fruit->SetParent(this);
  // child and bakes run in parallel: the fruit at an index has its coroutine at the same index.
  // Both are appended here, and OnChildRemoved must erase from both.
  child.emplace_back(fruit);
  // The sizzle is shared, so the first fruit starts the loop and later ones leave it running; it
  // stops when the last has left.
  if (child.size() == 1 && iSystem && iSystem->Audio) iSystem->Audio->PlayInLoop(sizzleSound);
  // Brought back with the room, it is already where it rested: raised again, it would climb at every visit.
  const bool isBack = iSystem && iSystem->IsRestoring();
  const Vec3 resting =
      GetNode().ToLocal(isBack ? fruit->Position() : fruit->PositionAfterSettingBottom(fruit->Position().y + localY));
  fruit->MoveToLocal(WithZ(resting, localZ), Landing(*fruit, Top()));
  Restack();
  bakes.push_back(Start(StartOven(fruit)));
  return true;
}

// Spreads the children in depth so that no two get the same shift. Going from the last child to
// the first, three of them get 0, 0.0001 and 0.0002 added to z.
void IOBrickOven::Restack() {
  const std::vector<Ref<Node>> children = GetNode().Children();
  float behind = 0;
  for (auto it = children.rbegin(); it != children.rend(); ++it, behind += kStackGap) {
    (*it)->SetPosition((*it)->Position() + Vec3(0, 0, behind));
  }
}

Routine IOBrickOven::StartOven(Ref<IObject> food) {
  co_await Seconds(kBakingTime);
  // Taken out meanwhile, it stays raw.
  if (!food || food->parent != this) co_return;
  const Ref<garden::IOFruits> fruit = food.As<garden::IOFruits>();
  const Ref<SpriteRenderer> picture = food->Get<SpriteRenderer>();
  // Without a baked sprite or a renderer the fruit stays in the oven with its raw picture.
  if (fruit && fruit->cookedFoodSprite && picture) picture->sprite = fruit->cookedFoodSprite;
}

void IOBrickOven::OnChildRemoved(IEntity& removed) {
  IObject::OnChildRemoved(removed);
  if (removed.GetNode().Parent() == &GetNode()) return;
  // Only what was put in to bake has a bake to stop.
  const auto found = std::ranges::find(child, Ref<IObject>(removed.As<IObject>()));
  if (found == child.end()) return;
  const auto index = found - child.begin();
  child.erase(found);
  // A fruit enters child before its coroutine enters bakes, so one that leaves in between has no
  // handle to stop.
  if (index < std::ssize(bakes)) {
    bakes[index].Stop();
    bakes.erase(bakes.begin() + index);
  }
  if (child.empty() && iSystem && iSystem->Audio) iSystem->Audio->StopInLoopSound();
}

void IOWoodLog::Init() {
  id = ID::WOOD;
  onReleaseFilter.AddInteractors({ID::BRICK_OVEN});
}

void IEOven_Princess::Init() {
  IEGroundSurface::Init();
  psPoof = GetNode().GetInChildren<ParticleSystem>(Search::All);
  plate = shell::AssetLoader::LoadAssetByName<IObject>("Plate");
  placementRange = 0.2F;
  dingSound = SoundManager::GetAudioKey({}, "microwave ding sound");
}

bool IEOven_Princess::OnHandleInteractee(IObject& interactee) {
  if (interactee.id != ID::EATABLE || iObject || IsComingBack(interactee)) return false;
  return HandleInteractee(interactee);
}

// Refuses a food with no prepared form before anything is changed. Otherwise it becomes the oven's
// child, and the grill and the cooking timer start side by side.
bool IEOven_Princess::HandleInteractee(IObject& interactee) {
  const Ref<library::IOEatableItem> food = interactee.As<library::IOEatableItem>();
  if (!food || !food->preparedEatablePrefab) return false;
  food->SetParent(this);
  const Vec3 target = GetNode().ToLocal(food->PositionAfterSettingBottom(Top() + localY));
  iObject = food;
  // Keeps the food from being touched while it cooks; FadeOut turns the collider on again just
  // before it prepares the food.
  food->TouchCollider().SetEnabled(false);
  Start(SetGrillPosition(true, grill));
  Start(FadeOut(1, food));
  food->MoveToLocal({target.x, target.y, kFoodDepth}, Landing(*food, Top()));
  return true;
}

// Moves the grill by 23 steps of 0.1, so 2.3 along y, in at least 0.23 seconds. Down and up take
// the same number of steps, which brings the grill back to its starting height.
Routine IEOven_Princess::SetGrillPosition(bool down, Ref<Node> grillNode) {
  for (int step = 0; step < kGrillSteps; ++step) {
    if (!grillNode) co_return;
    grillNode->SetPosition(grillNode->Position() + Vec3(0, CheckAscOrDesc(down), 0));
    co_await Seconds(kGrillWait);
  }
}

// The poof and ding come after 1 second and the cooked food after `duration` more, so 2 seconds in
// all with the 1 that HandleInteractee passes.
Routine IEOven_Princess::FadeOut(float duration, Ref<IObject> food) {
  co_await Seconds(kDingAfter);
  if (psPoof) psPoof->Play();
  PlaySound(dingSound);
  co_await Seconds(duration);
  // Raised before the food is checked, so the grill comes back up even if the food has gone.
  Start(SetGrillPosition(false, grill));
  // A food that went meanwhile is not cooked.
  if (!food || food->parent != this) co_return;
  food->TouchCollider().SetEnabled(true);
  if (const Ref<library::IOEatableAdvanced> eatable = food.As<library::IOEatableAdvanced>()) eatable->PrepareEatable(0);
}

void IEOven_Princess::OnChildRemoved(IEntity& removed) {
  IEGroundSurface::OnChildRemoved(removed);
  iObject = nullptr;
}

void IEOven_Princess::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  // Sets just the parent, and only if there is none: no grill move or timer starts, and iObject is
  // untouched.
  if (!thing.parent) thing.SetParent(this);
}

void Oven_Apartment::Init() {
  IEOven_Princess::Init();
  onReleaseFilter.AddInteractors({ID::EATABLE});
  // The flames node is a pattern to copy and stays inactive itself, which is why each copy has to
  // be activated.
  if (anim) anim->GetNode().SetActive(false);
  sound = SoundManager::GetAudioKey(cookedsound, {});
}

bool Oven_Apartment::OnHandleInteractee(IObject& interactee) {
  if (IsComingBack(interactee)) return false;
  // The answer is not used: a food that the grill turns down, such as one with no cooked form,
  // still gets flames and moves the door.
  IEOven_Princess::OnHandleInteractee(interactee);
  cookedfood = interactee.As<IOEatable>();
  if (interactee.id != ID::EATABLE || !cookedfood) return false;
  // Must be read before the SetParent below, which would make it true for any food.
  const bool bakedByGrill = interactee.parent == this;
  if (grill) interactee.SetPosition(grill->Position());
  interactee.SetParent(this);
  if (anim) {
    const Vec3 at = interactee.Position() + kFlamesAbove;
    Node& copy =
        Instantiate(anim->GetNode(), {.parent = &interactee.GetNode(), .position = at, .rotation = kNoRotation});
    copy.SetActive(true);
    // Each food has flames of its own; on a food that the grill cooks they die down once it is done.
    const int key = interactee.GetInstanceID();
    // A food put in again may still have an entry, whose flames go before the new ones take the
    // key.
    if (const auto old = flames.find(key); old != flames.end() && old->second) old->second->Destroy();
    flames[key] = &copy;
    // The 2 seconds match the grill's 1 second before the ding and 1 after it.
    if (bakedByGrill) copy.Destroy(kFlamesAfter);
  }
  Restart(door, ChangeDoorState());
  return true;
}

Routine Oven_Apartment::ChangeDoorState() {
  co_await Seconds(kDoorWait);
  if (!ovendoor) co_return;
  ++ovendoor->currentState;
  ovendoor->UpdateState();
  ovendoor->TapSound();
  // Read after UpdateState, so the cooked sound follows a second later only if the door has ended
  // at state 0.
  if (ovendoor->currentState != 0) co_return;
  co_await Seconds(kCookedSoundAfter);
  PlaySound(sound);
}

void Oven_Apartment::OnChildRemoved(IEntity& removed) {
  IEOven_Princess::OnChildRemoved(removed);
  if (removed.GetNode().Parent() == &GetNode()) return;
  const auto found = flames.find(removed.GetInstanceID());
  if (found == flames.end()) return;
  // The flames burn on for 2 seconds, but their entry goes now, so Flames() no longer counts them.
  if (found->second) found->second->Destroy(kFlamesAfter);
  flames.erase(found);
}

int Oven_Apartment::Flames() const {
  // An entry can outlast its flames, so empty references and nodes already doomed are left out.
  return static_cast<int>(
      std::ranges::count_if(flames, [](const auto& entry) { return entry.second && !entry.second->IsDoomed(); }));
}

}  // namespace lumo::kitchen
