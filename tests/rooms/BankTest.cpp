/*
 * Tries the bank hall's machines one by one: safe, secret note, rates board, note counter, ticket
 * and cash machines, alarm and clocks. Most tests tap or drag, wait for the animation, then read a
 * text or count things. Two kinds of count matter throughout: a plain lookup sees what is shown,
 * while one with `Search::All` also sees what is hidden inside a machine. Comparing them tells a
 * thing put out of sight from one lost or doubled, above all after leaving or relaunching.
 */
#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "objects/library/locks/IOSecretCode.h"
#include "objects/town_services/bank/CounterMachines.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

struct Bank : WithGuests {
  Bank() : WithGuests("Bank_Hall") {}

  // Gives the text itself and not a copy, so a test can also write into it.
  std::string& TextOf(std::string_view name) { return room.Get<Text>(name).text; }
  // The safe's contents are shown only while its door is open, so finding them stands for an open
  // door.
  bool IsSafeOpen() { return room.Has("Contents"); }

  void Press(const std::string& name) {
    child.Tap(name);
    child.Wait(0.5F);
  }
  void Type(const std::string& digits) {
    // The prefix has to be a std::string: adding a char to a plain literal would move its pointer
    // and not append the digit.
    for (const char digit : digits) child.Tap(std::string("Key") + digit);
  }
  void OpenTheSafe() {
    // The door comes first, since its tap brings up the keypad that the digits are typed on.
    Press("SafeDoor");
    Type(TextOf("Readout"));
    Press("Ok");
  }
};

TEST_F(Bank, OnlyTheExactCodeOpensTheSafe) {
  EXPECT_FALSE(room.Has("Keypad"));
  Press("SafeDoor");
  child.Tap("Delete");
  // The right code with one digit too many: if it were 4821, this types 48217. It must be refused,
  // and one Delete then leaves 4821, which opens. So a refused entry stays to be corrected.
  Type(TextOf("Readout") + "7");
  Press("Ok");
  EXPECT_FALSE(IsSafeOpen());
  child.Tap("Delete");
  Press("Ok");
  EXPECT_TRUE(IsSafeOpen());

  // Left alone this long, the safe has shut itself and wiped what was typed.
  child.Wait(100);
  EXPECT_FALSE(IsSafeOpen());
  EXPECT_EQ(TextOf("Entry"), "");

  // The prompt is not part of the entry: the first digit takes its place and is not added after
  // it.
  TextOf("Entry") = "Enter the code...";
  Type("5");
  EXPECT_EQ(TextOf("Entry"), "5");
}

TEST_F(Bank, TheSafeKeepsWhatIsLockedIntoIt) {
  OpenTheSafe();
  child.Drag("Contents/Floor/GoldBar", {26, -6.5F});
  child.Drag("DeskBell", "Contents");
  // Closing the keypad shuts the safe too, locking in the bell and leaving the gold bar outside.
  Press("Keypad/Close");
  EXPECT_FALSE(IsSafeOpen());
  EXPECT_FALSE(room.Has("Keypad"));

  child.Relaunch();
  child.Wait(1);
  // The bell is behind the shut door and so not found, until opening the safe shows that it was
  // kept.
  EXPECT_FALSE(room.Has("DeskBell"));
  OpenTheSafe();
  EXPECT_TRUE(room.Has("Contents/Floor/DeskBell"));
  EXPECT_FALSE(room.Has("Contents/Floor/GoldBar"));
  child.Tap(Vec2(28.4F, -2));  // the open door
  child.Wait(0.5F);
  EXPECT_FALSE(IsSafeOpen());
}

TEST_F(Bank, TheNoteShowsNewDigitsEachTimeItIsOpened) {
  const auto open = [&] {
    child.Tap("SecretNote");
    const std::string digits = TextOf("First") + TextOf("Second") + TextOf("Third") + TextOf("Fourth");
    child.Tap("SecretNote");
    EXPECT_THAT(digits, testing::MatchesRegex("[1-9]{4}"));
    // The four digits read in order make up the note's number: 3, 7, 1 and 9 give 3719. No digit
    // is ever 0.
    EXPECT_EQ(std::to_string(room.Get<library::IOSecretCode>("SecretNote").code), digits);
    return digits;
  };
  EXPECT_NE(open(), open());
}

