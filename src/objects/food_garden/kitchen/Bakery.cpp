/*
 * Runs the kitchen machines that make shaped food, decorate cakes and bake bread. Buttons hold a
 * step in states and pass it to their machine, which changes its choice or station by it. A cake
 * made by an IOSelector is moved by IOCakeMakerController from station to station, and on arrival
 * is handed to that station's IOCreamSelector, which changes one of its layers. BreadMaker works
 * apart from that line and turns each dough it takes into a random item. The slow work is done in
 * routines, and the child can take things away during their waits, so they look again at what is
 * still there before they finish.
 */
#include "objects/food_garden/kitchen/Bakery.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/library/food/IOEatableItem.h"

namespace lumo::kitchen {

using namespace core;

LUMO_DEFINE(IOSelector);
LUMO_DEFINE(IOSelectorButton);
LUMO_DEFINE(IOSelectBtn);
LUMO_DEFINE(IOCake);
LUMO_DEFINE(IOCreamSelector);
LUMO_DEFINE(IOCreamSlectBtn);
LUMO_DEFINE(IOCakeMakerController);
LUMO_DEFINE(IOCakeMoveBtn);
LUMO_DEFINE(IODough);
LUMO_DEFINE(IODoughSlot);
LUMO_DEFINE(BreadMaker);

namespace {

constexpr float kMakingTime = 4;  // seconds
constexpr float kBakingTime = 3;
constexpr float kArrived = 0.01F;  // how near a station the cake has come to it

/// The choice `by` steps on from `choice`, round at both ends.
int Stepped(int choice, int by, int count) {
  if (count <= 0) return 0;
  const int next = choice + by;
  // Any step past an end lands on the opposite end, whatever its size. With 3 choices, 2 + 1 = 3
  // gives 0, and 0 - 1 = -1 gives 2.
  if (next > count - 1) return 0;
  if (next < 0) return count - 1;
  return next;
}

void ShowOnly(const std::vector<Ref<Node>>& previews, int shown) {
  for (int i = 0; i < std::ssize(previews); ++i) {
    // An empty entry is passed over but keeps its index, so previews and products stay matched.
    if (previews[i]) previews[i]->SetActive(i == shown);
  }
}

/// The buttons of a machine stay put and take nothing.
void MakeButton(IObject& button) {
  button.isStatic = true;
  button.onReleaseFilter.Reset();
}

void Play(const Ref<Animator>& animator, std::string_view state) {
  if (animator) animator->Play(state);
}

/// Registers the objects among an object's parts.
void RegisterParts(const IObject& owner) {
  for (const Ref<IObject>& part : owner.GetNode().GetAllInChildren<IObject>(Search::All)) {
    if (part != &owner) part->SetISystem(owner.iSystem);
  }
}

}  // namespace

void IOSelector::Init() {
  MakeButton(*this);
  states = 0;
  ShowOnly(shapesSprite, states);
  Play(animator, "anim0");
  SettingIsystem();
}

void IOSelector::SettingIsystem() { RegisterParts(*this); }

// The argument is a step from the present choice, not a new choice. An item already being made
// keeps its shape, as it is spawned before the wait.
void IOSelector::OnTap(int state) {
  states = Stepped(states, state, static_cast<int>(shapesSprite.size()));
  ShowOnly(shapesSprite, states);
}

// The item is spawned at once; the wait that follows covers the animation and the using up of the
// dough.
Routine IOSelector::InstantiateItem() {
  // One item at a time: nothing is made during a run, or while the last item is still in place. A
  // machine with a dough slot needs dough in it, and one without a slot needs none.
  if (isintantiating || items || (doughSlot && !doughSlot->dough)) co_return;
  if (states < 0 || states >= std::ssize(shapesObject) || !shapesObject[states]) co_return;
  // Set before the wait, so that a second tap during it is turned away above.
  isintantiating = true;
  const Ref<Node> place = slot ? slot : Ref<Node>(GetNode());
  IObject& made = Spawn(shapesObject[states], place->Position());
  made.GetNode().SetRotation(kNoRotation);
  made.SetParent(this, place);
  // Made at the child's touch, so it is the child's to keep.
  made.belongsToChild = true;
  if (const Ref<IOSimple> plain = made.As<IOSimple>()) plain->respawnable = false;
  if (const Ref<library::IOEatableItem> food = made.As<library::IOEatableItem>()) food->spawnable = true;
  // Noted before the wait, so OnChildRemoved can tell if the item is taken while the machine still
  // runs.
  items = made;
  // Remembers which dough went in, so that another one put in during the wait is not used up in
  // its place.
  const Ref<IObject> used = doughSlot ? doughSlot->dough : nullptr;
  Play(animator, "anim1");
  Play(anotherAnim, "anim1");
  co_await Seconds(kMakingTime);
  isintantiating = false;
  // The dough that went in is used up, unless the child has taken it out meanwhile.
  if (used && doughSlot && doughSlot->dough == used) {
    // The slot is emptied first, so it never points to a dough that is being destroyed.
    doughSlot->dough = nullptr;
    used->DestroySceneObject();
  }
  // Only the second animator goes back here. The first stays in "anim1" until the item is taken,
  // in OnChildRemoved.
  Play(anotherAnim, "anim0");
}

void IOSelector::OnChildRemoved(IEntity& child) {
  IObject::OnChildRemoved(child);
  // Other parts may leave too; only the made item frees the machine for the next one.
  if (items && &child == items.Get()) {
    items = nullptr;
    Play(animator, "anim0");
  }
}

void IOSelector::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  const Ref<Node> place = slot ? slot : Ref<Node>(GetNode());
  thing.SetParent(this, place);
  // A restored item fills the machine just as a new one does, so no other is made until it is
  // taken.
  items = thing;
  Play(animator, "anim1");
}

