#include "characters/CharacterBehaviour.h"
#include "characters/CharacterState.h"
#include "characters/parts/CharacterHand.h"
#include "core/entities/IObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "palette/charactercreator/CharacterCreator.h"
#include "play/Script.h"
#include "play/Watchman.h"
#include "rooms/Guests.h"
#include "shell/SceneBuilder.h"
#include "shell/storage/StorageManager.h"

namespace lumo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The room's saved file.
std::string SavedFile(const std::string& room) { return shell::StorageManager::ReadNow(room + ".json"); }

/// The record with every record of that template in it taken out, wherever it lies.
Json Without(const Json& value, const std::string& guid) {
  if (value.IsArray()) {
    Json list = Json::Array();
    for (const Json& item : value.Items()) {
      if (item["guid"].AsString() != guid) list.Add(Without(item, guid));
    }
    return list;
  }
  if (!value.IsObject()) return value;
  if (value["guid"].AsString() == guid) return nullptr;
  Json record = Json::Object();
  for (const auto& [key, member] : value.Members()) record.Set(key, Without(member, guid));
  return record;
}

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

// Leaving the room while the machine still holds what it gave, and returning to find it gone, as a save that keeps
// only what the child has picked up would leave it. Watching closely, the watchman misses it whatever the game counts.
struct WatchingWhatATouchMakes : GameTest {
  void ReturnWithout(const std::string& guid) {
    const std::string scene = room.Name();
    game.Open("SelectionScreen");
    shell::StorageManager::Write(scene + ".json", Without(*Json::Parse(SavedFile(scene)), guid).Dump());
    game.Open(scene);
  }

  void FetchADrink() {
    game.Open("Train_Hall");
    child.Tap("BlueVendingMachine");
    child.Wait(1);
    ASSERT_EQ(room.HolderOf("VendedJuice"), "BlueVendingMachine");
  }

  std::optional<play::Watchman> watchman{std::in_place, game, play::Watchman::Counting::AlsoWhatTouchesMake};
};

TEST_F(WatchingWhatATouchMakes, CountsADrinkLeftInTheDispensersTrayAsTheChilds) {
  FetchADrink();
  EXPECT_THAT([&] { ReturnWithout("common/VendedJuice"); },
              ThrowsMessage<play::PlayError>(AllOf(HasSubstr("lost"), HasSubstr("common/VendedJuice"))));
}

TEST_F(WatchingWhatATouchMakes, CountsAToyHatchedAndLeftInTheEggAsTheChilds) {
  game.Open("Museum_Gallery");
  child.Tap("Egg");
  child.Wait(2);
  const std::vector<Ref<core::IObject>> toys = room.Get<core::IEntity>("Egg").HeldObjects();
  ASSERT_EQ(toys.size(), 1);
  const std::string toy = toys.front()->templateGuid;
  EXPECT_THAT([&] { ReturnWithout(toy); }, ThrowsMessage<play::PlayError>(AllOf(HasSubstr("lost"), HasSubstr(toy))));
}

// Not watching closely, the watchman counts what the game marks as the child's, wherever it lies.
TEST_F(WatchingWhatATouchMakes, OtherwiseFollowsTheGamesOwnCount) {
  watchman.emplace(game);
  FetchADrink();
  room.Get<core::IObject>("VendedJuice").belongsToChild = true;
  EXPECT_THAT([&] { ReturnWithout("common/VendedJuice"); },
              ThrowsMessage<play::PlayError>(AllOf(HasSubstr("lost"), HasSubstr("common/VendedJuice"))));
}

// What a holder makes with no finger on it is its own stock, which it may make anew on the next visit.
TEST_F(WatchingWhatATouchMakes, LeavesOutWhatAHolderMakesByItself) {
  game.Open("Train_Hall");
  child.Wait(5);
  auto& machine = room.Get<core::IObject>("BlueVendingMachine");
  Node& drink = room.Spawn("common/VendedJuice", room.Position("BlueVendingMachine/Tray"));
  drink.Get<core::IObject>()->SetParent(machine, room.Find("BlueVendingMachine/Tray"));
  child.Wait(1);
  EXPECT_NO_THROW(ReturnWithout("common/VendedJuice"));
}

