#pragma once

#include <string>
#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Call.h"
#include "objects/library/food/IOEatableItem.h"

namespace lumo {
class Animator;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::library {
class IOEatableItem;
}

namespace lumo::restaurant {

class IECupcakeMachine;

/// A button of the cupcake machine: it stays put and only takes taps.
class IOMachineButton : public core::IObject {
  LUMO_COMPONENT(IOMachineButton, core::IObject, onPressed)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  /// By itself, a button makes the call it is given.
  virtual void OnButtonPressed() { onPressed(); }

  Ref<IECupcakeMachine> controller;
  Call onPressed;  // such as an arrow's step

 private:
  Ref<Animator> _buttonAnimator;
};

/// Puts its topping on the next cupcake, or takes it off again.
class IOToppingsButton : public IOMachineButton {
  LUMO_COMPONENT(IOToppingsButton, IOMachineButton, toppingsAnimator, toppingSprite, tapSound)

 public:
  void Init() override;
  void OnButtonPressed() override;
  void RemoveTopping();

  Ref<Animator> toppingsAnimator;  // on the topping shown on the machine
  Sprite toppingSprite;
  Sound tapSound;
};

/// A cupcake of the machine, whose base and topping were chosen; it keeps them by their sprites' catalogue names.
class IOCupcake : public library::IOEatableItem {
  LUMO_COMPONENT(IOCupcake, library::IOEatableItem, saved(baseName, "base"), saved(toppingName, "topping"))

 public:
  void OnSaving() override;
  void OnRestored() override;

 private:
  std::string baseName;
  std::string toppingName;
};

/// Makes the cupcake chosen, which drops out of the machine.
class IOCupcakeSpawner : public IOMachineButton {
  LUMO_COMPONENT(IOCupcakeSpawner, IOMachineButton, spawnAnimator, cupcakeSpawnTransform, cupcakePrefab, tapSound,
                 OnSpawnAnimEnd, holds(_cupcake, "cupcake"))

 public:
  void Init() override;
  /// A cupcake that was dropping out lies ready to be taken.
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;
  void OnButtonPressed() override;

  /// For the dispensing animation's event.
  void OnSpawnAnimEnd();

  bool IsSpawning() const { return isSpawning; }

  Ref<Animator> spawnAnimator;
  Ref<Node> cupcakeSpawnTransform;
  Template<library::IOEatableItem> cupcakePrefab;  // its first child shows the base, the second the topping
  Sound tapSound;

 private:
  Ref<library::IOEatableItem> _cupcake;
  bool isSpawning = false;
};

/// Composes a cupcake: its arrows step through the cupcakes, one topping button at a time is chosen.
class IECupcakeMachine : public core::IEntity {
  LUMO_COMPONENT(IECupcakeMachine, core::IEntity, cupcakeDisplay, cupcakeSprites, forwardButton, backButton, tapSound,
                 ChangeCupcake, parts(GetNode, "children"))

 public:
  void Init() override;

  /// For the arrows: one cupcake on, or back; it stops at both ends.
  void ChangeCupcake(bool forward);

  /// False when the button was the chosen one, which it is no longer.
  bool ToppingsButtonPressed(IOToppingsButton& button);

  Sprite CurrentCupcakeSprite() const;
  Sprite CurrentToppingSprite() const;
  int Cupcake() const { return _currentCupcake; }

  Ref<SpriteRenderer> cupcakeDisplay;
  std::vector<Sprite> cupcakeSprites;
  Ref<Animator> forwardButton;
  Ref<Animator> backButton;
  Sound tapSound;

 private:
  std::vector<Ref<IOToppingsButton>> _toppingsButtons;
  Ref<IOToppingsButton> _currentTopping;
  Ref<IOCupcakeSpawner> _cupcakeSpawner;
  int _currentCupcake = 0;
};

}  // namespace lumo::restaurant
