/*
 * Tests the drawer that characters are pulled out of and put back into, with its tabs, pages and
 * saved files. A character is either in the drawer or recorded as standing in one room, and most
 * tests move someone between the two and then page, change room or relaunch to see that nobody is
 * lost or doubled. The fixture opens the drawer before each test, and pressing its button again
 * closes it. Row gives the page on show and Standing gives those in the room, so together they
 * tell where someone is.
 */
#include <set>

#include "palette/Batch.h"
#include "palette/ISystemTab.h"
#include "palette/PaletteTest.h"

namespace lumo::palette {
namespace {

using namespace testing;  // NOLINT(google-build-using-namespace)
namespace StorageManager = shell::StorageManager;

class DrawerTest : public PaletteTest {
 protected:
  DrawerTest() : PaletteTest("DrawerRoom") {
    child.Wait(2);
    Press("DrawerButton");
  }

  // The height decides where the character ends up: -1 is in the room and -6 is over the open
  // drawer's row.
  void PullOut(const std::string& name, float x = 0) { child.Drag(name, InView(x, -1)); }
  void PutBack(const std::string& name, float x = 0) { child.Drag(name, InView(x, -6)); }

  // The sign gives the direction: -6 runs from x 3 to x -3 and turns to the next page, while a
  // positive value goes back. Another finger can be chosen so that a swipe can happen while the
  // first is carrying someone.
  void Swipe(float way, int finger = 0) {
    child.Down(finger, InView(-way / 2, -7.4F));
    child.Move(finger, InView(way / 2, -7.4F));
    child.Up(finger);
    child.Wait(1.5F);
  }

