#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "islands/princess_castle/PrincessObject.h"
#include "islands/princess_castle/PrincessShelves.h"
#include "objects/library/food/IOEatable.h"

namespace lumo::library {
class IOEatableItem;
}

namespace lumo::princess_castle {

class IOKnife_Princess;
class IOPlate_Princess;
class IORoller_Princess;

/// What a castle food is.
enum class FoodIds {
  DEFAULT,
  SPINACH1,
  SPINACH,
  FISH,
  EGG,
  BROCCOLI,
  FLOUR,
  CARROT,
  FISHMEAT,
  CHICKEN,
  PLAINDOUGH,
  PUMPKIN,
  HAM,
  TOMATO
};
LUMO_ENUM(FoodIds, DEFAULT, SPINACH1, SPINACH, FISH, EGG, BROCCOLI, FLOUR, CARROT, FISHMEAT, CHICKEN, PLAINDOUGH,
          PUMPKIN, HAM, TOMATO)

/// A castle food. Chopped, and dropped onto another chopped food that is waiting for it, the two make a dish on a
/// plate; then they come back where they began, or are used up.
class IOFoodObject_Princess : public library::IOEatable {
  LUMO_COMPONENT(IOFoodObject_Princess, library::IOEatable, foodId, interactWithFoodId, choppedSprite, cookedSprite,
                 plate, preparedFood, psShine, psPoof, cannotBeChopped, canBeSpawned)

 public:
  void Init() override;
  void OnSelected() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  Ref<core::IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;

  /// Looks up the pictures that data left out, and remembers the one shown now as the raw one.
  void SetFoodSprites();
  void OnKnifeHover(IOKnife_Princess& knife);
  void SetChoppedSprite();
  void SetCookedSprite();
  void SetFoodScale();

  void CombineFood(IOFoodObject_Princess& interactee);

  /// Back at its start, raw and opaque in that colour, or gone for one that is not laid out in the room.
  static void RegenerateFood(Color color, const std::vector<Ref<IOFoodObject_Princess>>& foods);

  bool ShowsChopped() const;
  bool ShowsCooked() const;

  /// On its way into a dish: nobody can take it, and it combines with nothing, until it is back.
  bool IsCombining() const { return combining; }

  FoodIds foodId = FoodIds::DEFAULT;
  std::vector<FoodIds> interactWithFoodId;  // what, dropped on this, makes a dish with it
  Sprite originalSprite;
  Sprite choppedSprite;
  Sprite cookedSprite;
  Template<IOPlate_Princess> plate;
  Template<IOFoodObject_Princess> preparedFood;  // the dish
  Template<> psShine;
  Template<> psPoof;
  bool cannotBeChopped = false;  // shows its chopped picture at the first try
  bool canBeSpawned = false;     // laid out in the room: comes back to its place after a dish

 private:
  Routine CreatePlateAndFood(Ref<IOFoodObject_Princess> interactee);
  Routine SetPreparedFoodParent(Ref<IOPlate_Princess> onPlate, Ref<IOFoodObject_Princess> dish);
  Routine FadeOut(float duration, Ref<IOFoodObject_Princess> interactee);
  Routine FoodScaling();
  core::IObject& CreateIObject(const Template<>& original, Vec3 pos) const;
  static void CreatePS(const core::IObject& simple, const Template<>& ps);
  void SetCombining(bool value);
  Ref<SpriteRenderer> OwnSprite() const;

  bool combining = false;
};

/// A fruit, which is a food in all but kind.
class IOFruitObject_Princess : public IOFoodObject_Princess {
  LUMO_COMPONENT(IOFruitObject_Princess, IOFoodObject_Princess)

 public:
  void Init() override;
};

/// Swings as it is carried over food; the first swing to end readies it, and the next touch of food chops that food.
class IOKnife_Princess : public IORotatingObj_Princess {
  LUMO_COMPONENT(IOKnife_Princess, IORotatingObj_Princess, chopSound)

 public:
  void Init() override;
  void OnSelected() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnReleased() override;
  void SetInteracteeCollider(float x, float y) override;

  void SetRotation();
  void SetKnifeRotation(float a);
  bool IsArmed() const { return cut; }

  /// Disarms it; true when it was armed.
  bool UseUp();

  bool cut = false;  // ready to chop
  Sound chopSound{"knife chop"};

 private:
  Routine KnifeRotation();
  void TryCut(IEntity& interactor);

  std::vector<RoutineHandle> swings;
};

/// A tool that must be moved over its partner a number of times.
class IOHoverObject_Princess : public IOSObject_Princess {
  LUMO_COMPONENT(IOHoverObject_Princess, IOSObject_Princess, totalCount)

 public:
  using IOSObject_Princess::OnHoverInteractee;

  void OnSelected() override;
  virtual void OnHoverInteractee(IEntity& interactor, int instanceId);
  virtual void OnHoverThisInteractee(IEntity& /*interactor*/) {}

  int count = 0;
  int totalCount = 1;
  int interactorInstanceID = 0;
};

/// The rolling pin: rolled over a dough's edges seven times, it flattens it.
class IORoller_Princess : public IOHoverObject_Princess {
  LUMO_COMPONENT(IORoller_Princess, IOHoverObject_Princess)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverThisInteractee(IEntity& interactor) override;
};

/// A lump of dough that the rolling pin turns into plain dough for the oven.
class IODough_Princess : public IOSObject_Princess {
  LUMO_COMPONENT(IODough_Princess, IOSObject_Princess, plainDough, psPoof)

 public:
  void Init() override;
  void OnRollerHover(IORoller_Princess& roller);
  void CreatePlainDough();

  Template<library::IOEatableItem> plainDough;
  Template<> psPoof;

 private:
  Routine FadeOut(float duration);
};

/// A plate: its holder carries the food.
class IOPlate_Princess : public IOSObject_Princess {
  LUMO_COMPONENT(IOPlate_Princess, IOSObject_Princess, parts(GetNode, "children"))

 public:
  void Init() override;

  /// Where dishes go.
  Ref<class IEPlate_Princess> Holder() const;
};

/// What takes the food on a plate, or a tray.
class IEPlate_Princess : public IETableShelf_Princess {
  LUMO_COMPONENT(IEPlate_Princess, IETableShelf_Princess, tray, oneOrMoreFood, oneOrMoreGlass,
                 holds(GetNode, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  float SetPosY(float x) const override { return x; }

  bool tray = false;
  bool oneOrMoreFood = false;
  bool oneOrMoreGlass = false;
  Ref<core::IObject> child;  // the last thing but a plate that it took
};

/// A board that can be carried; nothing is put on a board but food.
class IOCuttingBoard_Princess : public IOSObject_Princess {
  LUMO_COMPONENT(IOCuttingBoard_Princess, IOSObject_Princess, parts(GetNode, "children"))

 public:
  void Init() override;
};

/// The top of the board.
class IECuttingBoard_Princess : public IETableShelf_Princess {
  LUMO_COMPONENT(IECuttingBoard_Princess, IETableShelf_Princess, holds(GetNode, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
};

/// A heap that never moves: each touch puts a new one of its things into the finger.
class IOSpawnObject_Princess : public IOSObject_Princess {
  LUMO_COMPONENT(IOSpawnObject_Princess, IOSObject_Princess, iObj)

 public:
  void Init() override;
  Ref<core::IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;

  Template<core::IObject> iObj;
};

}  // namespace lumo::princess_castle
