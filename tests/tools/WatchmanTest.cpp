#include "characters/CharacterBehaviour.h"
#include "characters/CharacterState.h"
#include "characters/parts/CharacterHand.h"
#include "core/entities/IObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "play/Script.h"
#include "play/Watchman.h"
#include "rooms/Guests.h"
#include "shell/storage/StorageManager.h"

namespace lumo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Watching : GameTest {
  Watching() : GameTest("Apartment_Kitchen") {}

  /// Leaves the kitchen, meddles with the record of its teddy as a faulty save would, and returns.
  void ReturnAfter(const std::function<void(Json& items, int teddy)>& fault) {
    game.Open("SelectionScreen");
    const Json file = shell::StorageManager::ReadJson("Apartment_Kitchen.json");
    Json items = file["items"];
    int teddy = 0;
    while (teddy < items.Size() && items[teddy]["name"].AsString() != "Teddy") ++teddy;
    fault(items, teddy);
    shell::StorageManager::Write("Apartment_Kitchen.json", file.Dump());
    game.Open("Apartment_Kitchen");
  }

  play::Watchman watchman{game};
};

TEST_F(Watching, NoticesALostThing) {
  EXPECT_THAT([&] { ReturnAfter([](Json& items, int teddy) { items.RemoveAt(teddy); }); },
              ThrowsMessage<play::PlayError>(AllOf(HasSubstr("lost"), HasSubstr("Teddy"))));
}

TEST_F(Watching, NoticesADoubledThing) {
  EXPECT_THAT([&] { ReturnAfter([](Json& items, int teddy) { items.Add(items[teddy]); }); },
              ThrowsMessage<play::PlayError>(AllOf(HasSubstr("doubled"), HasSubstr("Teddy"))));
}

TEST_F(Watching, NoticesAThingThatNoFingerHolds) {
  child.Tap("Teddy");
  room.Get<core::IObject>("Teddy").OnPointerDown(room.Position("Teddy"), 0);
  EXPECT_THAT([&] { child.Wait(3); }, ThrowsMessage<play::PlayError>(HasSubstr("held by no finger")));
}

struct WatchingTheClinic : WithGuests {
  WatchingTheClinic() : WithGuests("Clinic_Entrance") {}

  play::Watchman watchman{game};
};

// Whoever dances puts away what is in their hands, a baby too, until the dance is over.
TEST_F(WatchingTheClinic, CountsABabyPutAwayByADancerAsInTheRoom) {
  Invite("Amara", 34);
  Invite("Eli", 37, "KidsTab");
  child.Drag("Eli", "Amara/LeftHand");
  ASSERT_TRUE(room.IsIn("Eli", "Amara/LeftHand"));
  const Vec2 body = room.Position("Amara") + Vec2(0.5F, 2);  // clear of the baby, who takes no taps
  child.Tap(body);
  child.Wait(0.5F);
  child.Tap("Tabs/Dance");
  child.Tap("dance_2");
  child.Wait(0.2F);
  ASSERT_FALSE(room.Has("Eli"));
  EXPECT_NO_THROW(child.Wait(35));
  EXPECT_NO_THROW(child.LeaveAndReturn());
  EXPECT_NO_THROW(child.Wait(35));

  child.Tap(body);
  child.Wait(0.5F);
  child.Tap("Choices/Idle");
  EXPECT_TRUE(room.IsIn("Eli", "Amara/LeftHand"));
}

struct WatchingGuests : WithGuests {
  WatchingGuests() : WithGuests("Apartment_Kitchen") {}
};

// A dance puts what the hands hold out of sight. Sitting down ends it, and the room's record keeps it, so that it
// plays again on the next visit.
TEST_F(WatchingGuests, FollowsWhatIsHeldOutOfSightDuringADance) {
  characters::CharacterBehaviour& tom = Invite("Tom", 32.5F);
  child.Drag("Teddy", tom.Hands().back()->GetNode());
  ASSERT_TRUE(room.IsIn("Teddy", "Tom"));
  tom.CurrentState()->SetAnimation("dance_1");
  tom.CurrentState()->OnReset();
  ASSERT_TRUE(room.Find("Teddy").IsActive());

  play::Watchman watchman{game};
  EXPECT_NO_THROW(child.LeaveAndReturn());
  const characters::CharacterHand& hand = *room.Get<characters::CharacterBehaviour>("Tom").Hands().back();
  EXPECT_FALSE(hand.Child());
  EXPECT_TRUE(hand.HeldOrHidden());
}

struct WatchingTheHideout : WithGuests {
  WatchingTheHideout() : WithGuests("Police_Hideout") {}
};

// A stool carried to the room's end keeps itself inside, and what its sitter holds may stick out beyond the edge: it is
// fetched back with them.
TEST_F(WatchingTheHideout, CountsWhatASitterHoldsBeyondTheEdgeAsInReach) {
  Invite("Otto", 6);
  child.Drag("Stool", Vec2(0, -5.6F));
  child.Wait(1);
  child.Drag("Otto", "Stool");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Otto", "Stool"));
  child.Drag("Cheese", "Otto/LeftHand");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Cheese", "Otto/LeftHand"));
  const core::IObject& cheese = room.Get<core::IObject>("Cheese");
  const Rect extent = room.Hub().Extent();
  ASSERT_FALSE(cheese.MainCollider().ShapeBounds().Overlaps(extent)) << "the cheese must stick out for this to show";

  play::Watchman watchman{game};
  EXPECT_NO_THROW(child.Wait(35));
}

TEST_F(GameTest, AScriptPlaysItsStepsAndNamesTheLineThatFails) {
  std::ostringstream out;
  const char* script = "open Apartment_Kitchen\ndrag Teddy to WindowSill  # up it goes\nrelaunch\ndump\ntap Dragon";
  EXPECT_THAT([&] { play::PlayScript(game, script, out); },
              ThrowsMessage<play::PlayError>(HasSubstr("line 5 (tap Dragon): there is no Dragon")));
  const Json dump = *Json::Parse(out.str());
  const auto teddy = std::ranges::find(dump.Items(), "Teddy", [](const Json& each) { return each["name"].AsString(); });
  ASSERT_NE(teddy, dump.Items().end());
  EXPECT_EQ((*teddy)["holder"].AsString(), "WindowSill");
}

}  // namespace
}  // namespace lumo