  /// Everyone on all pages of the tab.
  Names WholeTab() {
    while (room.Has("PreviousPage")) Press("PreviousPage");
    // Collecting starts on the first page, so the names come in the tab's order. The tab is left
    // on its last page.
    Names all = Row();
    while (room.Has("NextPage")) {
      Press("NextPage");
      std::ranges::copy(Row(), std::back_inserter(all));
    }
    return all;
  }
};

TEST_F(DrawerTest, OpensWithItsButtonAndClosesAtATapOnTheRoom) {
  EXPECT_THAT(Row(), ElementsAre("Maya", "Tom", "Rose", "Otto", "Kai"));
  EXPECT_GT(room.Position("Tom").y, InView(0, -7.68F).y);
  EXPECT_EQ(room.TimesHeard("palette"), 1);

  child.Tap(InView(0, 4));
  child.Wait(1.5F);
  // The same height marks both states: when open, a character's position is above it, and when
  // closed, even the top of the character is below it.
  EXPECT_LT(room.Get<core::IEntity>("Tom").Top(), InView(0, -7.68F).y);
  EXPECT_NEAR(room.Hub().cameraPosition.y, 0, 0.01F);
}

TEST_F(DrawerTest, TabsPutTheChosenIslandFirstAndKeepTheAgeGroup) {
  Press("KidsTab");
  EXPECT_THAT(Row(), ElementsAre("Mia", "Finn", "Bo", "Puppy", "Kitten"));
  Press("IslandTab");
  EXPECT_THAT(Row(), ElementsAre("Pip", "Mia", "Finn", "Bo", "Puppy"));
  Press("FavouritesTab");
  EXPECT_THAT(Row(), ElementsAre("SLOT_0", "SLOT_1", "SLOT_2"));
  Press("KidsTab");
  EXPECT_EQ(Row().front(), "Mia");
  Press("AdultsTab");
  // The presses build on each other. Favourites was the last island chosen, so its three lead the
  // adults and the others follow.
  EXPECT_THAT(Row(), ElementsAre("SLOT_0", "SLOT_1", "SLOT_2", "Maya", "Tom"));
  Press("IslandTab");
  EXPECT_EQ(Row().front(), "Maya");
}

TEST_F(DrawerTest, AHiddenRoomsLocalsComeFirstThereAndAreInNoOtherRoomsDrawer) {
  const Names locals{"Momo", "Gus", "Ugo", "Ama"};
  struct Case {
    const char* room;
    const char* adult;
    const char* kid;
    const char* islandsFirst;  // once the island's own tab is shown again
  };
  for (const Case& hidden :
       {Case{"MonsterHouse_Inside", "Momo", "Gus", "Maya"}, Case{"MonsterHouse_Yard", "Momo", "Gus", "Maya"},
        Case{"StoneAge_Village", "Ugo", "Ama", "Kai"}}) {
    game.Open(hidden.room);
    Press("DrawerButton");
    EXPECT_EQ(Row().front(), hidden.adult) << hidden.room;
    // The second place belongs to the first character of the chosen island, just behind the room's
    // own local.
    EXPECT_EQ(Row().at(1), hidden.islandsFirst) << hidden.room;
    Press("KidsTab");
    EXPECT_EQ(Row().front(), hidden.kid) << hidden.room;
    Press("IslandTab");
    EXPECT_THAT(WholeTab(), Not(Contains(hidden.kid))) << hidden.room << ": another island's tab";
  }
  for (const char* room : {"DrawerRoom", "Apartment_Bedroom", "Beach_Shore"}) {
    game.Open(room);
    Press("DrawerButton");
    for (const char* tab : {"AdultsTab", "KidsTab"}) {
      Press(tab);
      const Names all = WholeTab();
      // Every page of both tabs is searched, as a local could otherwise hide on a later page.
      for (const std::string& local : locals) EXPECT_THAT(all, Not(Contains(local))) << room << " " << tab;
    }
  }
}

TEST_F(DrawerTest, TheWholeCastCanBeReached) {
  for (const char* tab : {"AdultsTab", "KidsTab"}) {
    Press(tab);
    EXPECT_EQ(WholeTab().size(), Drawer().currentTab.characters.size()) << tab;
  }
}

TEST_F(DrawerTest, OnlyALongSwipeTurnsThePageAndOnlyThatPageIsAlive) {
  // Neither swipe may turn the page: 4.5 is too short, and the long one goes back from the first
  // page, where there is nothing before it.
  Swipe(-4.5F);
  Swipe(6);
  EXPECT_EQ(Row().front(), "Maya");
  EXPECT_FALSE(room.Has("PreviousPage"));

  Swipe(-6);
  EXPECT_EQ(Row().front(), "Victor");
  // Five is one page, so the characters of the page before must be gone and not merely hidden.
  EXPECT_THAT(FindAllOfType<characters::CharacterBehaviour>(Search::All), SizeIs(5));
  Press("PreviousPage");
  EXPECT_EQ(Row().front(), "Maya");
}

TEST_F(DrawerTest, WhoIsPulledOutStaysInThatRoomUntilPulledIntoAnother) {
  PullOut("Tom", 3);
  const Vec2 place = room.Position("Tom");
  child.Relaunch();
  EXPECT_THAT(room.Position("Tom"), IsNear(place));
  EXPECT_THAT(Row(), Not(Contains("Tom")));

  game.Open("SmallPeopleRoom");
  Press("DrawerButton");
  PullOut("Tom");
  EXPECT_FLOAT_EQ(room.Find("Tom").LocalScale().y, 0.7F);
  game.Open("DrawerRoom");
  // Pulling him out in the other room takes him away from this one; the saved tabs now list him
  // only where he was pulled out last.
  EXPECT_THAT(Standing(), IsEmpty());
  EXPECT_TRUE(StorageManager::ReadJson("SystemTabs.json")["SmallPeopleRoom"]["characters"].Has("characters/Tom"));
}

TEST_F(DrawerTest, TakesACharacterBackWhereItIsDroppedButOnlyWhileOpen) {
  PullOut("Maya");
  // This press closes the drawer, so a drop low on the screen leaves her standing in the room. The
  // next press opens it, and the same character is taken in.
  Press("DrawerButton");
  child.Drag("Maya", InView(0, -7.5F));
  EXPECT_THAT(Standing(), ElementsAre("Maya"));

  Press("DrawerButton");
  PutBack("Maya", 0);
  // Dropped in the middle, she lands between the two on the left and the two on the right instead
  // of at her old place at the front.
  EXPECT_THAT(Row(), ElementsAre("Tom", "Rose", "Maya", "Otto", "Kai"));
  child.LeaveAndReturn();
  EXPECT_THAT(Standing(), IsEmpty());
}

TEST_F(DrawerTest, WhatSomeoneWearsSurvivesPagingAndARelaunch) {
  PullOut("Tom");
  child.Drag(room.Spawn("characters/PartyHat", InView(6, -2)), Vec2(room.Find("Tom").FindDeep("Head")->Position()));
  ASSERT_TRUE(room.IsIn("PartyHat", "Tom"));
  PutBack("Tom");
  // Turning the page removes the wearer, and the hat has to go with him instead of staying in the
  // room. It must then come back from what was saved.
  Swipe(-6);
  EXPECT_FALSE(room.Has("PartyHat"));
  child.Relaunch();
  EXPECT_TRUE(room.IsIn("PartyHat", "Tom"));
}

TEST_F(DrawerTest, PagingAndChangingTabsWhileCarryingLosesAndDoublesNobody) {
  child.PickUp("Rose", 1);
  child.CarryTo(InView(0, 0), 1);
  // Finger 1 keeps hold of Rose while finger 2 swipes and further taps change tab and page. She
  // comes from a page that is no longer shown, so the drop must still find her one place.
  Swipe(-6, 2);
  child.Tap("KidsTab");
  child.Tap("AdultsTab");
  child.Tap("NextPage");
  child.CarryTo(InView(0, -6), 1);
  child.LetGo(1);
  EXPECT_THAT(Standing(), IsEmpty());
  EXPECT_THAT(WholeTab(), Contains("Rose").Times(1));
}

TEST_F(DrawerTest, WildPlayLeavesEveryoneInExactlyOnePlace) {
  Romp(1200, [&] {
    const auto alive = FindAllOfType<characters::PaletteObject>(Search::All);
    std::set<std::string> seen;
    for (const auto& character : alive) {
      if (character.As<PalettePlaceHolder>()) continue;
      const std::string& guid = character->PreferredGuid();
      const bool isInRow = character->GetNode().IsWithin(Drawer().GetNode());
      EXPECT_TRUE(seen.insert(guid).second) << guid;
      // Comparing two truth values for inequality demands that exactly one holds: a character is
      // in the row or in the room's records, never both and never neither.
      EXPECT_NE(Drawer().IsObjectInCurrentScene(guid), isInRow) << guid;
      EXPECT_NE(room.Hub().gameplay.Tab->characters.Has(guid), isInRow) << guid;
    }
  });
  const Names standing = Standing();
  // Without anyone standing, the comparison after the relaunch would prove nothing.
  EXPECT_THAT(standing, Not(IsEmpty()));
  child.Relaunch();
  EXPECT_THAT(Standing(), UnorderedElementsAreArray(standing));
}

TEST_F(DrawerTest, QuittingWithSomeoneInTheAirLeavesThemOnTheFloor) {
  child.PickUp("Otto");
  child.CarryTo(InView(0, 1));
  // The finger never lets go, so the character has to be saved while held, and must stand on the
  // floor afterwards instead of at the height where it was carried.
  child.Relaunch();
  child.Wait(1);
  EXPECT_THAT(Standing(), ElementsAre("Otto"));
  EXPECT_LT(room.Position("Otto").y, -3);
}

TEST_F(DrawerTest, ATabWithoutABatchMakesOne) {
  Press("FavouritesTab");
  // Taking out all three leaves the tab without a batch, so the drop below has to create one
  // before it can hold anybody.
  for (const float x : {-6, 0, 6}) child.Drag(*Drawer().content->charFromCurntBatch(""), InView(x, -1));
  Press("FavouritesTab");
  EXPECT_THAT(Row(), IsEmpty());
  child.Drag(*room.Hub().gameplay.paletteObjects[1], InView(0, -6));
  EXPECT_THAT(Row(), ElementsAre("SLOT_1"));
}

TEST_F(DrawerTest, ARiderStaysInTheRoomWhenItsMountGoesIntoTheDrawer) {
  PullOut("Tom", -6);
  Drawer().SetCurrentTab({{"characters/Pony"}});
  child.Wait(1);
  PullOut("Pony", 3);
  room.Get<core::IObject>("Tom").SetParent(room.Get<core::IEntity>("Pony"));
  // Calls the drop handler directly with Tom still on the pony. Changing the tab then clears the
  // pony away, and Tom must be left in the room with no holder.
  EXPECT_TRUE(Drawer().content->OnCharacterDropped(room.Get<characters::PaletteObject>("Pony")));
  Press("KidsTab");
  EXPECT_THAT(Standing(), ElementsAre("Tom"));
  EXPECT_EQ(room.HolderOf("Tom"), "");
}

TEST_F(DrawerTest, APlaceholderOfSomeoneInTheRoomOrOfNobodyDoesNotStopTheLoad) {
  PullOut("Tom");
  Drawer().SetCurrentTab({{"characters/Gone", "characters/Mia", "characters/Finn"}});
  // Mia is made present before the load gets time to run, and the first name in the tab belongs to
  // nobody. Both have to be passed over for Finn, the last, to appear.
  Drawer().Adopt(*Drawer().database.GetCharacterByGuid("characters/Mia"));
  child.Wait(1);
  EXPECT_THAT(Row(), ElementsAre("Finn"));
  EXPECT_EQ(room.Count("PalettePlaceHolder"), 2);  // Finn's is still puffing
}

TEST_F(DrawerTest, DamagedFilesCostOnlyWhatIsDamaged) {
  // The files are written after the restart and before the room opens, so they are what the room
  // loads from.
  game.Restart();
  StorageManager::Write("CharacterPalette.json", "[1,");
  // This file is readable as a whole, and only single entries are wrong: a number where a tab or a
  // record belongs, and a character that does not exist. Tom's entry has to work regardless.
  StorageManager::Write("SystemTabs.json", R"({"Other": 3, "DrawerRoom": {"characters":
      {"characters/Tom": {"pos": [9, -5, 9]}, "characters/Rose": 7, "characters/Gone": {}}}})");
  game.Open("DrawerRoom");
  EXPECT_THAT(Standing(), ElementsAre("Tom"));
  EXPECT_TRUE(StorageManager::IsFileExist("CharacterPalette.json.damaged"));

