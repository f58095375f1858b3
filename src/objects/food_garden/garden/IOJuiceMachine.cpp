/*
 * Turns fruit into juice or magical fruit, and grows new fruit, in three separate devices. The
 * juice machine holds one food, squeezes it into a coloured bottle, and sends that along the path
 * and on into the basket. The magical plant swaps a given fruit for one of matching category, and
 * the weird plant grows a single fruit that can be picked while it is open. Each does its waiting
 * in a routine, and each uses OnChildRemoved to clear its slot when the held object's node has a
 * different parent.
 */
#include "objects/food_garden/garden/IOJuiceMachine.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/food_garden/garden/IOFruits.h"
#include "objects/library/containers/IOBasket.h"
#include "objects/library/food/IOEatableItem.h"
#include "objects/library/movers/IOPath.h"

namespace lumo::garden {

using namespace core;
using library::FruitCategory;
using library::IOEatableItem;
using library::IORotatingFiller;

namespace {
constexpr float kBasketSpread = 0.35F;
constexpr float kAboveBasket = 0.5F;

// Food that is not an IOFruits counts as None, which the lookups below never match to a list
// entry.
FruitCategory CategoryOf(const IObject& food) {
  if (const Ref<IOFruits> fruit = food.As<IOFruits>()) return fruit->fruitSelected;
  return FruitCategory::None;
}

}  // namespace

LUMO_DEFINE(IOJuiceMachine);
LUMO_DEFINE(IOMagicalPlant);
LUMO_DEFINE(IOWeirdPlant);

void IOJuiceMachine::Init() {
  id = ID::JUICE_MACHINE;
  isStatic = true;
  if (basket && pathToFollow) {
    pathToFollow->OnPathCompleted.Add(this, [this](IObject& bottle) { HandleWithBasketOnPathEnd(bottle); });
  }
}

bool IOJuiceMachine::OnHandleInteractee(IObject& interactee) {
  const Ref<IOEatableItem> fed = interactee.As<IOEatableItem>();
  if (!fed) return IObject::OnHandleInteractee(interactee);
  // One at a time: the hopper's record names one food, and a second would leave the first held with none.
  if (food && food->GetNode().Parent() == &GetNode()) return false;
  food = fed;
  fed->SetParent(this);
  fed->MoveToLocal(lerpPos, LerpFunction::GetLerpFunction(Ease::inQuad, kFeedStep));
  // Squeezing starts at once here, without waiting for the food to reach lerpPos.
  if (isAutomatic) Start(StartJuicer(fed));
  return true;
}

// A food taken back out is no longer there to be squeezed.
void IOJuiceMachine::OnChildRemoved(IEntity& removed) {
  IObject::OnChildRemoved(removed);
  if (food == &removed && removed.GetNode().Parent() != &GetNode()) food = nullptr;
}

bool IOJuiceMachine::OnTap(Vec2 worldPoint, int pointerId) {
  if (isAutomatic) return false;
  // With an empty hopper the lever does not move and the tap goes to the base class.
  if (!food) return IObject::OnTap(worldPoint, pointerId);
  if (leverAnimation) leverAnimation->Replay("anim1");
  Start(StartJuicer(food));
  return true;
}

Routine IOJuiceMachine::StartJuicer(Ref<IOEatableItem> squeezed) {
  if (!squeezed) co_return;
  liquidColor = squeezed->eatableColor;
  if (juiceSprite) juiceSprite->color = liquidColor;
  if (conveyorAnimation) {
    conveyorAnimation->Replay("anim1");
    if (particleEffect) particleEffect->Play();
  }
  const Vec3 bottlePoint = Position();
  // Chosen before OnDump, as is the colour above, so that nothing has to be read from the food
  // after the wait.
  const Template<IORotatingFiller> original = GetBottle(*squeezed);
  // Cleared before the wait, so a second tap cannot squeeze the same food and the hopper can take
  // the next one meanwhile.
  food = nullptr;
  squeezed->OnDump();
  co_await Seconds(kSqueezeTime);
  // Without a matching template the food is used up and no bottle comes.
  if (!original) co_return;
  // The bottle is the child's, made by the squeezing, and is not made again once drunk.
  IORotatingFiller& bottle = Spawn(original, bottlePoint);
  bottle.GetNode().SetRotation(kNoRotation);
  bottle.respawnable = false;
  bottle.liquidColor = liquidColor;
  if (bottle.renderer) bottle.renderer->color = liquidColor;
  bottle.SetParent(this);
  if (pathToFollow) pathToFollow->OnHandleInteractee(bottle);
}

// The first bottle of the fruit's category wins. Failing that, a food that is itself an
// IORotatingFiller yields its own template, and anything else yields an empty one.
Template<IORotatingFiller> IOJuiceMachine::GetBottle(const IObject& fruit) const {
  const FruitCategory category = CategoryOf(fruit);
  if (category != FruitCategory::None) {
    for (const Template<IORotatingFiller>& bottle : bottles) {
      if (bottle && bottle->fruitSelected == category) return bottle;
    }
  }
  if (fruit.As<IORotatingFiller>() && !fruit.templateGuid.empty())
    return Template<IORotatingFiller>(fruit.templateGuid);
  return {};
}

void IOJuiceMachine::HandleWithBasketOnPathEnd(IObject& bottle) {
  if (!basket) return;
  // The sideways spread keeps bottles from landing on one spot: for a basket at x = 2, the target
  // lies between 1.65 and 2.35, half a unit above it.
  const Vec3 target = basket->Position() + Vec3(Random().Range(-kBasketSpread, kBasketSpread), kAboveBasket, 0);
  LerpFunction flight = LerpFunction::GetLerpFunction(Ease::linear, kBasketStep);
  const Ref<library::IOBasket> into = basket;
  flight.OnFinish = [into](IObject& arrived) {
    // The basket may have gone, or the bottle been caught, on the way.
    if (!into || arrived.IsSelected()) return;
    into->OnReleased();
    into->OnHandleInteractee(arrived);
  };
  bottle.MoveTo(target, flight);
}

void IOMagicalPlant::Init() {
  id = ID::MAGICAL_PLANT;
  isStatic = true;
  animator = GetNode().GetInChildren<Animator>();
  Show(0);
}

void IOMagicalPlant::Show(int newState) {
  state = newState;
  if (animator) animator->Play(state == 1 ? "anim1" : "anim0");
}

// It opens for a fruit that is carried about, and closes when nothing is.
void IOMagicalPlant::IUpdate() {
  // A plant that is changing or holding its magical fruit does not react to what is carried.
  if (magicalFruit || changing || !iSystem) return;
  const Ref<IObject> dragged = iSystem->selectedIObject;
  if (dragged && dragged->IsSelected() && dragged->As<IOFruits>()) {
    // The state check keeps the animation from restarting every frame. While something other than
    // a fruit is carried, neither branch applies and the plant stays as it is.
    if (state != 1) Show(1);
  } else if (!dragged || !dragged->IsSelected()) {
    if (state != 0) Show(0);
  }
}

bool IOMagicalPlant::OnHandleInteractee(IObject& interactee) {
  if (fruit || magicalFruit || changing || state == 0 || !interactee.As<IOFruits>()) return false;
  fruit = &interactee;
  // Set before the routine starts, so IUpdate leaves the plant alone and no second fruit is
  // accepted.
  changing = true;
  Start(SpawnMagicalFruits(fruit));
  return true;
}

Routine IOMagicalPlant::SpawnMagicalFruits(Ref<IObject> given) {
  // Out of reach while it changes.
  given->SetParent(this);
  given->SetLocalPosition(restPoint);
  given->ToggleAllColliders(false);
  Show(0);
  // GetMagicalfruit reads the fruit member, so it has to run before that is destroyed and cleared
  // below.
  const Template<IObject> original = GetMagicalfruit();
  co_await Seconds(kChangeTime);
  if (!given) {
    changing = false;
    co_return;
  }
  given->DestroySceneObject();
  fruit = nullptr;
  if (!original) {
    changing = false;
    co_return;
  }
  IObject& made = Spawn(original, GetNode().ToWorld(restPoint));
  made.GetNode().SetRotation(kNoRotation);
  made.SetParent(this);
  made.SetLocalPosition(restPoint);
  // From here changing stays true until OnChildRemoved sees the magical fruit leave, so the plant
  // takes nothing new before then.
  magicalFruit = &made;
  co_await Seconds(kShowTime);
  Show(1);
}

Template<IObject> IOMagicalPlant::GetMagicalfruit() const {
  if (!fruit) return {};
  const FruitCategory category = CategoryOf(*fruit);
  for (const Template<IObject>& magical : magicalFruits) {
    const Ref<IObject> kind = magical.Get();
    const Ref<IOFruits> asFruit = kind ? kind.As<IOFruits>() : nullptr;
    const Ref<IORotatingFiller> asBottle = kind ? kind.As<IORotatingFiller>() : nullptr;
    // A magical kind may be a fruit or a bottle; both carry a category to compare.
    const FruitCategory its = asFruit    ? asFruit->fruitSelected
                              : asBottle ? asBottle->fruitSelected
                                         : FruitCategory::None;
    if (category != FruitCategory::None && its == category) return magical;
  }
  // Without a magical kind of its own, the same fruit comes back.
  return Template<IObject>(fruit->templateGuid);
}

void IOMagicalPlant::OnChildRemoved(IEntity& removed) {
  IObject::OnChildRemoved(removed);
  // Only the departure of the magical fruit resets the plant. The given fruit being destroyed must
  // not, or changing would be cleared in the middle of a change.
  if (magicalFruit != &removed || removed.GetNode().Parent() == &GetNode()) return;
  fruit = nullptr;
  magicalFruit = nullptr;
  changing = false;
  Show(0);
}

// The magical fruit is back in the open plant; a fruit it was still changing changes again.
void IOMagicalPlant::OnSlotRestored(const SlotInfo& slot, IObject& thing) {
  // The key is the one that the component declaration gives to the fruit slot. The change begins
  // again with its full two-second wait.
  if (slot.key == "given") {
    fruit = &thing;
    changing = true;
    Start(SpawnMagicalFruits(fruit));
    return;
  }
  magicalFruit = &thing;
  thing.SetLocalPosition(restPoint);
  Show(1);
}

bool IOWeirdPlant::OnTap(Vec2 worldPoint, int pointerId) {
  // An open plant cannot be tapped shut; it closes when its fruit is taken.
  if (currentState == 1) return false;
  return IOSimpleTap::OnTap(worldPoint, pointerId);
}

// One fruit grows at a time, whatever state the plant comes back in, and can be picked while the plant is open.
void IOWeirdPlant::UpdateState() {
  IOSimpleTap::UpdateState();
  // The handle keeps repeated state updates from starting a second fruit while the first is still
  // due.
  if (!child && !growing) growing = Start(InstantiateFruit());
  if (child) child->ToggleAllColliders(currentState == 1);
}

Routine IOWeirdPlant::InstantiateFruit() {
  co_await Seconds(kGrowTime);
  // A fruit may have been set during the wait, and a second would replace it in the slot.
  if (!fruit || child) {
    co_return;
  }
  // Grown anew at each visit: it becomes the child's once picked.
  IObject& grown = SpawnStock(fruit, GetNode().ToWorld(restPoint));
  grown.GetNode().SetRotation(kNoRotation);
  grown.SetParent(this);
  grown.SetLocalPosition(restPoint);
  child = &grown;
  // The plant may have been opened or closed during the wait, so the state is read now, not when
  // growing began.
  grown.ToggleAllColliders(currentState == 1);
}

void IOWeirdPlant::OnChildRemoved(IEntity& removed) {
  IOSimpleTap::OnChildRemoved(removed);
  if (child != &removed || removed.GetNode().Parent() == &GetNode()) return;
  // Cleared before UpdateState, which starts a new fruit only when there is no child. With the
  // state at 0, that fruit cannot be picked until the next tap opens the plant.
  child = nullptr;
  currentState = 0;
  UpdateState();
}

}  // namespace lumo::garden