void IOSelectorButton::Init() {
  MakeButton(*this);
  tapSound = SoundManager::GetAudioKey(tapSound, "switch on");
}

bool IOSelectorButton::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlaySound(tapSound);
  if (selector) selector->OnTap(states);
  return true;
}

void IOSelectBtn::Init() {
  MakeButton(*this);
  tapSound = SoundManager::GetAudioKey(tapSound, "switch on");
}

bool IOSelectBtn::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlaySound(tapSound);
  // The tap is accepted even when nothing gets made; InstantiateItem decides that for itself.
  if (selector) Start(selector->InstantiateItem());
  return true;
}

void IOCake::Init() {
  IOSimple::Init();
  id = ID::CAKE;
}

void IOCreamSelector::Init() {
  MakeButton(*this);
  states = 0;
  ShowOnly(shapesSprite, states);
  creamSound = SoundManager::GetAudioKey(creamSound, "squirt");
  Play(animator, "anim0");
  SettingIsystem();
}

void IOCreamSelector::SettingIsystem() { RegisterParts(*this); }

void IOCreamSelector::BtnTap(int state) {
  states = Stepped(states, state, static_cast<int>(shapesSprite.size()));
  ShowOnly(shapesSprite, states);
}

bool IOCreamSelector::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // The slot is empty until the controller has brought a cake here, and a running job blocks a
  // second one.
  if (!slot || isCakeMaking) return false;
  Start(CakeMaking());
  return true;
}

Routine IOCreamSelector::CakeMaking() {
  isCakeMaking = true;
  Play(animator, "anim1");
  PlaySound(creamSound);
  co_await Seconds(kMakingTime);
  // The cake may have been eaten or thrown away meanwhile.
  if (slot && states >= 0 && states < std::ssize(shapesObject)) {
    // The machine's number picks the layer it works on, and any number but 1, 2 or 3 changes
    // nothing. The choice is read after the wait: tapped at choice 0 and stepped to 1 meanwhile,
    // the machine puts on shape 1.
    const Ref<SpriteRenderer> layer = selectorNumber == 1   ? slot->cream
                                      : selectorNumber == 2 ? slot->upperTopping
                                      : selectorNumber == 3 ? slot->lowerTopping
                                                            : nullptr;
    if (layer) {
      layer->sprite = shapesObject[states];
      layer->SetEnabled(true);
    }
  }
  Play(animator, "anim0");
  isCakeMaking = false;
}

void IOCreamSlectBtn::Init() {
  MakeButton(*this);
  tapSound = SoundManager::GetAudioKey(tapSound, "switch on");
}

bool IOCreamSlectBtn::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlaySound(tapSound);
  if (selector) selector->BtnTap(states);
  return true;
}

void IOCakeMakerController::Init() {
  MakeButton(*this);
  moveSound = SoundManager::GetAudioKey(moveSound, "ratchet");
  Play(animator, "anim0");
  RegisterParts(*this);
}

void IOCakeMakerController::BtnTap(int state) {
  // The old move is stopped before states changes, so it can't hand its cake to the wrong station.
  moving.Stop();
  const int last = static_cast<int>(slotPosition.size()) - 1;
  // Stations stop at the ends and don't go round: with 3 of them, 2 + 1 stays 2. The inner max
  // keeps the upper bound at 0 when there are no stations, as clamp needs bounds in order.
  states = std::clamp(states + state, 0, std::max(last, 0));
  if (state == -1) Restart(moving, MoveCake("anim2"));
  if (state == 1) Restart(moving, MoveCake("anim1"));
}