struct WatchingTheClinic : WithGuests {
  WatchingTheClinic() : WithGuests("Clinic_Entrance") {}

  play::Watchman watchman{game};
};

// Whoever dances puts away what is in their hands, a baby too, until the dance is over.
TEST_F(WatchingTheClinic, CountsABabyPutAwayByADancerAsInTheRoom) {
  Invite("Amara", 50);
  Invite("Eli", 53, "KidsTab");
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

// A thing that the room's own record puts away on the next visit, as a key turned in the lock or a hat on the
// mannequin, is still there. Each room here comes back as it was saved at an earlier moment, with the thing put away.
struct WatchingWhatIsPutAway : WithGuests {
  explicit WatchingWhatIsPutAway(const std::string& scene) : WithGuests(scene) {}

  void Leave() { game.Open("SelectionScreen"); }

  void ReturnAsSaved(const std::string& file) {
    const std::string scene = room.Name();
    Leave();
    shell::StorageManager::Write(scene + ".json", file);
    game.Open(scene);
  }

  play::Watchman watchman{game};
};

struct WatchingTheHideoutsLock : WatchingWhatIsPutAway {
  WatchingTheHideoutsLock() : WatchingWhatIsPutAway("Police_Hideout") {}
};

TEST_F(WatchingTheHideoutsLock, CountsTheKeyInTheLockAsInTheRoom) {
  child.Tap("Brick");
  child.Wait(0.5F);
  child.Drag("TreasureKey", "Lock");
  ASSERT_EQ(room.Count("TreasureKey"), 0) << "the key is in the lock";
  child.LeaveAndReturn();
  const std::string turned = SavedFile("Police_Hideout");

  child.Tap(room.Position("Lock") - Vec2(1.3F, 0.8F));
  child.Wait(1);
  child.Drag("TreasureKey", Vec2(20, -6.5F));
  ASSERT_EQ(room.HolderOf("TreasureKey"), "");
  EXPECT_NO_THROW(ReturnAsSaved(turned));
  EXPECT_EQ(room.Count("TreasureKey"), 0);
}

struct WatchingTheMannequin : WatchingWhatIsPutAway {
  WatchingTheMannequin() : WatchingWhatIsPutAway("ClothShop_Floor") {}
};

TEST_F(WatchingTheMannequin, CountsWhatSheWearsAsInTheRoom) {
  child.Drag("StrawHat", "ShopMannequin");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("StrawHat", "ShopMannequin"));
  child.LeaveAndReturn();
  const std::string dressed = SavedFile("ClothShop_Floor");

  child.Drag("StrawHat", Vec2(12, -6));
  child.Wait(1);
  ASSERT_FALSE(room.IsIn("StrawHat", "ShopMannequin"));
  EXPECT_NO_THROW(ReturnAsSaved(dressed));
  EXPECT_TRUE(room.IsIn("StrawHat", "ShopMannequin"));
}

// Still a loss where she is: what she wore is gone from the record.
TEST_F(WatchingTheMannequin, NoticesWhatSheWoreGoingMissing) {
  child.Drag("StrawHat", "ShopMannequin");
  child.Wait(1);
  Leave();
  const Json file = *Json::Parse(SavedFile("ClothShop_Floor"));
  shell::StorageManager::Write("ClothShop_Floor.json", Without(file, "characters/StrawHat").Dump());
  EXPECT_THAT([&] { game.Open("ClothShop_Floor"); },
              ThrowsMessage<play::PlayError>(AllOf(HasSubstr("lost"), HasSubstr("StrawHat"))));
}

// A thing with no GUID is not saved, and so it is gone from a hand after a visit. The watchman says so in words that
// tell the two visits apart.
TEST_F(WatchingGuests, NamesAHeldThingThatHasNoGuid) {
  characters::CharacterBehaviour& tom = Invite("Tom", 30);
  child.Drag("Teddy", tom.Hands().back()->GetNode());
  ASSERT_TRUE(room.IsIn("Teddy", "Tom"));
  room.Get<core::IObject>("Teddy").templateGuid.clear();

  play::Watchman watchman{game};
  EXPECT_THAT(
      [&] { child.LeaveAndReturn(); },
      ThrowsMessage<play::PlayError>(AllOf(HasSubstr("holds a thing with no GUID"), HasSubstr("holds nothing"))));
}

