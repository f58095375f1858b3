// The supermarket's aisles: the greengrocer's scale, the till's receipt printer, the trolley and the standing mat.

#include <fmt/format.h>

#include "characters/CharacterBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "objects/town_services/shop/IOScrollingShelf.h"
#include "objects/town_services/shop/ShopFittings.h"
#include "palette/CharacterPalette.h"
#include "play/Watchman.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

// A free spot away from the scale, where food is put when it is taken off.
constexpr Vec2 kFloor{9, -6.8F};

struct Supermarket : WithGuests {
  Supermarket() : WithGuests("Supermarket_Aisles") {}

  std::string Total() { return room.Get<Text>("ProduceScale/Total").text; }
  float Weight(std::string_view food) {
    // The expected weight comes from the machine's own measure, so the tests check the adding up
    // and the display, and hold no weights of their own.
    return services::ObjectsWeighingmachine::MeasureWeight(room.Get<core::IObject>(food));
  }
  static std::string Shown(float total) {
    // Two decimals are written first and trailing zeros then cut: 1.50 becomes 1.5, and 2.00
    // becomes 2. and then 2. The point stops the loop, so 10.00 gives 10 and not 1.
    std::string text = fmt::format("{:.2f}", total);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
  }
};

TEST_F(Supermarket, TheScaleShowsTheWeightOfTheFoodOnItAndNothingElseStays) {
  EXPECT_EQ(Total(), "...");
  const float pineapple = Weight("Pineapple");
  const float baguette = Weight("Baguette");
  child.Drag("Pineapple", "ProduceScale");
  child.Drag("Baguette", "ProduceScale");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Pineapple", "ProduceScale"));
  EXPECT_EQ(Total(), Shown(pineapple + baguette));
  EXPECT_EQ(room.TimesHeard("ding"), 2);

  child.Drag("Stowaway", "ProduceScale");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Stowaway", "ProduceScale")) << "no food";
  EXPECT_EQ(Total(), Shown(pineapple + baguette));

  // What came back with the room is weighed, and taking it off never goes below nothing.
  child.Drag("Baguette", kFloor);
  // A second visit shows whether restoring adds the weight again to a total that was already
  // saved.
  for (int visit = 0; visit < 2; ++visit) {
    child.LeaveAndReturn();
    child.Wait(1);
    EXPECT_TRUE(room.IsIn("Pineapple", "ProduceScale"));
    EXPECT_EQ(Total(), Shown(pineapple)) << visit;
  }
  child.Drag("Pineapple", kFloor);
  child.Wait(1);
  EXPECT_EQ(Total(), "...");
  // Compared exactly with 0, so no rounding remainder may be left after adding and taking off the
  // same foods.
  EXPECT_EQ(room.Get<services::ObjectsWeighingmachine>("ProduceScale").totalweight, 0);
}

TEST_F(Supermarket, ThePrinterGivesOneReceiptAtATimeAndKeepsTheOneWaiting) {
  // A receipt is named so in the printer; loose, it comes back by the name of its template.
  const auto receipts = [&] {
    return room.FindAll("Receipt", Search::All).size() + room.FindAll("TillReceipt", Search::All).size();
  };
  child.Tap("ReceiptPrinter");
  child.Wait(0.5F);
  EXPECT_EQ(receipts(), 0U) << "it prints first";
  // Half a second after the tap there is no receipt yet, and after one and a half there is one.
  child.Wait(1);
  EXPECT_EQ(receipts(), 1U);
  EXPECT_TRUE(room.IsIn("Receipt", "ReceiptPrinter"));
  EXPECT_EQ(room.TimesHeard("printer"), 1);
  child.Tap("ReceiptPrinter");
  child.Wait(2);
  EXPECT_EQ(receipts(), 1U) << "the receipt waiting must be taken first";

  child.LeaveAndReturn();
  child.Wait(1);
  EXPECT_EQ(receipts(), 1U);
  EXPECT_TRUE(room.IsIn("Receipt", "ReceiptPrinter"));
  // The receipt that came back with the room must block the printer just as a fresh one does.
  child.Tap("ReceiptPrinter");
  child.Wait(2);
  EXPECT_EQ(receipts(), 1U);

  child.Drag("Receipt", {50, -6.8F});
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Receipt", "ReceiptPrinter"));
  child.Tap("ReceiptPrinter");
  child.Wait(2);
  // One is the receipt carried away, the other the new one waiting in the printer. Both must
  // survive the relaunch below.
  EXPECT_EQ(receipts(), 2U);
  child.Relaunch();
  child.Wait(1);
  EXPECT_EQ(receipts(), 2U);
  EXPECT_TRUE(room.IsIn("Receipt", "ReceiptPrinter"));
}

