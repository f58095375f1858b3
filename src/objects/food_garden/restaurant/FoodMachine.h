#pragma once

#include <string>
#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"

namespace lumo {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::kitchen {
class IOPlateSimple;
}

namespace lumo::library {
class IOEatableItem;
}

namespace lumo::restaurant {

/// An order: the place of its dish in the menu's pictures.
class IOFoodTicket : public core::IObject {
  LUMO_COMPONENT(IOFoodTicket, core::IObject, saved(index), saved(dishSpriteName, "DishSpritePath"))

 public:
  void Init() override;
  void OnSaving() override;
  void OnRestored() override;

  /// Shows the dish.
  void SetDishSprite(const Sprite& sprite);
  const Sprite& DishSprite() const { return _dishSprite; }

  int index = -1;  // none until a machine prints it

 private:
  Sprite _dishSprite;
  Ref<SpriteRenderer> _dishRenderer;
  std::string dishSpriteName;  // the dish's sprite by its name in the catalogues, never a path
};

/// The menu's strip of dish pictures, which a finger swipes until one dish is in view.
class IODisplayPanel : public core::IObject {
  LUMO_COMPONENT(IODisplayPanel, core::IObject, panelContent, tilePrefab, spacing, foodSprites)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  int CurrentIndex = 0;
  Sprite CurrentSprite() const;

  Ref<Node> panelContent;
  Template<> tilePrefab;  // its first child shows the dish
  float spacing = 0.2F;
  std::vector<Sprite> foodSprites;

 private:
  Routine SnapToSingleItem();

  std::vector<Ref<Node>> _panelItems;
  Vec2 currentWorldPos{0};
  int pointerId = EMPTY;
  float itemWidth = 1;
  float totalWidth = 0;
  float leftLimit = 0;
  float rightLimit = 0;
  RoutineHandle snapping;
};

/// Prints a ticket of the dish in view at each tap; nothing comes to rest on it.
class IOFoodOrderMachine : public core::IObject {
  LUMO_COMPONENT(IOFoodOrderMachine, core::IObject, ticketSpawnTransform, ticketPrefab, tapSound, ReleaseTicket,
                 holds(_ticket, "ticket"))

 public:
  void Init() override;
  /// A ticket that was being printed comes out again.
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;
  bool OnObstructInteractee(IObject& interactee) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// For the print animation's event: lets the ticket go.
  void ReleaseTicket();

  Ref<IODisplayPanel> Panel() const { return _displayPanel; }

  Ref<Node> ticketSpawnTransform;
  Template<IOFoodTicket> ticketPrefab;
  Sound tapSound;
  Ref<IOFoodTicket> _ticket;  // printed, and not yet let go

 private:
  Ref<IODisplayPanel> _displayPanel;
  Ref<Animator> _displayAnimator;
};

/// The kitchen's hatch: it swallows a ticket and rolls out the dish ordered on a plate.
class IEFoodCreator : public core::IEntity {
  LUMO_COMPONENT(IEFoodCreator, core::IEntity, conveyorBeltTransform, ticketAnimator, ticketParent, poofEffect,
                 platePrefab, foodItems, tokenSound, conveyorSound, DestroyTicket, OnAnimEnd,
                 holds(ticket, "ticket", Offered), holds(_plate, "plate"))

 public:
  void Init() override;
  /// A ticket whose dish is made already is used up.
  void OnSaving() override;
  /// A plate that was rolling out rolls out again.
  void OnSlotRestored(const SlotInfo& slot, core::IObject& thing) override;
  bool OnHandleInteractee(core::IObject& interactee) override;

  /// For the ticket slot's animation: the ticket has gone in.
  void DestroyTicket();

  /// For the roller animation: the plate is out.
  void OnAnimEnd();

  bool IsBusy() const { return busy; }

  Ref<Node> conveyorBeltTransform;
  Ref<Animator> ticketAnimator;
  Ref<Node> ticketParent;
  Ref<ParticleSystem> poofEffect;
  Template<kitchen::IOPlateSimple> platePrefab;
  std::vector<Template<library::IOEatableItem>> foodItems;  // in the order of the menu's pictures
  Sound tokenSound;
  Sound conveyorSound;
  Ref<IOFoodTicket> ticket;

 private:
  Routine MoveConveyor(int dish);

  template <class T>
  T& InstantiateObject(const Template<T>& original, Vec3 position, const Ref<Node>& holder);

  Ref<kitchen::IOPlateSimple> _plate;
  Ref<Animator> _rollerAnimator;
  bool busy = false;  // from a ticket taken to its plate let go
};

}  // namespace lumo::restaurant