TEST_F(Bank, TheRatesBoardFlipsBetweenItsTwoSetsWithRatesOnTheirSide) {
  const auto& board = room.Get<services::CurrencyBoard>("RateBoard");
  const auto check = [&](const std::vector<std::string>& codes, int shownFlag, int hiddenFlag) {
    for (int row = 0; row < 5; ++row) {
      EXPECT_EQ(board.countrys[row]->text, codes[row]);
      const int base = std::stoi(board.currentvalue[row]->text);
      const int rate = std::stoi(board.variablevalue[row]->text);
      const bool rising = room.Has("Up" + std::to_string(row + 1));
      // Exactly one of the two arrows shows in a row.
      EXPECT_NE(rising, room.Has("Down" + std::to_string(row + 1)));
      // The arrow has to agree with the numbers. With a base of 40, a rising rate lies from 40 to
      // 98 and a falling one from 2 to 39, so an equal rate counts as rising.
      if (rising) {
        EXPECT_TRUE(rate >= base && rate <= 98) << rate;
      } else {
        EXPECT_TRUE(rate >= 2 && rate < base) << rate;
      }
    }
    EXPECT_TRUE(room.Has("Flag" + std::to_string(shownFlag)));
    EXPECT_FALSE(room.Has("Flag" + std::to_string(hiddenFlag)));
  };
  const std::vector<std::string> first{"IDR", "NZD", "JPY", "THB", "CNY"};
  const std::vector<std::string> second{"PESO", "INR", "USD", "CSD", "UK"};
  // The first look asks for other flags than the later ones do, so that more than one flag of each
  // set is checked.
  check(first, 1, 6);
  for (int round = 0; round < 6; ++round) {
    Press("RateBoard");
    check(second, 10, 5);
    Press("RateBoard");
    check(first, 5, 10);
  }
}

TEST_F(Bank, TheNoteCounterCountsOneBundleAndKeepsItUntilTakenOut) {
  const auto bundles = [&] { return room.FindAll("NoteBundle", Search::All).size(); };
  // Counts hidden bundles too, as the machine hides the one it is counting. This total must stay
  // the same throughout.
  const size_t allBundles = bundles();
  const std::string shownCount = "[89][0-9]";
  EXPECT_EQ(TextOf("Count"), ".....");
  child.Drag("Coin", "NoteCounter");
  EXPECT_FALSE(room.IsIn("Coin", "NoteCounter"));

  // The top bundle of the pile goes in, and is hidden while it is counted.
  child.Drag(Vec2(20.8F, -0.1F), "NoteCounter");
  // The plain count sees one bundle less than before, as the one being counted is out of sight.
  EXPECT_EQ(room.Count("NoteBundle"), 1);
  EXPECT_EQ(Playing("NoteCounter"), "anim1");

  // Left while it counts, it keeps the bundle all the same, and shows a count.
  child.LeaveAndReturn();
  child.Wait(1);
  EXPECT_EQ(bundles(), allBundles);
  EXPECT_EQ(room.Count("NoteCounter/NoteBundle"), 1);
  EXPECT_THAT(TextOf("Count"), testing::MatchesRegex(shownCount));

  // A second one is refused while it holds one.
  child.Drag("NoteBundle", "NoteCounter");
  child.Wait(2.5F);
  // The refused bundle and the one in the machine are both in view now.
  EXPECT_EQ(room.Count("NoteBundle"), 2);
  EXPECT_EQ(room.Count("NoteCounter/NoteBundle"), 1);

  child.Drag("NoteCounter/NoteBundle", {22, -6});
  child.Wait(0.5F);
  // The machine comes to rest soon after the bundle is out, but the display is given 2 seconds
  // more to go back to dots.
  EXPECT_EQ(Playing("NoteCounter"), "anim0");
  child.Wait(2);
  EXPECT_EQ(TextOf("Count"), ".....");

  // Taken by position, just above where it was put down, because two bundles share the name.
  child.Drag(Vec2(22, -5.8F), "NoteCounter");
  child.Wait(2.5F);
  EXPECT_THAT(TextOf("Count"), testing::MatchesRegex(shownCount));
  child.Relaunch();
  child.Wait(1);
  EXPECT_EQ(bundles(), allBundles);
  EXPECT_EQ(room.Count("NoteCounter/NoteBundle"), 1);
  EXPECT_THAT(TextOf("Count"), testing::MatchesRegex(shownCount));
}