TEST_F(Supermarket, TheTrolleyFacesTheWayItIsPushedAndRattlesMeanwhile) {
  auto& trolley = room.Get<services::IOSimpleTrolley>("Trolley");
  const float start = trolley.Position().x;
  // The sign of the x scale holds the direction: negative when facing right, positive when facing
  // left. The size without its sign must stay the same when the trolley turns.
  const float width = std::abs(trolley.GetNode().LocalScale().x);
  child.ScrollTo(start);
  child.PickUp("Trolley");
  // The trolley is held through both moves, since the rattle is checked while it is carried and
  // must stop once it is let go.
  child.CarryTo({start + 2, -6.8F});
  EXPECT_TRUE(trolley.isPointingRight);
  EXPECT_EQ(trolley.GetNode().LocalScale().x, -width);
  EXPECT_TRUE(trolley.Get<AudioSource>()->IsPlaying());
  child.CarryTo({start - 2, -6.8F});
  EXPECT_FALSE(trolley.isPointingRight);
  EXPECT_EQ(trolley.GetNode().LocalScale().x, width);
  child.LetGo();
  EXPECT_FALSE(trolley.Get<AudioSource>()->IsPlaying());
}

TEST_F(Supermarket, OneCharacterStandsOnTheMat) {
  characters::CharacterBehaviour& maya = Invite("Maya", 45);
  characters::CharacterBehaviour& mia = Invite("Mia", 47, "KidsTab");
  child.Drag("Mia", "StandingMat");
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("Mia", "StandingMat"));
  EXPECT_NEAR(mia.Bottom(), room.Get<core::IObject>("StandingMat").Position().y + 0.12F, 0.1F);
  child.Drag("Maya", "StandingMat");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Maya", "StandingMat"));
  // Turned away from the occupied mat, she must still be in the room and visible.
  EXPECT_TRUE(maya.GetNode().IsActive());
}

TEST_F(Supermarket, TheShelfTowerSlidesWithinItsShelvesAndKeepsWhereItWasLeft) {
  // The height of the sliding part within the tower. It runs from -4, where the top shelves show,
  // to 0.
  const auto content = [&] { return room.Find("ShelfTower/Content").LocalPosition().y; };
  auto& tower = room.Get<services::IOScrollingShelf>("ShelfTower");
  // Beside the goods, which take a finger themselves.
  const Vec2 middle{tower.Position().x + 0.8F, 2};
  child.ScrollTo(middle.x);
  EXPECT_EQ(content(), -4) << "it sinks to show the top shelves, and stops at the last";

  // A slow drag moves it by as much, and never beyond its shelves.
  child.Down(0, middle);
  child.Move(0, middle + Vec2(0, 1.5F));
  // The slide started at -4, and 1.5 upwards brings it to -2.5.
  EXPECT_NEAR(content(), -2.5F, 1e-3F);
  // A further 3 upwards would give 0.5, so it is held at 0.
  child.Move(0, middle + Vec2(0, 4.5F));
  EXPECT_EQ(content(), 0);
  // Each move counts from where the shelves are, not from where the finger went down. One unit
  // back from the stop at 0 gives -1; reckoned from the start it would be -4 + 3.5 = -0.5.
  child.Move(0, middle + Vec2(0, 3.5F));
  child.Wait(0.2F);
  child.Up(0);
  child.Wait(1);
  EXPECT_NEAR(content(), -1, 1e-3F) << "no glide after a pause";

  // A flick glides on, slowing down, until the end stops it.
  child.Down(0, middle);
  // The finger alone takes the shelves from -1 to -1.5, and it lifts without a pause. Anything
  // below -1.5 after that is the glide.
  child.Move(0, middle + Vec2(0, -0.5F));
  child.Up(0);
  child.Wait(0.1F);
  const float gliding = content();
  EXPECT_LT(gliding, -1.5F);
  child.Wait(3);
  EXPECT_EQ(content(), -4);
  EXPECT_EQ(tower.velocity, 0);

  child.Down(0, middle);
  child.Move(0, middle + Vec2(0, 2));
  child.Wait(0.2F);
  child.Up(0);
  EXPECT_NEAR(content(), -2, 1e-3F);
  const size_t jams = room.FindAll("StrawberryJam", Search::All).size();
  // Measured from the board, so the result does not depend on how far the tower has slid. It gives
  // -99 unless the board holds exactly one thing.
  const auto aboveItsShelf = [&] {
    const auto held = room.Get<core::IEntity>("Board5").HeldObjects();
    return held.size() == 1 ? held.front()->Position().y - room.Find("Board5").Position().y : -99;
  };
  const float standing = aboveItsShelf();
  for (int visit = 0; visit < 2; ++visit) {
    child.LeaveAndReturn();
    // Long enough for the opening sink to run its course if it wrongly started again.
    child.Wait(4);
    EXPECT_NEAR(content(), -2, 1e-3F) << "once slid, it no longer sinks: " << visit;
    EXPECT_NEAR(aboveItsShelf(), standing, 0.01F) << "it stands on its shelf: " << visit;
    EXPECT_EQ(room.FindAll("StrawberryJam", Search::All).size(), jams) << visit;
  }

  // A damaged height is brought within the shelves.
  for (const float damaged : {-99.0F, 40.0F}) {
    // Restore is called directly with heights outside the range: -99 must come out as -4, and 40
    // as 0.
    room.Get<services::IOScrollingShelf>("ShelfTower").Restore(Json::Object({{"contentY", damaged}}));
    EXPECT_EQ(content(), damaged < 0 ? -4 : 0) << damaged;
  }

  // Back freezes it, and still leaves the room.
  child.Back();
  child.Wait(2);
  EXPECT_NE(play::Room::Name(), "Supermarket_Aisles");
}