  child.LeaveAndReturn();
  // The record of the unknown character is kept when the tabs are saved again, not dropped because
  // nobody could be made from it.
  EXPECT_TRUE(StorageManager::ReadJson("SystemTabs.json")["DrawerRoom"]["characters"].Has("characters/Gone"));
  EXPECT_EQ(StorageManager::ReadNow("FavouritesTab.json"),
            R"(["CharacterBehaviour/SLOT_0","CharacterBehaviour/SLOT_1","CharacterBehaviour/SLOT_2"])");
}

TEST_F(DrawerTest, APageHoldsWhatTheWindowAndTheMemoryAllow) {
  // The first two cases differ only in width, giving 4 and 7; the last keeps the greater width but
  // has less memory, which brings it back to 4.
  for (const auto& [width, megabytes, expected] : {std::tuple{960, 4096, 4}, {2000, 4096, 7}, {2000, 2000, 4}}) {
    game.environment.screenSize = Vec2(width, 720);
    game.environment.memoryMegabytes = megabytes;
    child.Relaunch();
    EXPECT_THAT(Row(), SizeIs(expected));
  }
}

TEST_F(DrawerTest, ShortRowsLoadInOrderAndLongOnesEndWithTheLast) {
  EXPECT_THAT(GetRandomOrder(0), IsEmpty());
  EXPECT_THAT(GetRandomOrder(2), ElementsAre(0, 1));
  // The five numbers may come in any order, each once, except that 4 has to be last.
  EXPECT_THAT(GetRandomOrder(5), AllOf(UnorderedElementsAre(0, 1, 2, 3, 4), ElementsAre(_, _, _, _, 4)));
}

}  // namespace
}  // namespace lumo::palette