struct WatchingTheHangar : WithGuests {
  WatchingTheHangar() : WithGuests("Airport_Hangar") {}

  play::Watchman watchman{game};
};

// A station's tool is a part of its station, which the room's file makes anew in its place: someone who held it on
// leaving comes back empty-handed, and nothing is lost.
TEST_F(WatchingTheHangar, CountsAStationsToolInAHandAsThePartOfItsStation) {
  characters::CharacterBehaviour& someone = Invite("Elena", 25, "AdultsTab");
  child.Drag("PumpStation/Pump", Vec2(someone.GetNode().FindDeep("RightHand")->Position()));
  ASSERT_TRUE(room.IsIn("Pump", "Elena"));
  child.Wait(1);
  EXPECT_NO_THROW(child.LeaveAndReturn());
  EXPECT_NO_THROW(child.Wait(2));
  EXPECT_TRUE(room.IsIn("Pump", "PumpStation"));
}

struct WatchingTheFarm : WithGuests {
  WatchingTheFarm() : WithGuests("Garden_Farm") {}

  play::Watchman watchman{game};
};

// A rider is not saved on the pony's back: whoever rode it comes back on foot beside it, with what they held, and the
// pony comes back alone. Nothing has changed for the child's count of who holds what.
TEST_F(WatchingTheFarm, CountsWhatARiderHoldsAsTheRidersOwnAndNotThePonys) {
  child.ScrollTo(36);
  child.Tap("DrawerButton");
  child.Wait(1);
  child.Tap("KidsTab");
  child.Wait(1);
  child.Drag("Pony", {36, -3});  // an animal, not a character to invite
  child.Tap("DrawerButton");
  child.Wait(1);
  characters::CharacterBehaviour& joe = Invite("Joe", 40, "AdultsTab");
  child.Drag("Tomato", Vec2(joe.GetNode().FindDeep("RightHand")->Position()));
  child.Drag("Carrot", Vec2(joe.GetNode().FindDeep("LeftHand")->Position()));
  ASSERT_TRUE(room.IsIn("Tomato", "Joe"));
  ASSERT_TRUE(room.IsIn("Carrot", "Joe"));
  child.Drag("Joe", Vec2(room.Find("Pony").FindDeep("Seat")->Position()));
  ASSERT_EQ(room.HolderOf("Joe"), "Pony");
  child.Wait(1);

  EXPECT_NO_THROW(child.LeaveAndReturn());
  EXPECT_NO_THROW(child.Wait(2));
  EXPECT_NE(room.HolderOf("Joe"), "Pony");
  EXPECT_TRUE(room.IsIn("Tomato", "Joe"));
  EXPECT_TRUE(room.IsIn("Carrot", "Joe"));
}

struct WatchingTheGate : WithGuests {
  WatchingTheGate() : WithGuests("Museum_Dig") {}

  play::Watchman watchman{game};
};

// Someone whom the gate has taken in is on the way to another room. A relaunch before that room is there brings them
// out of this room's own gate: no one has come who was not there.
TEST_F(WatchingTheGate, CountsATravellerCaughtByARelaunchAsNoNewcomer) {
  Invite("Tom", 38);
  child.Drag("Tom", "Teleporter");
  game.WaitUntil([] { return shell::SceneBuilder::IsSceneLoading(); }, "the journey", 10);
  EXPECT_NO_THROW(child.Relaunch());
  EXPECT_NO_THROW(child.Wait(5));
  EXPECT_EQ(room.Name(), "Museum_Dig");
  EXPECT_TRUE(room.Has("Tom"));
}

// The character creator shows its chamber above the studio, beyond the room's own extent.
TEST_F(GameTest, CountsTheCharacterInTheCreatorsChamberAsInReach) {
  game.Open("CharacterCreator");
  child.Wait(2);
  const Ref<characters::CharacterBehaviour> model = room.Get<palette::CharacterCreator>("Chamber").character;
  child.Tap("StudioButton");
  child.Wait(6);
  child.Drag(*model, Vec2(-6, -6));
  child.Drag(*model, "Pad");
  child.Wait(6);
  ASSERT_EQ(room.Get<palette::CharacterCreator>("Chamber").character, model);
  ASSERT_TRUE(model->belongsToChild) << "the child has carried it";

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
