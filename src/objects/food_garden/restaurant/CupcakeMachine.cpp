/*
 * Lets a child compose a cupcake from a base and a topping and have the machine drop it out.
 * IECupcakeMachine holds the choice and hands itself to its topping buttons and spawner as their
 * controller. A tap on a button runs its OnButtonPressed: a topping button asks the controller
 * whether it is now chosen, and the spawner reads the current sprites from it to dress a new
 * cupcake. The spawner then stays busy until the dispensing animation's event calls
 * OnSpawnAnimEnd.
 */
#include "objects/food_garden/restaurant/CupcakeMachine.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/surfaces/LetFall.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/food/IOEatableItem.h"

namespace lumo::restaurant {

using namespace core;

LUMO_DEFINE(IOMachineButton);
LUMO_DEFINE(IOToppingsButton);
LUMO_DEFINE(IOCupcakeSpawner);
LUMO_DEFINE(IECupcakeMachine);
LUMO_DEFINE(IOCupcake);

namespace {

/// A press shows only where the scene gives it an animation, and each press plays it from its start.
void Fire(const Ref<Animator>& animator, std::string_view trigger) {
  if (!animator) return;
  // A state wins over a trigger of the same name, as it can be replayed from its start; an
  // animator with neither is left alone.
  if (animator->HasState(trigger)) {
    animator->Replay(trigger);
  } else if (animator->HasTrigger(trigger)) {
    animator->SetTrigger(trigger);
  }
}

Ref<SpriteRenderer> RendererOfChild(const Node& node, int index) {
  const Ref<Node> child = node.Child(index);
  return child ? child->Get<SpriteRenderer>() : nullptr;
}

}  // namespace

namespace {

/// The name of the sprite that a child shows, or none.
std::string SpriteNameOfChild(const Node& node, int index) {
  const Ref<SpriteRenderer> renderer = RendererOfChild(node, index);
  return renderer ? renderer->sprite.Guid() : std::string();
}

/// Shows a sprite of the catalogues by its name; any other name leaves what the template shows.
void ShowSpriteOfChild(const Node& node, int index, const std::string& name) {
  const Ref<SpriteRenderer> renderer = RendererOfChild(node, index);
  if (!renderer || name.empty()) return;
  if (const Sprite sprite = Sprite::Find(name)) renderer->sprite = sprite;
}

}  // namespace

void IOCupcake::OnSaving() {
  library::IOEatableItem::OnSaving();
  // The names are taken from what the children show at the moment of saving, so child 0 must stay
  // the base and child 1 the topping, here and in OnRestored.
  baseName = SpriteNameOfChild(GetNode(), 0);
  toppingName = SpriteNameOfChild(GetNode(), 1);
}

void IOCupcake::OnRestored() {
  library::IOEatableItem::OnRestored();
  ShowSpriteOfChild(GetNode(), 0, baseName);
  ShowSpriteOfChild(GetNode(), 1, toppingName);
}

void IOMachineButton::Init() {
  id = ID::CUPCAKE_MACHINE_BUTTON;
  isStatic = true;
  _buttonAnimator = Get<Animator>();
}

bool IOMachineButton::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  Fire(_buttonAnimator, "Tap");
  // Virtual, so each kind of button does its own work after the shared press animation; the tap
  // counts as handled even when that work is refused.
  OnButtonPressed();
  return true;
}

void IOToppingsButton::Init() {
  IOMachineButton::Init();
  tapSound = SoundManager::GetAudioKey(tapSound, "RestaurantScene_cupcake machine button clicks");
  // Hides the topping at the start, to match a machine that has none chosen yet.
  RemoveTopping();
}

void IOToppingsButton::OnButtonPressed() {
  // On false the controller has already hidden this topping, so taking it off plays neither the
  // animation nor the sound.
  if (!controller || !controller->ToppingsButtonPressed(*this)) return;
  if (toppingsAnimator) {
    // RemoveTopping switched this node off, so it is switched on before its animation is fired.
    toppingsAnimator->GetNode().SetActive(true);
    Fire(toppingsAnimator, "Toppings");
  }
  PlaySound(tapSound);
}

void IOToppingsButton::RemoveTopping() {
  if (toppingsAnimator) toppingsAnimator->GetNode().SetActive(false);
}

void IOCupcakeSpawner::Init() {
  IOMachineButton::Init();
  tapSound = SoundManager::GetAudioKey(tapSound, "RestaurantScene_cupcake chime sound");
}

