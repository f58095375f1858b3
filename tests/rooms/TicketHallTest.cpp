#include "objects/transport/station/CardGate.h"
#include "objects/transport/station/TicketMachine.h"
#include "play/Watchman.h"
#include "rooms/Guests.h"

namespace lumo::station {
namespace {

struct TicketHall : WithGuests {
  TicketHall() : WithGuests("Train_Hall") {}

  CardScanner& Gate() { return room.Get<CardScanner>("CardGate"); }
  void Hold(const char* thing, const char* over) {
    child.PickUp(thing);
    child.CarryTo(over);
    child.Wait(0.5F);
    child.LetGo();
  }
  void PrintATicket() {
    child.Tap("TicketMachine");
    child.Wait(1.5F);
  }
};

TEST_F(TicketHall, ABankCardPaysForATicketThatOpensTheGateAndIsKeptThere) {
  PrintATicket();
  EXPECT_FALSE(room.Has("TrainTicket")) << "nothing is printed before it is paid";

  Hold("BankCard", "TicketMachine/Reader");
  child.Wait(2.5F);
  EXPECT_TRUE(room.Find("TicketMachine/Screen", Search::All).IsActive());
  EXPECT_TRUE(room.Find("TicketMachine/OkLight", Search::All).IsActive());
  EXPECT_TRUE(room.Get<ATM_Card>("BankCard").restsprite->IsActiveSelf()) << "it lies down where it fell";
  PrintATicket();
  ASSERT_EQ(room.Count("TrainTicket"), 1);
  EXPECT_FALSE(room.Find("TicketMachine/Screen", Search::All).IsActive()) << "one ticket for one payment";
  PrintATicket();
  EXPECT_EQ(room.Count("TrainTicket"), 1);

  // It is the child's: there once after leaving and relaunching.
  for (const bool relaunch : {false, true}) {
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    ASSERT_EQ(room.Count("TrainTicket"), 1) << relaunch;
  }

  child.PickUp("TrainTicket");
  child.CarryTo("CardGate");
  child.Wait(1.2F);
  EXPECT_EQ(Gate().State(), 1);
  child.CarryTo(Vec2(Gate().Position().x - 4, -2));
  child.Wait(0.5F);
  EXPECT_FALSE(room.Has("TrainTicket")) << "the gate keeps a ticket it has read";
  child.LetGo();
}

TEST_F(TicketHall, ANoteFromTheCashMachinePaysToo) {
  child.Tap("CashMachine/Button");
  child.Wait(0.5F);
  child.Tap("CashMachine/NotePrinter");
  child.Wait(1.5F);
  ASSERT_EQ(room.Count("Banknote"), 1);
  child.Drag("Banknote", "TicketMachine/MoneySlot");
  EXPECT_TRUE(room.IsIn("Banknote", "MoneySlot"));
  child.Wait(1.5F);
  EXPECT_FALSE(room.Has("Banknote")) << "swallowed";
  PrintATicket();
  EXPECT_EQ(room.Count("TrainTicket"), 1);

  // A note going into the slot goes in after leaving and returning, and the cash machine's panel is still lit.
  child.Tap("CashMachine/NotePrinter");
  child.Wait(1.5F);
  child.Drag("Banknote", "TicketMachine/MoneySlot");
  ASSERT_TRUE(room.IsIn("Banknote", "MoneySlot"));
  child.LeaveAndReturn();
  EXPECT_LE(room.Count("Banknote"), 1);
  child.Wait(1.5F);
  EXPECT_FALSE(room.Has("Banknote"));
  EXPECT_TRUE(room.Find("CashMachine/NotePrinter", Search::All).IsActive());
  child.Tap("CashMachine/NotePrinter");
  child.Wait(1.5F);

  // A note somewhere else is only a piece of paper.
  child.Drag("Banknote", Vec2(62, -6.5F));
  child.Wait(2);
  EXPECT_TRUE(room.Has("Banknote"));
}

// A note left going into the slot pays all the same, whether it went in as the child left or goes in once the room
// is back: there is one ticket for each note, and the note is there until it has gone in.
TEST_F(TicketHall, ANoteLeftGoingIntoTheSlotPaysOnceAfterLeavingOrRelaunching) {
  play::Watchman watchman{game};
  child.Tap("CashMachine/Button");
  child.Wait(0.5F);
  int tickets = 0;
  for (const bool relaunch : {false, true}) {
    child.Tap("CashMachine/NotePrinter");
    child.Wait(1.5F);
    child.Drag("Banknote", "TicketMachine/MoneySlot");
    ASSERT_TRUE(room.IsIn("Banknote", "MoneySlot"));
    EXPECT_NO_THROW(relaunch ? child.Relaunch() : child.LeaveAndReturn()) << relaunch;
    child.Wait(1.5F);
    EXPECT_FALSE(room.Has("Banknote")) << relaunch;
    PrintATicket();
    PrintATicket();
    EXPECT_EQ(room.Count("TrainTicket"), ++tickets) << relaunch;
  }
}

TEST_F(TicketHall, AFakeCardIsRefusedAndTheMachineStaysLocked) {
  Hold("FakeCard", "TicketMachine/Reader");
  child.Wait(0.5F);
  EXPECT_TRUE(room.Find("TicketMachine/Sad", Search::All).IsActive());
  EXPECT_FALSE(room.Find("TicketMachine/Screen", Search::All).IsActive());
  PrintATicket();
  EXPECT_FALSE(room.Has("TrainTicket"));
  child.Wait(2);
  EXPECT_FALSE(room.Find("TicketMachine/Sad", Search::All).IsActive());
  EXPECT_TRUE(room.Find("TicketMachine/PayPrompt", Search::All).IsActive());
}

}  // namespace
}  // namespace lumo::station