TEST_F(Bank, TheQueueMachineGivesOneNumberAtATimeAndTheLastNeverComes) {
  // Takes one ticket through its whole course: printed into the tray, blocking the next tap, then
  // dragged away. The places are 2 units apart, from x = 5 for the first to 13 for the fifth, so
  // the tickets do not land on one spot.
  const auto takeTicket = [&](int number) {
    child.Tap("QueueMachine");
    child.Wait(2.5F);
    const std::string ticket = "Ticket" + std::to_string(number);
    EXPECT_EQ(TextOf("QueueMachine/Number"), std::to_string(number));
    EXPECT_TRUE(room.IsIn(ticket, "QueueMachine")) << ticket;
    child.Tap("QueueMachine");  // the ticket in the tray has to be taken first
    child.Wait(2.5F);
    EXPECT_EQ(TextOf("QueueMachine/Number"), std::to_string(number));
    child.Drag(ticket, {3 + (2.0F * number), -6});
  };
  for (int number = 1; number <= 5; ++number) takeTicket(number);
  child.Tap("QueueMachine");
  child.Wait(2.5F);
  // The sixth tap gives dots in place of a number, and no ticket.
  EXPECT_EQ(TextOf("QueueMachine/Number"), "....");
  EXPECT_FALSE(room.Has("Ticket6"));

  // The numbers start again at the next visit; a ticket left in the tray is there once, and comes first.
  child.LeaveAndReturn();
  child.Wait(1);
  child.Tap("QueueMachine");
  child.Wait(2.5F);
  EXPECT_EQ(room.Count("Tray/Ticket1"), 1);
  child.Relaunch();
  child.Wait(1);
  EXPECT_EQ(room.Count("Ticket1"), 2);  // the one taken earlier, and the one in the tray
  child.Tap("QueueMachine");
  child.Wait(2.5F);
  // The ticket 1 in the tray blocks the tap even after a relaunch, so the one ticket 2 is that
  // from the first visit.
  EXPECT_FALSE(room.Has("Tray/Ticket2"));
  EXPECT_EQ(room.Count("Ticket2"), 1);
}

TEST_F(Bank, TheCashMachineGivesOneBundleFromEachSlotThenShuts) {
  auto& machine = room.Get<services::CashWithdrawel>("CashMachine");
  const auto bundles = [&] { return room.FindAll("NoteBundle", Search::All).size(); };
  const size_t before = bundles();
  const auto slotsShown = [&] { return room.Count("Slot1") + room.Count("Slot2") + room.Count("Slot3"); };
  child.ScrollTo(48);
  EXPECT_EQ(slotsShown(), 0);
  Press("CashMachine");
  // Half a second after the tap the slots are still shut; they open within the 2 seconds that
  // follow.
  EXPECT_EQ(slotsShown(), 0);
  child.Wait(2);
  EXPECT_EQ(slotsShown(), 3);

  child.Drag("Slot1", {45, -6});
  child.Wait(0.5F);
  EXPECT_EQ(slotsShown(), 2);
  // What shows in the slots is not yet counted as bundles: the total grows by one only when a slot
  // is emptied.
  EXPECT_EQ(bundles(), before + 1);
  Press("CashMachine");  // open, it gives nothing more at a tap
  EXPECT_EQ(slotsShown(), 2);
  EXPECT_EQ(machine.number, 1);

  child.Drag("Slot2", {46, -6});
  child.Drag("Slot3", {47, -6});
  child.Wait(0.5F);
  EXPECT_EQ(slotsShown(), 0);
  // With all three taken the count starts again from 0, ready for the next opening.
  EXPECT_EQ(machine.number, 0);
  EXPECT_EQ(bundles(), before + 3);

  // What it gave is the child's, kept through a relaunch; the machine can be woken again.
  child.Relaunch();
  child.Wait(1);
  EXPECT_EQ(bundles(), before + 3);
  child.ScrollTo(48);
  Press("CashMachine");
  child.Wait(2);
  EXPECT_EQ(slotsShown(), 3);
}

