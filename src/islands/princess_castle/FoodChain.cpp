/*
 * Turns chopped foods into dishes and dough into plain dough, and decides what plates, trays and
 * boards take. A knife swings over a food until it is armed, then gives the food its chopped
 * picture, which is itself the record of that state. Dropping one chopped food on another that
 * lists it locks both; one routine then makes the plate and dish while a second fades the foods
 * and brings them back or destroys them. The rolling pin counts hovers over a dough's edges until
 * the dough fades and is replaced.
 */
#include "islands/princess_castle/FoodChain.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/scene/Template.h"
#include "engine/system/Clock.h"
#include "objects/library/food/IOEatableItem.h"

namespace lumo::princess_castle {

namespace ID = core::ID;
using core::IEntity;
using core::IObject;
using library::IOEatableItem;

LUMO_DEFINE(IOFoodObject_Princess);
LUMO_DEFINE(IOFruitObject_Princess);
LUMO_DEFINE(IOKnife_Princess);
LUMO_DEFINE(IOHoverObject_Princess);
LUMO_DEFINE(IORoller_Princess);
LUMO_DEFINE(IODough_Princess);
LUMO_DEFINE(IOPlate_Princess);
LUMO_DEFINE(IEPlate_Princess);
LUMO_DEFINE(IOCuttingBoard_Princess);
LUMO_DEFINE(IECuttingBoard_Princess);
LUMO_DEFINE(IOSpawnObject_Princess);

namespace {

constexpr float kFadeTime = 1;         // seconds, of the two foods that make a dish
constexpr float kComeBackAfter = 2;    // seconds after the fade
constexpr float kShineAfter = 1;       // seconds after the dish lands
constexpr float kOnPlate = 0.08F;      // how much lower than a plate the food on it lies
constexpr float kPlateRange = 0.5F;    // of a plate's half-width, within which food lies
constexpr float kEffectDepth = -0.1F;  // in front of what it comes out of

// The knife's swing, in degrees of the world.
constexpr float kSwingStart = 90;
constexpr float kSwingStep = 5;
constexpr float kSwingTop = 141.2F;
constexpr float kSwingBottom = 77.66F;

// Where the pin counts a roll, in the dough's own space: along it, and across its lower or upper edge.
constexpr float kRollReach = 1.5F;
constexpr float kRollLowest = -0.4F;
constexpr float kRollHighest = 1;
constexpr float kLowerBand = -0.2F;
constexpr float kUpperBand = 0.8F;
constexpr int kRollsNeeded = 7;

}  // namespace

// ---- Foods

void IOFoodObject_Princess::Init() {
  IOEatable::Init();
  id = ID::FOOD;
  onReleaseFilter.AddInteractors(
      {ID::TABLE_SHELF, ID::FOOD, ID::FRUIT, ID::CHOPPING_PAD, ID::PLATE_CONTAINER, ID::COOKING_POT});
  SetFoodSprites();
}

Ref<SpriteRenderer> IOFoodObject_Princess::OwnSprite() const { return Get<SpriteRenderer>(); }

// RegenerateFood restores this picture, so it must be taken while the food still looks raw; called
// after chopping, it would make the chopped picture the original.
void IOFoodObject_Princess::SetFoodSprites() {
  if (const Ref<SpriteRenderer> shown = OwnSprite()) originalSprite = shown->sprite;
}

void IOFoodObject_Princess::OnSelected() {
  IOEatable::OnSelected();
  if (const Ref<SpriteRenderer> shown = OwnSprite()) shown->sortingOrder = 0;
}

Ref<IObject> IOFoodObject_Princess::OnPointerDown(Vec2 worldPoint, int pointerId) {
  return combining ? nullptr : IOEatable::OnPointerDown(worldPoint, pointerId);
}

// No flag records the chopping: the food counts as chopped while its own renderer shows that
// picture, so changing the sprite changes the state. Without a chopped picture this stays false,
// and the food can never combine.
bool IOFoodObject_Princess::ShowsChopped() const {
  const Ref<SpriteRenderer> shown = OwnSprite();
  return shown && choppedSprite && shown->sprite == choppedSprite;
}

bool IOFoodObject_Princess::ShowsCooked() const {
  const Ref<SpriteRenderer> shown = OwnSprite();
  return shown && cookedSprite && shown->sprite == cookedSprite;
}

// A cooked food keeps its cooked picture, so cooking cannot be undone with a knife.
void IOFoodObject_Princess::SetChoppedSprite() {
  const Ref<SpriteRenderer> shown = OwnSprite();
  if (!choppedSprite || !shown || ShowsCooked()) return;
  PlaySound("knife chop");
  shown->sprite = choppedSprite;
}

void IOFoodObject_Princess::SetCookedSprite() {
  const Ref<SpriteRenderer> shown = OwnSprite();
  if (cookedSprite && shown) shown->sprite = cookedSprite;
}

void IOFoodObject_Princess::OnKnifeHover(IOKnife_Princess& /*knife*/) {
  if (!cannotBeChopped) SetChoppedSprite();
}

bool IOFoodObject_Princess::OnHandleInteractee(IObject& interactee) {
  if (combining) return false;
  if (interactee.id == ID::FOOD || interactee.id == ID::FRUIT) {
    const Ref<IOFoodObject_Princess> other = interactee.As<IOFoodObject_Princess>();
    // Only the list of the food lying below is asked; the dropped food's own list plays no part. A
    // pair that should combine either way round needs an entry in both.
    if (other && !other->combining && std::ranges::find(interactWithFoodId, other->foodId) != interactWithFoodId.end())
      CombineFood(*other);
  } else if (interactee.id == ID::KNIFE && !ShowsChopped()) {
    if (const Ref<IOKnife_Princess> knife = interactee.As<IOKnife_Princess>()) {
      // Dropping the knife on a food starts a swing too, but the chop depends on an earlier swing
      // having armed it, as a new one needs many frames to end.
      knife->SetRotation();
      if (knife->UseUp()) SetChoppedSprite();
    }
  }
  // What was let go goes on to land on whatever lies below.
  return false;
}

// Foods marked cannotBeChopped get their chopped picture here, at the moment of combining; others
// must have been chopped beforehand, or nothing happens.
void IOFoodObject_Princess::CombineFood(IOFoodObject_Princess& interactee) {
  if (cannotBeChopped) SetChoppedSprite();
  if (interactee.cannotBeChopped) interactee.SetChoppedSprite();
  if (!ShowsChopped() || !interactee.ShowsChopped()) return;
  // Both are locked before the routines start, so neither can be picked up or combined again while
  // they wait between frames.
  SetCombining(true);
  interactee.SetCombining(true);
  Start(CreatePlateAndFood(interactee));
  Start(FadeOut(kFadeTime, interactee));
}

void IOFoodObject_Princess::SetCombining(bool value) {
  combining = value;
  if (value && hoverInteractor) hoverInteractor = nullptr;
}

// Spawns at depth 0 whatever depth pos has, then releases the new object as if a finger had let it
// go. The template must carry an IObject, since the result is dereferenced at once.
IObject& IOFoodObject_Princess::CreateIObject(const Template<>& original, Vec3 pos) const {
  IObject& made = *Spawn(original, WithZ(pos, 0)).Get<IObject>();
  made.GetNode().SetRotation(kNoRotation);
  made.OnReleased();
  return made;
}

Routine IOFoodObject_Princess::CreatePlateAndFood(Ref<IOFoodObject_Princess> interactee) {
  // The dropped food decides the place: the dish appears where it is, on the plate it already lies
  // on if there is one, and otherwise on a newly made plate. All this is read before the first
  // wait, long before the food is sent back to its start.
  const Vec3 at = interactee->Position();
  Ref<IOPlate_Princess> onPlate = interactee->GetNode().GetInParents<IOPlate_Princess>();
  if (!onPlate && plate && plate.Get()) onPlate = CreateIObject(plate, at).As<IOPlate_Princess>();
  co_await NextFrame();
  if (!preparedFood || !preparedFood.Get()) co_return;
  const Ref<IOFoodObject_Princess> dish = CreateIObject(preparedFood, at).As<IOFoodObject_Princess>();
  co_await NextFrame();
  Start(SetPreparedFoodParent(onPlate, dish));
}

Routine IOFoodObject_Princess::SetPreparedFoodParent(Ref<IOPlate_Princess> onPlate, Ref<IOFoodObject_Princess> dish) {
  if (!dish) co_return;
  dish->OnReleased();
  // OnKnifeHover now leaves the dish's picture alone, while CombineFood may still switch it to a
  // chopped one, so a dish can itself go into another dish.
  dish->cannotBeChopped = true;
  if (onPlate) {
    if (const Ref<IEPlate_Princess> holder = onPlate->Holder()) holder->OnHandleInteractee(*dish);
  }
  CreatePS(*dish, psPoof);
  co_await Seconds(kShineAfter);
  // The dish may have been destroyed during the wait, hence the second test.
  if (dish) CreatePS(*dish, psShine);
}

void IOFoodObject_Princess::CreatePS(const IObject& simple, const Template<>& ps) {
  if (!ps || !ps.Get()) return;
  ps.Instantiate({.parent = simple.GetNode(), .position = WithZ(simple.Position(), kEffectDepth)});
}

// Fades both foods together, the other one copying this one's colour each frame. From alpha 1 over
// one second, 0.25 seconds in gives t = 0.25 and alpha 0.75. With the two seconds' wait after it,
// the foods return about three seconds after they were combined.
Routine IOFoodObject_Princess::FadeOut(float duration, Ref<IOFoodObject_Princess> interactee) {
  const Ref<SpriteRenderer> shown = OwnSprite();
  if (!shown) co_return;
  const Color from = shown->color;
  const Color to = from.WithAlpha(from.a - 1);
  for (float elapsed = 0;;) {
    co_await NextFrame();
    elapsed += kFrameTime;
    const float t = std::clamp(elapsed / duration, 0.0F, 1.0F);
    shown->color = Lerp(from, to, t);
    if (interactee) {
      if (const Ref<SpriteRenderer> other = interactee->OwnSprite()) other->color = shown->color;
    }
    if (t >= 1) break;
  }
  co_await Seconds(kComeBackAfter);
  RegenerateFood(from, {this, interactee});
}

// Unlocks each food, then either destroys it or resets picture, colour, place and scale. Null
// entries are skipped, since a food may have vanished during the fade.
void IOFoodObject_Princess::RegenerateFood(Color color, const std::vector<Ref<IOFoodObject_Princess>>& foods) {
  for (const Ref<IOFoodObject_Princess>& food : foods) {
    if (!food) continue;
    food->combining = false;
    if (!food->canBeSpawned) {
      food->DestroySceneObject();
      continue;
    }
    // Off whatever holds it, so that the holder forgets it, and back where it began.
    food->SetParent(nullptr);
    if (const Ref<SpriteRenderer> shown = food->OwnSprite()) {
      shown->sprite = food->originalSprite;
      // The caller may pass a faded colour, as FoodScaling does with alpha 0, so opacity is forced
      // back to 1.
      shown->color = color.WithAlpha(1);
    }
    food->SetPosition(food->StartPosition);
    food->SetLocalScale(Vec3(1));
    food->OnReleased();
  }
}

void IOFoodObject_Princess::SetFoodScale() { Start(FoodScaling()); }

Routine IOFoodObject_Princess::FoodScaling() {
  const Ref<SpriteRenderer> shown = OwnSprite();
  // Shrinks in ten steps, from scale 1.0 down to 0.1, then hides what is left by alpha.
  // RegenerateFood puts both scale and alpha back.
  for (int step = 10; step > 0; --step) {
    SetLocalScale(Vec3(static_cast<float>(step) / 10));
    co_await Seconds(0.01F);
  }
  if (shown) shown->color = shown->color.WithAlpha(0);
  co_await Seconds(kComeBackAfter);
  RegenerateFood(shown ? shown->color : kWhite, {this});
}

void IOFruitObject_Princess::Init() {
  IOFoodObject_Princess::Init();
  id = ID::FRUIT;
}

// ---- The knife

void IOKnife_Princess::Init() {
  child = true;
  IORotatingObj_Princess::Init();
  // Princess foods too, or none of them could be chopped by hand.
  onReleaseFilter.AddInteractors({ID::EATABLE, ID::FOOD, ID::FRUIT});
  id = ID::KNIFE;
}

// Picking the knife up disarms it, so each carry needs a finished swing before it can chop.
void IOKnife_Princess::OnSelected() {
  IORotatingObj_Princess::OnSelected();
  cut = false;
}

// The main and touch colliders take the two sides swapped, so they lie at a right angle to the
// interactee collider.
void IOKnife_Princess::SetInteracteeCollider(float x, float y) {
  InteracteeCollider().SetSize({x, y});
  MainCollider().SetSize({y, x});
  TouchCollider().SetSize({y, x});
}

bool IOKnife_Princess::UseUp() {
  const bool was = cut;
  cut = false;
  return was;
}

void IOKnife_Princess::TryCut(IEntity& interactor) {
  if (const Ref<IOEatableItem> item = interactor.As<IOEatableItem>()) {
    // UseUp stands last in the condition because it disarms the knife: tested earlier, it would
    // waste the swing on an item that cannot be cut. The food branch below keeps the same order.
    if (item->cutable && UseUp()) {
      item->ProcessCutting();
      PlaySound(chopSound);
    }
  } else if (const Ref<IOFoodObject_Princess> food = interactor.As<IOFoodObject_Princess>()) {
    if (!food->IsCombining() && !food->ShowsChopped() && UseUp()) food->OnKnifeHover(*this);
  }
}

bool IOKnife_Princess::OnHoverEnter(IEntity& interactor) {
  const bool isFood = interactor.id == ID::EATABLE || interactor.id == ID::FOOD || interactor.id == ID::FRUIT;
  if (!isFood) return IORotatingObj_Princess::OnHoverEnter(interactor);
  // The swing starts before the cut is tried, but it arms the knife only at its end, so a first
  // touch with an unarmed knife chops nothing.
  SetRotation();
  TryCut(interactor);
  return true;
}

bool IOKnife_Princess::OnHover(IEntity& interactor) {
  if (interactor.id == ID::EATABLE || interactor.id == ID::FOOD || interactor.id == ID::FRUIT) {
    SetRotation();
    TryCut(interactor);
  }
  return true;
}

void IOKnife_Princess::SetRotation() {
  // Finished swings are dropped here, as each hover adds one and the list would otherwise grow for
  // as long as the knife is carried over food.
  std::erase_if(swings, [](const RoutineHandle& swing) { return !swing; });
  swings.push_back(Start(KnifeRotation()));
}

// A swing that ran on would turn the blade back to the carried angle after a stand has set it upright.
void IOKnife_Princess::OnReleased() {
  for (RoutineHandle& swing : swings) swing.Stop();
  swings.clear();
  IORotatingObj_Princess::OnReleased();
}

void IOKnife_Princess::SetKnifeRotation(float a) { TurningPart().SetRotation(RotationZ(a)); }

// Goes up from 90 by 5 a frame to 140, since 145 would pass the top, then jumps to 141.2 and comes
// down to 81.2, since 76.2 would pass the bottom. That makes 24 frames before the knife is armed
// and turned back to its carried angle.
Routine IOKnife_Princess::KnifeRotation() {
  float angle = kSwingStart;
  SetKnifeRotation(angle);
  co_await NextFrame();
  while (angle + kSwingStep <= kSwingTop) {
    angle += kSwingStep;
    SetKnifeRotation(angle);
    co_await NextFrame();
  }
  for (angle = kSwingTop; angle >= kSwingBottom; angle -= kSwingStep) {
    SetKnifeRotation(angle);
    co_await NextFrame();
  }
  cut = true;
  TurningPart().SetRotation(rotEuler);
}

// ---- Rolling

void IOHoverObject_Princess::OnSelected() {
  IOSObject_Princess::OnSelected();
  count = 0;
}

void IOHoverObject_Princess::OnHoverInteractee(IEntity& interactor, int instanceId) {
  // Working in the partner's own space keeps the bands on its edges however it is placed or
  // turned.
  const Vec3 p = interactor.GetNode().ToLocal(Position());
  // Moving on to another partner starts the count again, so passes over two doughs never add up.
  if (instanceId != interactorInstanceID) {
    interactorInstanceID = instanceId;
    count = 0;
  }
  const bool along = p.x > -kRollReach && p.x < kRollReach;
  // Only two strips count: y from -0.4 to -0.2 and from 0.8 to 1, limits excluded. At y = 0.9 a
  // hover counts; at y = 0.3, over the middle, it does not.
  const bool across = p.y > kRollLowest && p.y < kRollHighest && (p.y < kLowerBand || p.y > kUpperBand);
  if (along && across) ++count;
  if (count == totalCount) {
    count = 0;
    OnHoverThisInteractee(interactor);
  }
}

void IORoller_Princess::Init() {
  IOSObject_Princess::Init();
  onReleaseFilter.AddInteractors({ID::DOUGH});
  totalCount = kRollsNeeded;
}

bool IORoller_Princess::OnHoverEnter(IEntity& interactor) {
  if (interactor.id != ID::DOUGH) return IOHoverObject_Princess::OnHoverEnter(interactor);
  // The entering touch counts like any later hover, so one entry and six hovers, all within the
  // strips, make the seven.
  OnHoverInteractee(interactor, interactor.GetInstanceID());
  return true;
}

bool IORoller_Princess::OnHover(IEntity& interactor) {
  if (interactor.id == ID::DOUGH) OnHoverInteractee(interactor, interactor.GetInstanceID());
  return IOHoverObject_Princess::OnHover(interactor);
}

void IORoller_Princess::OnHoverThisInteractee(IEntity& interactor) {
  if (const Ref<IODough_Princess> dough = interactor.As<IODough_Princess>()) dough->OnRollerHover(*this);
}

void IODough_Princess::Init() {
  IOSObject_Princess::Init();
  id = ID::DOUGH;
}

void IODough_Princess::OnRollerHover(IORoller_Princess& roller) {
  // A dough with no plain dough to become is left as it is, instead of fading into nothing.
  if (!plainDough) return;
  roller.count = 0;
  Start(FadeOut(1));
}

Routine IODough_Princess::FadeOut(float duration) {
  if (psPoof && psPoof.Get()) psPoof.Instantiate({.parent = GetNode(), .position = WithZ(Position(), kEffectDepth)});
  const Ref<SpriteRenderer> shown = spriteRenderer;
  const Color from = shown ? shown->color : kWhite;
  for (float elapsed = 0;;) {
    co_await NextFrame();
    elapsed += kFrameTime;
    const float t = std::clamp(elapsed / duration, 0.0F, 1.0F);
    if (shown) shown->color = Lerp(from, from.WithAlpha(from.a - 1), t);
    if (t >= 1) break;
  }
  // The replacement must be made before the node is destroyed, because it takes its position and
  // parent from this dough.
  CreatePlainDough();
  GetNode().SetActive(false);
  GetNode().Destroy();
}

void IODough_Princess::CreatePlainDough() {
  if (!plainDough || !plainDough.Get()) return;
  IOEatableItem& made = Spawn(plainDough, Position());
  made.GetNode().SetRotation(kNoRotation);
  made.GetNode().SetName(plainDough->Name());
  // Goes to whatever held the old lump, so the flattened dough stays on the same surface.
  if (parent) made.SetParent(parent);
  made.OnReleased();
}

// ---- Plates, trays and boards

void IOPlate_Princess::Init() {
  IOSObject_Princess::Init();
  id = ID::PLATE;
  onReleaseFilter.AddInteractors({ID::PLATE_CONTAINER});
}

Ref<IEPlate_Princess> IOPlate_Princess::Holder() const { return GetNode().GetInChildren<IEPlate_Princess>(); }

void IEPlate_Princess::Init() {
  IETableShelf_Princess::Init();
  id = ID::PLATE_CONTAINER;
  // A tray keeps the placement range set by its base class; only a plate narrows it.
  if (!tray) placementRange = kPlateRange;
}

bool IEPlate_Princess::OnHandleInteractee(IObject& interactee) {
  // Once something is held, only more of one kind may join it: food if oneOrMoreFood is set, else
  // glasses if oneOrMoreGlass is. With both set, food wins and glasses are refused.
  if (child) {
    const bool moreFood = oneOrMoreFood && interactee.id == ID::FOOD;
    const bool moreGlass = !oneOrMoreFood && oneOrMoreGlass && interactee.id == ID::GLASS;
    if (!moreFood && !moreGlass) return false;
  }
  if (interactee.id == ID::PLATE) {
    // A plate is stacked only on an empty holder, and is not recorded in child, so food can still
    // be put down afterwards.
    if (!IsHighEnough(interactee) || !HeldObjects().empty()) return false;
    HandleInteractee(interactee, localY);
    return true;
  }
  HandleInteractee(interactee, localY - kOnPlate);
  child = interactee;
  return true;
}

void IEPlate_Princess::OnChildRemoved(IEntity& leaving) {
  IETableShelf_Princess::OnChildRemoved(leaving);
  // Only the last thing taken is remembered; when an earlier one leaves, child stays as it is.
  if (child.Get() == &leaving) child = nullptr;
}

void IOCuttingBoard_Princess::Init() {
  IOSObject_Princess::Init();
  // With the chopping pad out of its filter, a board let go over another board's top is not put on
  // it.
  onReleaseFilter.RemoveInteractors({ID::CHOPPING_PAD});
}

void IECuttingBoard_Princess::Init() {
  IETableShelf_Princess::Init();
  id = ID::CHOPPING_PAD;
}

bool IECuttingBoard_Princess::OnHandleInteractee(IObject& interactee) {
  // Nothing is refused here, however much already lies on the board; iObject is simply the latest
  // arrival.
  HandleInteractee(interactee, localY);
  iObject = interactee;
  return true;
}

// ---- Sources

void IOSpawnObject_Princess::Init() {
  IOSObject_Princess::Init();
  isStatic = true;
}

Ref<IObject> IOSpawnObject_Princess::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (!iObj || !iObj.Get()) return nullptr;
  IObject& made = Spawn(iObj, Vec3(worldPoint, 0));
  made.GetNode().SetRotation(kNoRotation);
  made.GetNode().SetName(Name());
  // Records the picture the new food shows now as its raw one, before any knife can change it.
  if (const Ref<IOFoodObject_Princess> food = made.As<IOFoodObject_Princess>()) food->SetFoodSprites();
  // The touch is passed on to the new object, so the finger picks that up and the heap itself
  // stays put.
  return made.OnPointerDown(worldPoint, pointerId);
}

}  // namespace lumo::princess_castle
