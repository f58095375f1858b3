/*
 * Orders food in the Restaurant_Dining room the way a child does: swipe to a picture, tap the
 * machine for a ticket, drop the ticket in the hatch and find the dish on a plate at its ledge.
 * The ticket's index links the two ends, as it is set from the picture shown and decides the dish.
 * Tests break this chain at different points by leaving or relaunching, and check that each order
 * still gives one dish. The last ones check how the kiosk and the long table treat things let go
 * against them.
 */
#include "core/systems/SceneItems.h"
#include "objects/food_garden/kitchen/IOPlateSimple.h"
#include "objects/food_garden/restaurant/FoodMachine.h"
#include "play/Town.h"
#include "rooms/Guests.h"
#include "shell/GameManager_2.h"

namespace lumo {
namespace {

using restaurant::IEFoodCreator;
using restaurant::IODisplayPanel;
using restaurant::IOFoodTicket;

struct Ordering : WithGuests {
  Ordering() : WithGuests("Restaurant_Dining") {}

  IODisplayPanel& Panel() { return room.Get<IODisplayPanel>("OrderMachine/Screen"); }
  IEFoodCreator& Hatch() { return room.Get<IEFoodCreator>("Hatch/Creator"); }
  Vec2 Screen() { return room.Position("OrderMachine/Screen"); }

  /// Swipes the strip by so many pictures; to the left shows the next ones.
  void Swipe(float pictures) {
    // One picture is 1.9 units of finger travel. Swipe(1) goes from 0.6 right of the screen's
    // middle to 1.3 left of it, and a negative number pulls the other way. The wait lets the strip
    // settle before its index is read.
    child.Drag(Screen() + Vec2(0.6F, 0), Screen() + Vec2(0.6F - 1.9F * pictures, 0));
    child.Wait(0.5F);
  }