TEST_F(Bank, TheCashPointShowsAndHidesOnlyWhatIsStillInIt) {
  const auto all = [&](std::string_view name) { return room.FindAll(name, Search::All).size(); };
  const size_t bundles = all("NoteBundle");
  const auto shownInside = [&] {
    const Node& cashPoint = room.Get<services::IOAnimatedATM>("WallCashPoint").GetNode();
    int shown = 0;
    for (const char* name : {"BankCard", "Receipt", "NoteBundle"}) {
      // Being shown is not enough: the hall has other bundles, so only those lying within the cash
      // point are counted.
      for (const Ref<Node>& thing : room.FindAll(name)) shown += thing->IsWithin(cashPoint) ? 1 : 0;
    }
    return shown;
  };
  EXPECT_EQ(shownInside(), 0);
  Press("WallCashPoint");
  EXPECT_EQ(shownInside(), 3);
  EXPECT_EQ(Playing("WallCashPoint"), "anim1");

  // What was taken stays out when the shutter comes down; the rest is hidden again.
  child.Drag("BankCard", {5, -6});
  Press("WallCashPoint");
  EXPECT_EQ(shownInside(), 0);
  EXPECT_EQ(room.Count("BankCard"), 1);
  EXPECT_TRUE(IsInReach("BankCard"));

  // The two left behind the shutter are kept, hidden as they were, and the card stays where it was put.
  for (int visit = 0; visit < 2; ++visit) {
    child.LeaveAndReturn();
    child.Wait(1);
    EXPECT_EQ(all("BankCard"), 1);
    EXPECT_EQ(room.Count("BankCard"), 1);
    EXPECT_EQ(all("Receipt"), 1);
    EXPECT_EQ(all("NoteBundle"), bundles);
  }
  EXPECT_EQ(shownInside(), 0);
  Press("WallCashPoint");
  EXPECT_EQ(shownInside(), 2);
  child.Drag("Receipt", {6, -6});
  child.Drag("WallCashPoint/NoteBundle", {7, -6});
  // Shuts and opens it again: with everything taken out, nothing may be filled in anew.
  Press("WallCashPoint");
  Press("WallCashPoint");
  EXPECT_EQ(shownInside(), 0);
  child.Relaunch();
  child.Wait(1);
  EXPECT_EQ(room.Count("Receipt"), 1);
  EXPECT_EQ(all("NoteBundle"), bundles);
}

TEST_F(Bank, TheAlarmRingsAndBlinksUntilTheNextTap) {
  for (const bool on : {true, false, true, false}) {
    Press("Alarm");
    EXPECT_EQ(Service<Audio>().IsPlaying("alarm"), on);
    // While ringing, the overlay need only be visible to some degree, as it blinks; when silent it
    // must be wholly clear.
    EXPECT_EQ(room.Get<SpriteRenderer>("Overlay").color.a > 0, on);
  }
}

TEST_F(Bank, ClocksAndCalendarFollowTheDevice) {
  struct Moment {
    DateTime time;
    std::string digits, weekday, date;
    float hourHand;  // degrees anticlockwise
  };
  // The digital clock counts in twelves, so 12:05 reads 00 and 21:30 reads 09. The hour hand turns
  // 30 degrees an hour, clockwise being negative: 12:05 gives -2.5, and 21:30 is 9.5 hours or
  // -285, which is the same as 75.
  for (const Moment& moment : {Moment{DateTime::Of(2025, 6, 5, 12, 5), "00.+05", "THURS", "5", -2.5F},
                               Moment{DateTime::Of(2025, 6, 29, 21, 30), "09.+30", "SUN", "29", 75}}) {
    // Set before the relaunch, because the new start takes its time from here. The 5 seconds after
    // it turn the hour hand by about 0.04 degrees, within the tolerance.
    game.environment.launchTime = moment.time;
    child.Relaunch();
    child.Wait(5);
    EXPECT_THAT(TextOf("DigitalClock"), testing::MatchesRegex(moment.digits));
    EXPECT_EQ(TextOf("Weekday"), moment.weekday);
    EXPECT_EQ(TextOf("Date"), moment.date);
    EXPECT_NEAR(room.Find("Hours").Angle(), moment.hourHand, 0.1F);
  }
}

}  // namespace
}  // namespace lumo
