#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/audio/Sound.h"
#include "objects/food_garden/restaurant/FoodMachine.h"
#include "objects/library/locks/ReaderHover.h"

namespace lumo {
class Text;
}

namespace lumo::station {

/// The ticket gate. A card or ticket held over its reader for a second opens it for ten seconds, counted down; what
/// lies behind it can be touched only while it is open, a second late each way.
class CardScanner : public core::IObject {
  LUMO_COMPONENT(CardScanner, core::IObject, slots, count, indicators, cardscanningsound, door_sound,
                 parts(GetNode, "children"))

 public:
  void Init() override;
  void IUpdate() override;
  /// A card was read.
  virtual void StateChanged(int state);

  int State() const { return states; }

  std::vector<Ref<Node>> slots;  // what the gate guards
  Ref<Text> count;
  std::vector<Ref<Node>> indicators;  // shown while closed, and while open
  Sound cardscanningsound;
  Sound door_sound;

 protected:
  Ref<Animator> animator;

 private:
  Routine updateStates();
  void GuardSlots();

  int states = 0;
  bool counting = false;
  int seen = 0;          // the state that the slots are to follow
  float seenSince = -1;  // seconds
};

/// A staff card: held over a gate's reader, it opens the gate.
class Card : public core::IOSimple {
  LUMO_COMPONENT(Card, core::IOSimple)

 public:
  void Init() override;
  void IUpdate() override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  bool OnHover(core::IEntity& interactor) override;
  void OnHoverExit(core::IEntity& interactor) override;
  Ref<core::IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

 private:
  Routine CardHover();

  library::ReaderHover hover;
  Ref<CardScanner> cardObj;
};

/// A printed train ticket: it opens a gate as a card does, and the gate keeps it once it has read it.
class Train_Ticket : public restaurant::IOFoodTicket {
  LUMO_COMPONENT(Train_Ticket, restaurant::IOFoodTicket)

 public:
  void Init() override;
  void IUpdate() override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  bool OnHover(core::IEntity& interactor) override;
  void OnHoverExit(core::IEntity& interactor) override;
  Ref<core::IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  bool IsRead() const { return read; }

 private:
  Routine CardHover();

  library::ReaderHover hover;
  Ref<CardScanner> cardObj;
  bool read = false;  // by the reader it is over
};

}  // namespace lumo::station