// The name is taken by value because the routine outlives the call that starts it.
Routine IOCakeMakerController::MoveCake(std::string animation) {
  Play(animator, animation);
  PlaySound(moveSound);
  if (!cakeSelector || !cakeSelector->items || states >= std::ssize(slotPosition) || !slotPosition[states]) co_return;
  cake = cakeSelector->items.As<IOCake>();
  if (!cake) co_return;
  // The routine follows its own reference, and compares it with what the selector holds to see
  // whether the cake is still on the line.
  const Ref<IOCake> moved = cake;
  const Vec3 station = slotPosition[states]->Position();
  // The cake goes towards its station from either side, and the line stops once the cake has been taken from it.
  while (moved && moved == cakeSelector->items.As<IOCake>()) {
    const Vec3 target(station.x, station.y, moved->Position().z);
    // Only x decides arrival; SetPosition then puts y right as well, while z stays the cake's own.
    if (std::abs(target.x - moved->Position().x) < kArrived) {
      moved->SetPosition(target);
      break;
    }
    moved->MoveTo(target, LerpFunction::GetLerpFunction(Ease::linear, 7 * kFrameTime));
    co_await Seconds(0.05F);
  }
  Play(animator, "anim0");
  // The loop also ends when the cake is taken, so this asks again: only a cake still on the line
  // goes to the station's machine.
  if (moved && moved == cakeSelector->items.As<IOCake>() && states < std::ssize(selector) && selector[states]) {
    selector[states]->slot = moved;
  }
}

void IOCakeMoveBtn::Init() {
  MakeButton(*this);
  tapSound = SoundManager::GetAudioKey(tapSound, "switch on");
}

bool IOCakeMoveBtn::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlaySound(tapSound);
  if (selector) selector->BtnTap(states);
  return true;
}

void IODough::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({ID::DOUGHSLOT});
  id = ID::DOUGHSINGLE;
}

void IODoughSlot::Init() {
  isStatic = true;
  id = ID::DOUGHSLOT;
}

bool IODoughSlot::OnHandleInteractee(IObject& interactee) {
  // One piece of dough at a time, and nothing else; whatever is refused leaves the slot as it was.
  if (interactee.id != ID::DOUGHSINGLE || dough) return false;
  Hold(interactee, slotPosition);
  dough = interactee;
  return true;
}

void IODoughSlot::OnChildRemoved(IEntity& child) {
  IObject::OnChildRemoved(child);
  // This lets the next dough in, and keeps a selector wired to this slot from starting without
  // one.
  if (dough && &child == dough.Get()) dough = nullptr;
}

void IODoughSlot::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  Hold(thing, slotPosition);
  dough = thing;
}

void BreadMaker::OnSlotRestored(const SlotInfo& slot, IObject& thing) {
  IOBasket::OnSlotRestored(slot, thing);
  if (thing.id == ID::DOUGHSINGLE && std::ranges::find(baking, Ref<IObject>(thing)) == baking.end()) {
    // MakeBread reads spawnPosition, so it is set before the start. A restored dough bakes for the
    // full time again.
    spawnPosition = thing.Position();
    baking.emplace_back(thing);
    Start(MakeBread(thing));
  }
}

bool BreadMaker::OnHandleInteractee(IObject& interactee) {
  // Read before the basket takes the dough, since that may move it.
  const Vec3 droppedAt = interactee.Position();
  if (!IOBasket::OnHandleInteractee(interactee)) return false;
  // One bread for each dough taken, however often it is put in before it is baked.
  if (interactee.id == ID::DOUGHSINGLE && std::ranges::find(baking, Ref<IObject>(interactee)) == baking.end()) {
    spawnPosition = droppedAt;
    baking.emplace_back(interactee);
    Start(MakeBread(interactee));
  }
  return true;
}

Routine BreadMaker::MakeBread(Ref<IObject> dough) {
  // Copied before the wait: all doughs share spawnPosition, and the next one put in overwrites it.
  const Vec3 droppedAt = spawnPosition;
  PlaySound(bakeSound);
  co_await Seconds(kBakingTime);
  // Done before the early returns, so that a dough which gave no bread can be baked again when it
  // is put back in. Entries whose dough is gone are cleared too.
  std::erase_if(baking, [&](const Ref<IObject>& waiting) { return !waiting || waiting == dough; });
  if (Items.empty()) co_return;
  const Template<IObject>& kind = Items[Random().Range(0, static_cast<int>(Items.size()))];
  if (!kind) co_return;
  IObject& bread = Spawn(kind, droppedAt);
  bread.GetNode().SetRotation(kNoRotation);
  bread.belongsToChild = true;
  if (const Ref<library::IOEatableItem> food = bread.As<library::IOEatableItem>()) food->spawnable = true;
  instantiated_item = bread;
  // The bread takes the place of the dough where it lies now. If the dough is gone, the bread
  // still comes, at the point where the dough was put in.
  if (dough) {
    bread.SetPosition(dough->Position());
    dough->DestroySceneObject();
  }
  // Called last, when the bread is in its final place and the dough no longer takes it up.
  bread.OnReleased();
}

}  // namespace lumo::kitchen
