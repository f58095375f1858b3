/*
 * Leaves the room in some state, reopens it and compares what is there with what was left.
 * ExportJSON shows what a save would contain at that moment, while LeaveAndReturn, Relaunch and
 * OpenWithFile go through a real reopening, the last with a text of the test's choosing. Visitor
 * and Vending are holders that change who answers for a thing's record: the first leaves it to the
 * palette, the second writes down a bare GUID. Where the loading itself matters, a test loads the
 * scene and starts OnSceneLoaded by hand.
 */
#include "core/Yard.h"
#include "core/entities/IOSimpleTap.h"
#include "core/surfaces/ChildrenSerializer.h"
#include "core/systems/IOScrollingObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "shell/storage/StorageManager.h"

namespace lumo::core {
namespace {

namespace Storage = shell::StorageManager;

/// Stands for a character.
class Visitor : public IOSimple {
  LUMO_COMPONENT(Visitor, IOSimple)

 public:
  // Keeps this object, and whatever it carries, out of the room's own save.
  SavedBy Keeper() const override { return SavedBy::Palette; }
};
LUMO_DEFINE(Visitor);

/// Saves no more of what it holds than the GUID.
class Vending : public IOSimple {
  LUMO_COMPONENT(Vending, IOSimple)

 public:
  // Names the first held thing only, and must have one: front() on an empty list is undefined. A
  // second thing is therefore not covered by this record.
  Json ToJSON() override { return IOSimple::ToJSON().Set("stock", HeldObjects().front()->templateGuid); }
};
LUMO_DEFINE(Vending);

struct Saving : Yard {
  /// How many records of the template a save would hold, at any depth.
  static int Saved(const std::string& name) {
    // Searches the text and not the parsed tree, so that nested records count without a walk. A
    // GUID under another key, such as the "stock" of Vending, does not match.
    const std::string file = Hub().ExportJSON().Dump();
    const std::string key = fmt::format(R"("guid":"tests/{}")", name);
    int count = 0;
    for (auto at = file.find(key); at != std::string::npos; at = file.find(key, at + 1)) ++count;
    return count;
  }

  void OpenWithFile(const std::string& text) {
    // The text is written between restart and opening, so that the room reads this file and not
    // what the run before left behind.
    game.Restart();
    Storage::Write("Yard.json", text);
    game.Open("Yard");
  }

