/*
 * Brings the kitchen's foods and small props into being as components and gives the less plain
 * ones their behaviour. The packet and the egg act in two steps: an event handler sets a flag and
 * starts a routine, and the routine waits and then destroys the object's own node. The wash tub
 * has no input of its own; the three events of its path drive it, and they share one record per
 * rider, made at the start of a ride, read on the way and erased at the end.
 */
#include "objects/food_garden/kitchen/Foods.h"

#include "core/Utilities.h"
#include "core/sound/SoundManager.h"
#include "core/surfaces/IEMainGround.h"
#include "core/surfaces/IEWall.h"
#include "core/surfaces/LetFall.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/food_garden/garden/IOFruits.h"
#include "objects/library/movers/IOPath.h"

namespace lumo::kitchen {

using namespace core;

namespace {
// Local to the rider: one unit towards smaller z, which is the near side, so the water is drawn
// over what it washes.
constexpr Vec3 kWaterInFront{0, 0, -1};
}

LUMO_DEFINE(IOBurger);
LUMO_DEFINE(IOCapsicum);
LUMO_DEFINE(IOCheese);
LUMO_DEFINE(IOCorn);
LUMO_DEFINE(IOChocoChips);
LUMO_DEFINE(IOEgg);
LUMO_DEFINE(IOMeat);
LUMO_DEFINE(IOMilk);
LUMO_DEFINE(IO_Ice);
LUMO_DEFINE(IOPotato);
LUMO_DEFINE(IORiceGrain);
LUMO_DEFINE(IOStrawberry);
LUMO_DEFINE(IOTomato);
LUMO_DEFINE(IOGrapes);
LUMO_DEFINE(IOSauce);
LUMO_DEFINE(IOOrange);
LUMO_DEFINE(IOApple);
LUMO_DEFINE(IOOnion);
LUMO_DEFINE(Apple);
LUMO_DEFINE(Banana);
LUMO_DEFINE(PineApple);
LUMO_DEFINE(IOFood);
LUMO_DEFINE(IOPackets);
LUMO_DEFINE(Egg);
LUMO_DEFINE(IOSaltPepper);
LUMO_DEFINE(EatablesWashTub);

// The id added to the filter is the one Apple::Init gives itself, so the two must change together.
void PineApple::Init() {
  id = ID::PINEAPPLE;
  onReleaseFilter.AddInteractors({ID::APPLE});
}

// The base Init runs first, so the id set here is the one that stays.
void IOFood::Init() {
  IOEatable::Init();
  id = ID::FOOD;
  onReleaseFilter.AddInteractors({ID::GROUNDSURFACE, ID::CONVEYOR_BELT, ID::DUSTBIN, ID::GAP});
}

void IOFood::SetStatic(bool status) {
  isStatic = status;
  LogDebug("static called {}", status ? "True" : "False");
}

void IOPackets::Init() {
  IOSimple::Init();
  packet = Get<SpriteRenderer>();
  coll = Get<Collider>();
  sound = SoundManager::GetAudioKey(packetsound, "plastic wrapper crinkle sound");
}

bool IOPackets::OnTap(Vec2 worldPoint, int pointerId) {
  // It opens once.
  if (opened) return IOSimple::OnTap(worldPoint, pointerId);
  // Set before the routine starts: a second tap during the 0.2 seconds of opening goes to the base
  // alone and cannot spawn a second food.
  opened = true;
  if (packet) packet->SetEnabled(false);
  if (poof) poof->Play();
  Start(Instantiatedfood());
  return IOSimple::OnTap(worldPoint, pointerId);
}

// The position is read after the wait, so the food appears where the packet is by then, even if it
// was moved meanwhile. If both templates are set, packetfood wins; if neither is, the packet just
// disappears.
Routine IOPackets::Instantiatedfood() {
  co_await Seconds(kOpenTime);
  PlaySound(sound);
  // Opened by the child, the food is the child's.
  if (packetfood) {
    library::IOEatable& food = Spawn(packetfood, Position());
    food.GetNode().SetRotation(kNoRotation);
    instantiatedfood = &food;
    // The new food is treated as if a hand had just let it go, so it takes the usual release path
    // instead of hanging where it was made.
    food.OnReleased();
  } else if (objectToSpawn) {
    IObject& made = Spawn(objectToSpawn, Position());
    made.GetNode().SetRotation(kNoRotation);
    made.OnReleased();
  }
  // This comes last, as the spawning above still needs the packet's position.
  GetNode().Destroy();
}

// Only a drop by the child that ends on the floor cracks it, straight or down the wall: not one that a table or a
// shelf catches, a refusal, or a room coming back.
bool Egg::OnHandleInteractor(IEntity& interactor) {
  const bool taken = IOSimple::OnHandleInteractor(interactor);
  const bool hard = interactor.As<IEMainGround>() || interactor.As<IEWall>();
  // Read after the base has handled the drop. An egg without a parent counts as lying on the
  // floor, so a hit on a wall cracks it too; one whose parent is anything but the main ground does
  // not crack.
  const bool onFloor = !parent || parent.As<IEMainGround>();
  if (taken && hard && onFloor && !cracking && iSystem && !iSystem->IsRestoringRecords() && !iSystem->IsRestoring()) {
    // Stays set for the 3 seconds until the egg is gone, so another touch of the floor in that
    // time starts no second EggCrack.
    cracking = true;
    if (animator) animator->Play("anim1");
    Start(EggCrack());
  }
  return taken;
}

Routine Egg::EggCrack() {
  co_await Seconds(kCrackTime);
  GetNode().Destroy();
}

void IOSaltPepper::Init() {
  IOSimple::Init();
  animator = Get<Animator>();
}

// Carrying the shaker plays "anim1"; OnReleased goes back to "anim0" before the base handles the
// drop.
Ref<IObject> IOSaltPepper::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  if (animator) animator->Play("anim1");
  return IOSimple::OnPointerDrag(worldPoint, pointerId);
}