  int Tickets() { return room.Count("Ticket"); }
};

TEST_F(Ordering, ATicketFromEachPictureGivesThatDishOnAPlate) {
  const std::vector<std::string> dishes = {"Pizza", "Burger", "Salad", "Fries", "Pancakes", "Sundae"};
  for (int picture = 0; picture < std::ssize(dishes); ++picture) {
    // The first picture already shows at the start, so it needs no swipe.
    if (picture > 0) Swipe(1);
    ASSERT_EQ(Panel().CurrentIndex, picture);
    const int before = room.Count(dishes[picture]);
    child.Tap("OrderMachine");
    child.Wait(1.5F);
    ASSERT_EQ(Tickets(), 1) << "the machine lets its ticket go";
    EXPECT_EQ(room.Get<IOFoodTicket>("Ticket").index, picture);
    child.Drag("Ticket", "Hatch/Creator");
    child.Wait(4);
    EXPECT_EQ(Tickets(), 0) << "swallowed";
    EXPECT_EQ(room.Count(dishes[picture]), before + 1) << dishes[picture];
    EXPECT_TRUE(room.IsIn(fmt::format("Plate/{}", dishes[picture]), "Hatch/Ledge")) << dishes[picture];
    EXPECT_FALSE(Hatch().IsBusy());
    // Clears the ledge for the next plate and lines the dishes up two units apart, from x 50 to
    // 60.
    child.Drag(fmt::format("Plate/{}", dishes[picture]), {50 + 2.0F * static_cast<float>(picture), -6.5F});
  }
  EXPECT_GE(room.TimesHeard("printer"), 6);

  // The strip stops at its last picture, however far it is pulled.
  Swipe(3);
  EXPECT_EQ(Panel().CurrentIndex, std::ssize(dishes) - 1);
  Swipe(-9);
  EXPECT_EQ(Panel().CurrentIndex, 0);

  child.LeaveAndReturn();
  for (const std::string& dish : dishes) EXPECT_GE(room.Count(dish), 1) << dish;
}

TEST_F(Ordering, ATicketAndADishLeftOnTheirWayComeOutOnceAfterLeavingAndRelaunching) {
  // A running count, so the test keeps its value from the start and compares it at the end.
  const int rescued = core::RescuedSoFar();
  Swipe(2);
  ASSERT_EQ(Panel().CurrentIndex, 2);
  child.Tap("OrderMachine");
  // Leaves at once, while the ticket is still being printed. The index must come back with it, or
  // the ticket would order another dish.
  child.LeaveAndReturn();
  child.Wait(1.5F);
  ASSERT_EQ(Tickets(), 1) << "the ticket that was being printed comes out";
  EXPECT_EQ(room.Get<IOFoodTicket>("Ticket").index, 2);
  EXPECT_EQ(room.Get<IOFoodTicket>("Ticket").DishSprite(), Panel().foodSprites[2]);
  child.Relaunch();
  ASSERT_EQ(Tickets(), 1);
  EXPECT_EQ(room.Get<IOFoodTicket>("Ticket").DishSprite(), Panel().foodSprites[2]) << "it shows its own dish";

  // Left in the hatch before its dish is made, and while its plate rolls out.
  const std::vector<std::string> dishes = {"Pizza", "Burger", "Salad", "Fries", "Pancakes", "Sundae"};
  for (const float wait : {0.2F, 1.3F}) {
    // The first pass uses the ticket left from above. That one is swallowed, so the second pass
    // prints its own.
    if (Tickets() == 0) {
      child.Tap("OrderMachine");
      child.Wait(1.5F);
    }
    // The dish is read from the ticket, because after a return the strip need not show the picture
    // it showed before.
    const std::string& dish = dishes.at(room.Get<IOFoodTicket>("Ticket").index);
    const int before = room.Count(dish);
    child.Drag("Ticket", "Hatch/Creator");
    child.Wait(wait);
    child.LeaveAndReturn();
    child.Wait(4);
    EXPECT_EQ(room.Count(dish), before + 1) << wait;
    EXPECT_TRUE(room.IsIn(fmt::format("Plate/{}", dish), "Hatch/Ledge")) << wait;
    EXPECT_EQ(Tickets(), 0) << wait;
    EXPECT_FALSE(Hatch().IsBusy()) << wait;
    child.Relaunch();
    EXPECT_EQ(room.Count(dish), before + 1) << wait;
    EXPECT_TRUE(room.IsIn(fmt::format("Plate/{}", dish), "Hatch/Ledge")) << wait;
    // Takes the plate off the ledge, so that the next pass cannot mistake it for its own. The two
    // end up at x 50.6 and 53.9.
    child.Drag(fmt::format("Plate/{}", dish), {50 + 3 * wait, -6.5F});
  }
  EXPECT_EQ(core::RescuedSoFar(), rescued) << "all kept by the holders' own records";
}

// A room full of tickets takes a while to come back. The one that was left in the hatch is still there when the room
// is, and only then goes in for its dish.
TEST_F(Ordering, ATicketLeftInTheHatchOfAFullRoomIsThereWhenTheRoomIsBack) {
  for (int ticket = 0; ticket < 40; ++ticket) {
    child.Tap("OrderMachine");
    child.Wait(0.3F);
  }
  child.Wait(1.5F);
  ASSERT_GE(Tickets(), 40);
  // Held over the hatch as the child leaves: let go as the room goes, it goes in then.
  child.PickUp("Ticket");
  child.CarryTo("Hatch/Creator");
  const int tickets = Tickets();

  game.Open("SelectionScreen");
  // Loads the room by hand instead of using LeaveAndReturn, so that the test can look in at the
  // moment when restoring has ended but the scene is not yet reported ready.
  shell::GameManager_2::LoadScene("Restaurant_Dining", play::ConfigurationFor("Restaurant_Dining"));
  game.WaitUntil(
      [] {
        // The hub must exist, belong to this room, have its handler and be done restoring. Testing
        // the id keeps the hub of the screen just left from passing for it.
        const Ref<core::InteractiveSystem> hub = play::Room::FindHub();
        return hub && hub->sceneId == "Restaurant_Dining" && hub->currentHandler && !hub->IsRestoring();
      },
      "the room", 30);
  EXPECT_EQ(room.Count("Creator/Slot/Hold/Ticket"), 1) << "still in the hatch";
  // The same total as before leaving: none of the tickets was lost, doubled or swallowed during
  // the restore.
  EXPECT_EQ(Tickets(), tickets);
  game.WaitForScene();
  child.Wait(4);
  EXPECT_EQ(room.Count("Creator/Slot/Hold/Ticket"), 0);
  // Pizza, because the strip was never swiped and the tickets carry the first picture.
  EXPECT_TRUE(room.IsIn("Plate/Pizza", "Hatch/Ledge"));
}

TEST_F(Ordering, TheHatchTakesOneTicketAtATimeAndOnlyAPrintedOne) {
  child.Tap("OrderMachine");
  child.Tap("OrderMachine");
  child.Wait(1.5F);
  ASSERT_EQ(Tickets(), 2) << "two quick taps print two tickets";
  EXPECT_EQ(room.Count("OrderMachine/TicketSpawn/Ticket"), 0) << "both are let go";
  child.Drag("Ticket", "Hatch/Creator");
  // Checked without any wait: the hatch has to be busy from the moment it takes a ticket, or the
  // next one could slip in.
  ASSERT_TRUE(Hatch().IsBusy());
  child.Drag("Ticket", "Hatch/Creator");
  EXPECT_EQ(room.Count("Creator/Slot/Hold/Ticket"), 0) << "the hatch is busy with the first";
  child.Wait(4);
  EXPECT_EQ(room.Count("Plate/Pizza"), 1);
  // The ticket that was refused is still good, and now brings the second pizza.
  child.Drag("Ticket", "Hatch/Creator");
  child.Wait(4);
  EXPECT_EQ(room.Count("Plate/Pizza"), 2);

  // Made directly, without the machine, so no picture was ever set on it.
  Node& blank = room.Spawn("restaurant/Ticket", {60, -6});
  child.Drag(blank, "Hatch/Creator");
  EXPECT_FALSE(Hatch().IsBusy()) << "a ticket that was never printed orders nothing";
}

TEST_F(Ordering, NothingComesToRestOnTheKiosk) {
  const auto& kiosk = room.Get<core::IEntity>("OrderMachine");
  // Let go three units above the kiosk's position and a little to the side, where it would land on
  // the kiosk if that could hold things.
  child.Drag("Accordion", Vec2(kiosk.Position()) + Vec2(0.3F, 3));
  child.Wait(1);
  const auto& accordion = room.Get<core::IEntity>("Accordion");
  EXPECT_NEAR(accordion.Bottom(), kiosk.Bottom(), 0.1F) << "it falls to the kiosk's foot";
  EXPECT_LT(accordion.Position().z, kiosk.Position().z) << "in front of it";
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

TEST_F(Ordering, TheLongTableKeepsWhatIsPutOnItAndCatchesWhatIsLetGoAgainstIt) {
  const auto& table = room.Get<core::IEntity>("LongTable/Table");
  EXPECT_TRUE(room.IsIn("Spaghetti#2", "LongTable/Table/Top"));

  // Let go low in front of the table, 1.2 above its foot and so not over the top. It should drop
  // to the floor there and end nearer than the table, which means a smaller z.
  child.Drag("Drum", {76, table.Bottom() + 1.2F});
  child.Wait(1);
  EXPECT_EQ(room.HolderOf("Drum"), "") << "not parented to the table";
  EXPECT_NEAR(room.Get<core::IEntity>("Drum").Bottom(), table.Bottom(), 0.1F) << "at the table's foot";
  EXPECT_LT(room.Get<core::IEntity>("Drum").Position().z, table.Position().z);

  child.LeaveAndReturn();
  EXPECT_TRUE(room.IsIn("Spaghetti#2", "LongTable/Table/Top"));
}

}  // namespace
}  // namespace lumo