void IOCupcakeSpawner::OnButtonPressed() {
  // One cupcake at a time: _cupcake can follow only one, and a second would leave the first
  // attached to the machine.
  if (isSpawning || !cupcakePrefab) return;
  isSpawning = true;
  const Ref<Node> place = cupcakeSpawnTransform ? cupcakeSpawnTransform : Ref<Node>(GetNode());
  library::IOEatableItem& cupcake = Spawn(cupcakePrefab, place->Position());
  cupcake.GetNode().SetRotation(kNoRotation);
  cupcake.belongsToChild = true;  // the child's own cupcake
  cupcake.spawnable = true;
  _cupcake = cupcake;
  // Being the parent is what later tells OnSpawnAnimEnd that the cupcake has not been taken.
  cupcake.SetParent(this, place);
  if (controller) {
    if (const Ref<SpriteRenderer> topping = RendererOfChild(cupcake.GetNode(), 1)) {
      // With no topping chosen this is an empty sprite, which replaces the template's picture.
      topping->sprite = controller->CurrentToppingSprite();
    }
    if (const Ref<SpriteRenderer> base = RendererOfChild(cupcake.GetNode(), 0)) {
      base->sprite = controller->CurrentCupcakeSprite();
    }
  }
  cupcake.SetLocalScale(Vec3(1));
  PlaySound(tapSound);
  Fire(spawnAnimator, "Spawn");
}

void IOCupcakeSpawner::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  if (cupcakeSpawnTransform) thing.SetParent(this, cupcakeSpawnTransform);
  // The dispensing animation is not played again for a restored cupcake, so the button is ready at
  // once.
  isSpawning = false;
}

void IOCupcakeSpawner::OnSpawnAnimEnd() {
  // The child may have taken the cupcake already.
  if (_cupcake && _cupcake->parent == this) {
    LetLoose(*_cupcake);
  }
  _cupcake = nullptr;
  isSpawning = false;
}

void IECupcakeMachine::Init() {
  id = ID::CUPCAKE_MACHINE;
  _toppingsButtons = GetNode().GetAllInChildren<IOToppingsButton>(Search::All);
  // The buttons need this link before a press can have any effect on the choice.
  for (const Ref<IOToppingsButton>& button : _toppingsButtons) button->controller = this;
  _cupcakeSpawner = GetNode().GetInChildren<IOCupcakeSpawner>(Search::All);
  if (_cupcakeSpawner) _cupcakeSpawner->controller = this;
  _currentCupcake = 0;
  if (cupcakeDisplay && !cupcakeSprites.empty()) cupcakeDisplay->sprite = cupcakeSprites.front();
  tapSound = SoundManager::GetAudioKey(tapSound, "barcode scanner");
}

void IECupcakeMachine::ChangeCupcake(bool forward) {
  Fire(forward ? forwardButton : backButton, "Tap");
  // With 3 sprites the index runs from 0 to 2, and a forward step at 2 stays at 2. With no
  // sprites, last is 0 and the index stays 0.
  const int last = std::max(0, static_cast<int>(cupcakeSprites.size()) - 1);
  _currentCupcake = std::clamp(_currentCupcake + (forward ? 1 : -1), 0, last);
  if (cupcakeDisplay) cupcakeDisplay->sprite = CurrentCupcakeSprite();
  PlaySound(tapSound);
}

bool IECupcakeMachine::ToppingsButtonPressed(IOToppingsButton& pressed) {
  bool chosen = true;
  // Goes through all the buttons, so that at most one topping shows. Pressing A chooses it, then B
  // hides A and is chosen, and B again hides B and leaves none, returning false.
  for (const Ref<IOToppingsButton>& button : _toppingsButtons) {
    if (button != &pressed) {
      button->RemoveTopping();
    } else if (_currentTopping == &pressed) {
      button->RemoveTopping();
      chosen = false;
    }
  }
  _currentTopping = chosen ? Ref<IOToppingsButton>(pressed) : nullptr;
  return chosen;
}

Sprite IECupcakeMachine::CurrentCupcakeSprite() const {
  // The check matters when the list is empty: index 0 then gives an empty sprite.
  return _currentCupcake < std::ssize(cupcakeSprites) ? cupcakeSprites[_currentCupcake] : Sprite();
}

Sprite IECupcakeMachine::CurrentToppingSprite() const {
  return _currentTopping ? _currentTopping->toppingSprite : Sprite();
}

}  // namespace lumo::restaurant