TEST_F(Supermarket, WhatIsLeftOnATopShelfSlidUnderTheCeilingIsStillInReach) {
  // Watches the game while the child waits, and throws a PlayError from the wait when something
  // can no longer be reached.
  play::Watchman watchman{game};
  auto& tower = room.Get<services::IOScrollingShelf>("ShelfTower");
  const Vec2 middle{tower.Position().x + 0.8F, 2};
  child.ScrollTo(middle.x);
  child.Drag("OatRings", "Board6");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("OatRings", "Board6"));

  child.Down(0, middle);
  // From -4 this is more than the tower can slide, so it stops at 0, with Board6 at its highest.
  child.Move(0, middle + Vec2(0, 4.5F));
  child.Wait(0.2F);
  child.Up(0);
  ASSERT_EQ(room.Find("ShelfTower/Content").LocalPosition().y, 0);
  EXPECT_NO_THROW(child.Wait(35)) << "a slide brings it down again";
  // Now the whole tower is raised, not just its sliding part. No slide can make up for that, so
  // the watchman must complain, which also proves that the quiet wait before it meant something.
  room.Find("ShelfTower").SetPosition({tower.Position().x, 40, tower.Position().z});
  EXPECT_THAT([&] { child.Wait(35); },
              testing::ThrowsMessage<play::PlayError>(testing::HasSubstr("OatRings is out of reach")));
}

// As random play once left it: let go over the top shelf just before the game closed, it was saved on its way down,
// and came back in mid-air there, above the shop.
TEST_F(Supermarket, WhatWasSavedOnItsWayDownToAShelfOfTheTowerStandsOnItAfter) {
  const Vec2 middle{room.Position("ShelfTower").x + 0.8F, 2};
  child.ScrollTo(middle.x);
  // Slid by the child, it stays where it was left.
  child.Down(0, middle);
  child.Move(0, middle + Vec2(0, -1));
  child.Wait(0.2F);
  child.Up(0);
  child.Drag("OatRings", "Board6");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("OatRings", "Board6"));
  // The height of its underside when properly at rest, to compare with after the edited save is
  // loaded.
  const float standing = room.Get<core::IEntity>("OatRings").Bottom();
  // Rewrites the save as if the game had closed during the fall. Each changed level is set back
  // into the one above it: held into the board, the board into the children, those into the tower,
  // and the items into the file.
  ReturnWithEditedFile(game, [](Json& file) {
    Json items = Json::Array();
    for (Json item : file["items"].Items()) {
      if (item["name"].AsString() == "ShelfTower") {
        Json children = item["children"];
        Json board = children["Board6"];
        Json held = Json::Array();
        for (Json thing : board["children"].Items()) {
          // Only this thing is raised, by 2, and everything else on the board is passed on as it
          // was. The tolerance of 0.05 at the end is far smaller, so a thing left hanging would
          // fail.
          if (thing["name"].AsString() == "OatRings") thing.Set("pos", thing["pos"].AsVec3() + Vec3(0, 2, 0));
          held.Add(thing);
        }
        board.Set("children", held);
        children.Set("Board6", board);
        item.Set("children", children);
      }
      items.Add(item);
    }
    file.Set("items", items);
  });
  child.Wait(3);
  ASSERT_TRUE(room.IsIn("OatRings", "Board6"));
  EXPECT_NEAR(room.Get<core::IEntity>("OatRings").Bottom(), standing, 0.05F);
}

// Someone put back in the drawer with cheese in hand: a tomato let go over them there made a pizza in the drawer, out
// of reach, of the cheese they held.
TEST_F(Supermarket, AThingLetGoOverSomeoneInTheDrawerLeavesWhatTheyHoldAlone) {
  characters::CharacterBehaviour& maya = Invite("Maya", 24);
  child.Tap("LeftDoor");
  child.Wait(1);
  child.Drag("Cheese", *maya.GetNode().FindDeep("RightHand"));
  child.Wait(1);
  // Checked before the drawer is opened, because the rest means nothing unless the cheese is
  // really in her hand.
  ASSERT_TRUE(room.Find("Cheese").IsWithin(maya.GetNode())) << room.Find("Cheese").Path();
  child.Tap("DrawerButton");
  child.Wait(1);
  child.Drag(maya, "CharacterPalette");
  child.Wait(1);
  ASSERT_TRUE(room.Find("Cheese").GetInParents<palette::CharacterPalette>()) << room.Find("Cheese").Path();
  // Aimed at the cheese itself, so the tomato is let go exactly where the two could be combined.
  child.Drag("Tomatoes", room.Find("Cheese"));
  child.Wait(2);
  EXPECT_EQ(room.Count("HomemadePizza"), 0);
  EXPECT_TRUE(room.Find("Cheese").IsWithin(room.Find("Maya")));
  EXPECT_TRUE(IsInReach("Tomato"));
}

}  // namespace
}  // namespace lumo
