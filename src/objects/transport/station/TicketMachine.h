#pragma once

#include "core/entities/IOSimple.h"
#include "objects/food_garden/restaurant/FoodMachine.h"
#include "objects/library/locks/ReaderHover.h"
#include "objects/transport/station/CardGate.h"

namespace lumo::station {

/// The ticket machine's card reader. A bank card held over it unlocks the machine and, two seconds later, shows its
/// choices; a fake card is refused. Once the machine has printed, it is locked again.
class Scanner_Train : public CardScanner {
  LUMO_COMPONENT(Scanner_Train, CardScanner, _machine, idleanim, lights, smiley)

 public:
  void Init() override;
  void IUpdate() override;
  void StateChanged(int state) override;
  /// A fake card: the sad face for two seconds, and the machine stays locked.
  void Fake();
  void MoneyRemoved();

  Ref<restaurant::IOFoodOrderMachine> _machine;
  Ref<Node> idleanim;             // shown while the machine is locked; the money slot shares it
  std::vector<Ref<Node>> lights;  // idle, accepted
  std::vector<Ref<Node>> smiley;  // refused, accepted

 private:
  Routine DisplayPanel();
  Routine Delaying();
  void Flipanim(bool value);
  void FlipLight(bool value);
  void FlipSmiley(bool value);

  Ref<Node> slider;
};

/// The ticket machine's money slot: a note put in unlocks the machine a second later.
class InsertMoney : public core::IObject {
  LUMO_COMPONENT(InsertMoney, core::IObject, machine, parentobject, idleanim, holds(parentobject, "children"),
                 saved(paid, "paid"))

 public:
  void Init() override;
  void IUpdate() override;
  void OnSaving() override;
  /// Paid for, by note or card, and no ticket printed yet: it is still paid for.
  void OnRestored() override;
  /// A note that was going in goes in.
  void OnSlotRestored(const SlotInfo& slot, core::IObject& thing) override;
  void ProcessMoney(core::IObject& money);

  Ref<restaurant::IOFoodOrderMachine> machine;
  Ref<Node> parentobject;  // where a note is held as it goes in
  Ref<Node> idleanim;

 private:
  Routine TicketOption(Ref<core::IObject> money);

  Ref<Animator> anim;
  Ref<Node> display;
  bool paid = false;
};

/// A bank card, or a fake one, for the ticket machine's reader; it shows itself lying down once let go.
class ATM_Card : public core::IOSimple {
  LUMO_COMPONENT(ATM_Card, core::IOSimple, holdsprite, restsprite)

 public:
  void Init() override;
  void IUpdate() override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  bool OnHover(core::IEntity& interactor) override;
  void OnHoverExit(core::IEntity& interactor) override;
  bool OnHandleInteractor(core::IEntity& interactor) override;
  Ref<core::IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  Ref<Node> holdsprite;
  Ref<Node> restsprite;

 protected:
  /// What the reader is told once the card has been over it for a second.
  virtual void Read(Scanner_Train& reader) { reader.StateChanged(1); }

 private:
  Routine CardHover();

  library::ReaderHover hover;
  Ref<Scanner_Train> cardObj;
};

/// A card that the reader refuses.
class Fake_Card : public ATM_Card {
  LUMO_COMPONENT(Fake_Card, ATM_Card)

 public:
  void Init() override;

 protected:
  void Read(Scanner_Train& reader) override { reader.Fake(); }
};

/// A banknote: put in a money slot, it pays for a ticket.
class IOMoney : public restaurant::IOFoodTicket {
  LUMO_COMPONENT(IOMoney, restaurant::IOFoodTicket)

 public:
  void Init() override;
  bool OnHandleInteractor(core::IEntity& interactor) override;

 private:
  Ref<InsertMoney> cardObj;
};

/// The station's ticket machine: an order machine whose reader and money slot keep what is going into them.
class IOStationTicketMachine : public restaurant::IOFoodOrderMachine {
  LUMO_COMPONENT(IOStationTicketMachine, restaurant::IOFoodOrderMachine, parts(GetNode, "children"))
};

/// The cash machine: its button shows the panel that gives out notes.
class IOAtm_Train : public core::IObject {
  LUMO_COMPONENT(IOAtm_Train, core::IObject, panel, ListofOptions, saved(panelShown, "panelShown"),
                 parts(GetNode, "children"))

 public:
  void Init() override;
  void OnSaving() override;
  /// The panel shows as it did, and a note that was coming out comes out.
  void OnRestored() override;
  /// For its button.
  void ListofOptions();

  Ref<restaurant::IOFoodOrderMachine> panel;

 private:
  bool panelShown = false;
};

}  // namespace lumo::station
