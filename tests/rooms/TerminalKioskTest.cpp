#include <regex>

#include "engine/ui/Text.h"
#include "objects/library/gifts/NewGift.h"
#include "objects/transport/terminal/Amenities.h"
#include "rooms/Guests.h"

namespace lumo::terminal {
namespace {

struct TerminalKiosk : WithGuests {
  TerminalKiosk() : WithGuests("Airport_Terminal") {}

  IOTicketMachineAdvance& Kiosk() { return room.Get<IOTicketMachineAdvance>("TicketKiosk"); }
  std::string Offered() { return Kiosk().Offered().Guid(); }
};

TEST_F(TerminalKiosk, TheKioskOffersEachTripInTurnAndPrintsThePassShownAtEachTap) {
  // Two seconds each, and the first again after the last.
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    seen.push_back(Offered());
    child.Wait(2);
  }
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_NE(seen[1], seen[2]);
  EXPECT_NE(seen[0], seen[2]);
  EXPECT_EQ(seen[3], seen[0]);

  // One pass a tap, a second one even while the first is printing, of the trip on offer. Tapped just as a trip comes
  // up, both are printed before the next.
  child.ScrollTo(room.Position("TicketKiosk").x);
  for (const std::string before = Offered(); Offered() == before;) child.Wait(0.05F);
  const std::string trip = Offered();
  child.Tap("TicketKiosk");
  child.Tap("TicketKiosk");
  child.Wait(1.1F);
  const std::string pass = trip.substr(trip.find('/') + 1);
  EXPECT_EQ(room.Count(pass), 2) << pass;
  EXPECT_EQ(room.TimesHeard("printer"), 2);
  EXPECT_EQ(room.HolderOf(pass), "TicketKiosk");

  // Left at its mouth, they are there after a visit and a relaunch; one taken away is the child's.
  child.Drag(pass, {18, -6.5F});
  for (const bool relaunch : {false, true}) {
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    EXPECT_EQ(room.Count(pass), 2) << relaunch;
    EXPECT_EQ(room.Get<core::IEntity>("TicketKiosk").HeldObjects().size(), 1U) << relaunch;
  }
}

TEST_F(TerminalKiosk, TheCardTerminalAsksForAnotherAmountAtEachTapAndTravels) {
  const auto amount = [&] { return room.Get<Text>("CardTerminal/Amount").text; };
  std::set<std::string> asked;
  for (int i = 0; i < 5; ++i) {
    child.Tap("CardTerminal");
    const std::string shown = amount();
    std::smatch number;
    ASSERT_TRUE(std::regex_match(shown, number, std::regex(R"(\$(\d+)\.00)"))) << shown;
    const int dollars = std::stoi(number[1]);
    EXPECT_GE(dollars, 1);
    EXPECT_LE(dollars, 1000);
    asked.insert(shown);
  }
  EXPECT_GT(asked.size(), 1U);

  child.Drag("CardTerminal", {57, -6.5F});
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("CardTerminal"), 1);
  EXPECT_NEAR(room.Position("CardTerminal").x, 57, 1);
}

TEST_F(TerminalKiosk, TheTerminalTelephoneHangsItselfUpWhereverItIsLetGo) {
  const Vec2 hung = room.Position("Handset");
  child.Drag("Handset", hung + Vec2(2.5F, -2));
  child.Wait(1);
  EXPECT_EQ(room.HolderOf("Handset"), "WallPhone");
  EXPECT_LT(glm::distance(room.Position("Handset"), hung), 0.05F);
}

TEST_F(TerminalKiosk, ThingsLetGoOnTheGiftPaperBecomePresentsThatKeepThemThroughAVisit) {
  const auto presents = [&] { return room.Get<core::IEntity>("GiftPaper").HeldObjects(); };
  const auto shown = [&](std::string_view name) { return room.Find(name, Search::All).IsActive(); };
  // Wrapped things are hidden, and counted too.
  const auto count = [&](std::string_view name) { return room.FindAll(name, Search::All).size(); };

  child.Drag("Teddy", room.Position("GiftPaper") + Vec2(0, 0.9F));
  child.Wait(1.8F);
  ASSERT_EQ(presents().size(), 1U);
  EXPECT_EQ(presents()[0]->GetNode().Name(), "VioletPresent") << "the designs take turns from the second";
  EXPECT_FALSE(shown("Teddy"));
  EXPECT_EQ(room.TimesHeard("gift"), 1);

  // Left while the next is still being wrapped, it is wrapped at once; both keep what they hold, once.
  child.Drag("NestingDolls", room.Position("GiftPaper") + Vec2(0.4F, 0.8F));
  child.Wait(0.8F);
  for (const bool relaunch : {false, true}) {
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    EXPECT_EQ(presents().size(), 2U) << relaunch;
    EXPECT_EQ(count("Teddy"), 1U) << relaunch;
    EXPECT_EQ(count("NestingDolls"), 1U) << relaunch;
    EXPECT_FALSE(shown("Teddy")) << relaunch;
  }

  // Opened, a present gives back just what went in.
  child.Tap(*presents()[0]);
  child.Wait(1);
  const std::string out = shown("Teddy") ? "Teddy" : "NestingDolls";
  EXPECT_TRUE(shown(out));
  EXPECT_EQ(count("Teddy") + count("NestingDolls"), 2U);
  // What came out is not wrapped again where it landed, until a child lets it go on the paper once more.
  child.Wait(2);
  EXPECT_TRUE(shown(out));
  child.Drag(out, room.Position("GiftPaper") + Vec2(-0.4F, 0.9F));
  child.Wait(1.8F);
  EXPECT_FALSE(shown(out));
}

}  // namespace
}  // namespace lumo::terminal