void IOSaltPepper::OnReleased() {
  if (animator) animator->Play("anim0");
  IOSimple::OnReleased();
}

void EatablesWashTub::Init() {
  isStatic = true;
  blockDictionary.clear();
  // Without a path nothing can ride, so there are no events to listen to.
  if (!path) return;
  path->OnPathStarted.Add(this, [this](IObject& rider) { OnOnPathStarted(rider); });
  path->OnPathFollowing.Add(this, [this](float progress, IObject& rider) { OnPathFollowing(progress, rider); });
  path->OnPathCompleted.Add(this, [this](IObject& rider) { OnOnPathCompleted(rider); });
}

void EatablesWashTub::OnOnPathStarted(IObject& rider) {
  // The rider cannot be touched or caught while it rides; OnOnPathCompleted turns its colliders on
  // again.
  rider.ToggleAllColliders(false);
  WaterObject water;
  if (block) {
    // As a child of the rider, the water moves along with it without any work in OnPathFollowing.
    Node& layer = Instantiate(*block.Get(), {.parent = &rider.GetNode(), .rotation = kNoRotation});
    layer.SetLocalPosition(kWaterInFront);
    water.waterLayer = &layer;
  }
  // Stored even when there is no water template, because OnPathFollowing washes only riders that
  // have a record. A new ride of the same object overwrites what an earlier one left.
  blockDictionary[rider.GetInstanceID()] = water;
}

// Fades the mud as the ride goes on and does the actual washing once, when progress passes value.
// A rider that is not a garden fruit is left alone here and keeps its water until the ride ends.
void EatablesWashTub::OnPathFollowing(float progress, IObject& rider) {
  const Ref<garden::IOFruits> fruit = rider.As<garden::IOFruits>();
  const auto found = blockDictionary.find(rider.GetInstanceID());
  if (!fruit || found == blockDictionary.end()) return;
  // The share of the mud already gone. With value at 0.6, a progress of 0.3 gives 0.5, so the mud
  // is half transparent; from 0.6 on it stays at 1.
  const float clean = RemapValueClamped(0, value, 0, 1, progress);
  if (fruit->isMuddy && fruit->mud.mud) fruit->mud.mud->color = Lerp(kWhite, kClear, clean);
  // At exactly value the fruit still counts as unwashed. The flag in the record keeps the steps
  // below from running again for the rest of the ride.
  if (progress <= value || found->second.washed) return;
  fruit->isMuddy = false;
  if (fruit->mud.obj) fruit->mud.obj->Destroy();
  fruit->mud = {};
  if (found->second.waterLayer) found->second.waterLayer->Destroy();
  found->second.washed = true;
  washed = true;
}

// Out of the water it lands where the ride ends, with nothing of the tub left on it.
void EatablesWashTub::OnOnPathCompleted(IObject& rider) {
  rider.ToggleAllColliders(true);
  if (const auto found = blockDictionary.find(rider.GetInstanceID()); found != blockDictionary.end()) {
    // Still needed for riders that were not washed on the way, such as things that are not fruits.
    if (found->second.waterLayer) found->second.waterLayer->Destroy();
    blockDictionary.erase(found);
  }
  washed = false;
  // Done last, when the colliders are back on and the record is gone, so the fall can meet the
  // surfaces below.
  LetLoose(rider);
}

}  // namespace lumo::kitchen