  static std::string Item(std::string_view name, std::string_view rest = R"("pos":[20,-6,0])") {
    // Item("Loaf") gives {"guid":"tests/Loaf","pos":[20,-6,0]}. A caller that passes its own rest
    // replaces the position too.
    return fmt::format(R"({{"guid":"tests/{}",{}}})", name, rest);
  }
};

TEST_F(Saving, EverythingIsAsItWasLeft) {
  child.Drag("Brick", Vec2(19, -2.2F));
  child.Tap("Beacon");
  child.ScrollTo(40);
  child.Wait(3);
  const Json before = Hub().ExportJSON();
  const Vec2 brick = room.Position("Brick");
  for (int visit = 0; visit < 2; ++visit) {
    // The first round stays within the same run; the second starts the game anew and has only the
    // file to go by.
    visit == 0 ? child.LeaveAndReturn() : child.Relaunch();
    EXPECT_THAT(room.Position("Brick"), IsNear(brick));
    EXPECT_EQ(room.HolderOf("Brick"), "Slab");
    EXPECT_EQ(room.HolderOf("Pebble"), "Workbench");
    EXPECT_TRUE(room.Has("Amber"));
    EXPECT_EQ(Hub().ExportJSON()["items"].Size(), before["items"].Size());
    EXPECT_NEAR(Hub().cameraPosition.x, before["cameraPosition"].AsFloat(), 0.01F);
  }
}

TEST_F(Saving, WhatNoRecordCoversIsKeptLoose) {
  child.Drag("Brick", "Ledge");
  // On a part of the furniture that saves nothing, and on top of that a stock item.
  Thing("Pebble").SetParent(Thing("Slab"));
  Put("Snack", {5, 0}).SetParent(Thing("Pebble"));
  child.Wait(1);
  EXPECT_EQ(Saved("Snack"), 0);
  child.LeaveAndReturn();
  EXPECT_EQ(room.HolderOf("Brick"), "Ledge");
  EXPECT_EQ(room.Count("Brick"), 1);
  EXPECT_EQ(room.Count("Pebble"), 1);
}

TEST_F(Saving, WhatLiesInTheLayoutGroupIsSavedAsIfItLayInTheRoom) {
  Node& layout = *Hub().GetNode().Find("Scene");
  layout.SetActive(true);
  Put("Snack", {20, -6}).SetParent(layout.Get<ChildrenSerializer>());
  EXPECT_EQ(Saved("Snack"), 1);
}

TEST_F(Saving, AHolderThatKeepsOnlyAGuidCoversOneThing) {
  Vending& machine = Make<Vending>("Vending", {20, 0, 0});
  machine.templateGuid = "tests/Snack";
  Thing("Brick").SetParent(machine);
  // The machine's record already names this brick as its stock, so a record of its own would
  // double it on return.
  EXPECT_EQ(Saved("Brick"), 0);
  IObject& second = Put("Brick", {20, 0});
  second.belongsToChild = true;
  second.SetParent(machine);
  // The stock names only the first brick, so the second is saved by itself. Once the machine has
  // no template GUID its record covers nothing, and both bricks need their own.
  EXPECT_EQ(Saved("Brick"), 1);
  machine.templateGuid.clear();
  EXPECT_EQ(Saved("Brick"), 2) << "its own record can no longer be restored";
}

TEST_F(Saving, CharactersAndWhatTheyCarryAreLeftToTheDrawer) {
  Visitor& visitor = Make<Visitor>("Visitor", {20, 0, 0});
  visitor.templateGuid = "tests/Ember";
  visitor.belongsToChild = true;
  Thing("Brick").SetParent(visitor);
  for (const char* holder : {"BenchTop", "SlabTop", "Ledge", ""}) {
    // The empty name stands for no holder, so the last round has the visitor loose in the room.
    visitor.SetParent(*holder ? &room.Get<IEntity>(holder) : nullptr);
    EXPECT_EQ(Saved("Ember") + Saved("Brick"), 0) << holder;
  }
  Thing("Pebble").id = ID::WATER_PIPE;
  EXPECT_EQ(Saved("Pebble"), 1) << "it only shares the characters' number";
}

TEST_F(Saving, WhatIsHeldOrFallingWhenTheWindowClosesLands) {
  // The finger is never lifted: the relaunch comes while the brick is still in the air, and it
  // must come back lying on the bench beside the pebble.
  child.PickUp("Brick");
  child.CarryTo(Vec2(7, 5));
  child.Relaunch();
  EXPECT_EQ(room.HolderOf("Brick"), "Workbench");
  EXPECT_NEAR(Thing("Brick").Bottom(), Thing("Pebble").Bottom(), 0.01F);
}

TEST_F(Saving, WildPlayAndSuddenClosingLoseAndDoubleNothing) {
  for (int i = 0; i < 12; ++i) Put("Snack", {2 + 2 * i, -6});
  // A fixed seed gives the same moves on every run, so a failure can be repeated.
  RandomGenerator dice(7);
  for (int visit = 0; visit < 8; ++visit) {
    for (int move = 0; move < 200; ++move) {
      const int finger = dice.Range(0, 4);
      const Vec2 anywhere = Vec2(dice.Value(), dice.Value()) * Vec2(1, 0.8F) * Env().screenSize;
      // Fingers are pressed and moved but never lifted, so things are usually still in hand when
      // the relaunch comes.
      if (dice.Chance(0.4F)) {
        Service<Input>().Press(finger, Hub().Camera->WorldToScreen(dice.Pick(room.FindAll("Snack"))->Position()));
      } else {
        Service<Input>().Move(finger, anywhere);
      }
      game.Step(dice.Range(1, 10));
    }
    child.Relaunch();
    ASSERT_EQ(room.Count("Snack"), 12);
    for (const Ref<Node>& snack : room.FindAll("Snack")) {
      EXPECT_TRUE(Hub().Extent().Contains(snack->Position()));
      EXPECT_GT(snack->Position().z, 0);
    }
  }
}

TEST_F(Saving, FoodsThatLaySideBySideDoNotMergeOnReturn) {
  // Both records have the same default position, where dropping one on the other would merge them.
  // Restoring must not count as a drop.
  OpenWithFile(fmt::format(R"({{"items":[{},{}]}})", Item("Loaf"), Item("Wedge")));
  EXPECT_TRUE(room.Has("Loaf") && room.Has("Wedge"));
}

TEST_F(Saving, ARoomThatIsStillBeingRestoredIsNotWritten) {
  game.Restart();
  const std::string file = Storage::ReadNow("Yard.json");
  const auto hub = LoadScene("Yard")->Roots().front()->Get<InteractiveSystem>();
  hub->Start(hub->OnSceneLoaded(Json::Object({{"sceneId", "Yard"}, {"playMode", true}})));
  // Two frames are too few to finish restoring. A save made now would replace the full room with a
  // half-built one.
  game.Step(2);
  game.Restart();
  EXPECT_EQ(Storage::ReadNow("Yard.json"), file);
}

TEST_F(Saving, ADamagedFileIsKeptAsideAndTheShippedRoomOpens) {
  // Among these are a text cut off in mid-record, one whose items are no array and one nested 5000
  // deep. The copy set aside must match byte for byte.
  for (const std::string& damaged :
       {std::string(R"({"items":[{"guid)"), std::string(), std::string(R"({"items":7})"), std::string(5000, '[')}) {
    OpenWithFile(damaged);
    EXPECT_EQ(room.HolderOf("Pebble"), "Workbench");
    EXPECT_EQ(Storage::ReadBytesNow("Yard.json.damaged"), damaged);
  }
}

TEST_F(Saving, ABadRecordCostsOnlyItself) {
  const std::string bad[] = {
      "3",
      Item("Unknown"),
      Item("YardMerges"),
      R"({"guid":"../settings"})",
      Item("Snack", R"("pos":[1e300,0,0])"),
      Item("Snack", R"("pos":[0,1e30,0])"),
      Item("Snack", R"("deep":)" + std::string(170, '[') + std::string(170, ']')),
  };
  std::string items;
  for (const std::string& record : bad) items += record + ",";
  // The good record comes last, so it is reached only if reading goes on after each bad one. Its
  // state of -4 wraps round the beacon's three states to -4 + 6 = 2, which is Green, and its
  // rotation of zero length becomes no rotation.
  OpenWithFile(fmt::format(R"({{"items":[{}{}]}})", items, Item("Beacon", R"("rot":[0,0,0,0],"state":"-4")")));
  EXPECT_EQ(Hub().ExportJSON()["items"].Size(), 1);
  EXPECT_TRUE(room.Has("Green"));
  EXPECT_EQ(room.Find("Beacon").Rotation(), kNoRotation);
}

TEST_F(Saving, TheCameraIsRememberedForTheRunEvenWhenNoFileIsWritten) {
  Hub().scrollingListner->ChangeCameraPosition(30);
  game.Step();
  // Without a handler no file is written, so the position can only come from memory.
  Hub().currentHandler = nullptr;
  child.LeaveAndReturn();
  EXPECT_EQ(Hub().cameraPosition.x, 30);
}

TEST_F(Saving, DecoratingMovesFurnitureWholeAndLeavesWithOneThumbnail) {
  game.Restart();
  const auto hub = LoadScene("Yard")->Roots().front()->Get<InteractiveSystem>();
  hub->Start(hub->OnSceneLoaded(Json::Object({{"sceneId", "Yard"}, {"playMode", true}, {"createMode", 1}})));
  child.Wait(2);
  child.Drag("Workbench", Vec2(13, -4));
  // The pebble stands on the Workbench and has to move with it.
  EXPECT_NEAR(room.Position("Pebble").x, 12, 0.1F);

  hub->ToggleSystemHandler();
  child.Wait(1);
  child.Drag("Brick", "BenchTop");
  EXPECT_EQ(room.HolderOf("Brick"), "Workbench");

  EXPECT_TRUE(hub->OnBackButton());
  EXPECT_TRUE(hub->OnBackButton()) << "swallowed during the capture";
  // The capture needs a few frames. Only after it does the button return false, which leaves the
  // back action to the caller.
  game.Step(3);
  EXPECT_FALSE(hub->OnBackButton());
  const Texture thumbnail = Texture::Decode(Storage::ReadBytesNow("Yard.png").value());
  EXPECT_EQ(Vec2(thumbnail.Width(), thumbnail.Height()), Vec2(500));
}

TEST_F(Saving, APartThatARestoredStateShowsCanBeTouched) {
  Put("Hatch", {20, 3});
  child.Tap("Hatch");
  child.LeaveAndReturn();
  child.PickUp("Chick");
  EXPECT_TRUE(Thing("Chick").IsSelected());
}

}  // namespace
}  // namespace lumo::core
