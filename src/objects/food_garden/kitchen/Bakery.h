#pragma once

#include <string>
#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/render/Sprite.h"
#include "objects/library/containers/IOBasket.h"

namespace lumo {
class Animator;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::kitchen {

class IODoughSlot;

/// Shows one of its choices; its make button makes the chosen thing at its slot, from a dough if it has a dough slot.
class IOSelector : public core::IObject {
  LUMO_COMPONENT(IOSelector, core::IObject, animator, shapesSprite, shapesObject, slot, doughSlot, anotherAnim,
                 holds(items, "made"))

 public:
  using IObject::OnTap;

  void Init() override;
  void OnChildRemoved(IEntity& child) override;
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;

  /// Steps the choice by `state`, round from the last to the first and back.
  void OnTap(int state);

  /// Makes the chosen thing, unless one is being made or waits to be taken, or no dough lies ready.
  Routine InstantiateItem();

  /// Registers the buttons and other objects among its parts.
  void SettingIsystem();

  int Choice() const { return states; }
  bool IsMaking() const { return isintantiating; }

  Ref<Animator> animator;
  std::vector<Ref<Node>> shapesSprite;
  std::vector<Template<IObject>> shapesObject;
  Ref<Node> slot;
  Ref<IODoughSlot> doughSlot;
  Ref<Animator> anotherAnim;
  Ref<IObject> items;  // made, and not yet taken

 private:
  int states = 0;
  bool isintantiating = false;
};

/// Steps its selector's choice.
class IOSelectorButton : public core::IObject {
  LUMO_COMPONENT(IOSelectorButton, core::IObject, selector, states, tapSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<IOSelector> selector;
  int states = 1;
  Sound tapSound;
};

/// Makes its selector's chosen thing.
class IOSelectBtn : public core::IObject {
  LUMO_COMPONENT(IOSelectBtn, core::IObject, selector, tapSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<IOSelector> selector;
  Sound tapSound;
};

/// A cake with three places for what decorates it.
class IOCake : public core::IOSimple {
  LUMO_COMPONENT(IOCake, core::IOSimple, cream, upperTopping, lowerTopping)

 public:
  void Init() override;

  Ref<SpriteRenderer> cream;
  Ref<SpriteRenderer> upperTopping;
  Ref<SpriteRenderer> lowerTopping;
};

/// One station of the cake line: at a tap it puts the chosen cream or topping on the cake that has come to it.
class IOCreamSelector : public core::IObject {
  LUMO_COMPONENT(IOCreamSelector, core::IObject, animator, shapesSprite, shapesObject, selectorNumber, creamSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// Steps the choice by `state`, round from the last to the first and back.
  void BtnTap(int state);
  void SettingIsystem();

  int Choice() const { return states; }
  bool IsDecorating() const { return isCakeMaking; }

  Ref<Animator> animator;
  std::vector<Ref<Node>> shapesSprite;
  std::vector<Sprite> shapesObject;
  int selectorNumber = 1;  // 1 the cream, 2 the upper topping, 3 the lower one
  Sound creamSound;
  Ref<IOCake> slot;  // the cake that has come here

 private:
  Routine CakeMaking();

  int states = 0;
  bool isCakeMaking = false;
};

/// Steps its station's choice.
class IOCreamSlectBtn : public core::IObject {
  LUMO_COMPONENT(IOCreamSlectBtn, core::IObject, selector, states, tapSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<IOCreamSelector> selector;
  int states = 1;
  Sound tapSound;
};

/// Moves the waiting cake from station to station.
class IOCakeMakerController : public core::IObject {
  LUMO_COMPONENT(IOCakeMakerController, core::IObject, animator, cakeSelector, selector, slotPosition, moveSound,
                 parts(GetNode, "children"))

 public:
  void Init() override;

  /// One station on, or back.
  void BtnTap(int state);

  int Station() const { return states; }
  bool IsMoving() const { return static_cast<bool>(moving); }

  Ref<Animator> animator;
  Ref<IOSelector> cakeSelector;
  std::vector<Ref<IOCreamSelector>> selector;  // one for each station
  std::vector<Ref<Node>> slotPosition;         // the stations, from the left
  Sound moveSound;
  Ref<IOCake> cake;

 private:
  Routine MoveCake(std::string animation);

  int states = -1;
  RoutineHandle moving;
};

/// Steps the cake along its line.
class IOCakeMoveBtn : public core::IObject {
  LUMO_COMPONENT(IOCakeMoveBtn, core::IObject, selector, states, tapSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<IOCakeMakerController> selector;
  int states = 1;
  Sound tapSound;
};

/// A lump of dough for a dough slot or a bread maker.
class IODough : public core::IOSimple {
  LUMO_COMPONENT(IODough, core::IOSimple)

 public:
  void Init() override;
};

/// Where one dough lies ready for its selector.
class IODoughSlot : public core::IObject {
  LUMO_COMPONENT(IODoughSlot, core::IObject, slotPosition, holds(dough, "dough"))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;

  Vec3 slotPosition{0};
  Ref<IObject> dough;
};

/// Turns a dough put in into a bread after a while.
class BreadMaker : public library::IOBasket {
  LUMO_COMPONENT(BreadMaker, library::IOBasket, Items, bakeSound)

 public:
  bool OnHandleInteractee(IObject& interactee) override;
  /// A dough that was baking when the room was left goes on baking.
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;

  bool IsBaking() const { return !baking.empty(); }

  std::vector<Template<IObject>> Items;  // the breads
  Sound bakeSound;
  Vec3 spawnPosition{0};
  Ref<IObject> instantiated_item;

 private:
  Routine MakeBread(Ref<IObject> dough);

  std::vector<Ref<IObject>> baking;  // the doughs that will be breads
};

}  // namespace lumo::kitchen
