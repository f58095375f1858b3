/*
 * Tests the room where three saved characters are dressed, swapped and reset. Each character
 * belongs to a slot and may be in the chamber, in the studio or in the drawer's row; the central
 * rule is that each slot exists exactly once, whatever is tapped or dragged. Looks are compared as
 * text built from pictures and tints, first on the live model and then, after a restart, on the
 * character found in another room's drawer, which shows what was really saved.
 */
#include <numeric>
#include <set>

#include "characters/wear/BodyWear.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "palette/PaletteTest.h"
#include "palette/charactercreator/CharacterCreator.h"
#include "palette/charactercreator/CharacterCreatorInteractiveSystem.h"
#include "shell/storage/StorageManager.h"

namespace lumo::palette {
namespace {

using namespace testing;  // NOLINT(google-build-using-namespace)

class CharacterCreatorTest : public PaletteTest {
 protected:
  CharacterCreatorTest() : PaletteTest("CharacterCreator") { child.Wait(2); }

  CharacterCreator& Creator() { return room.Get<CharacterCreator>("Chamber"); }
  // Follows whoever is in the chamber now, so two calls around a swap give different characters.
  // The chamber must not be empty.
  characters::CharacterBehaviour& Model() { return *Creator().character; }
  bool ShowsChamber() { return room.Get<CharacterCreatorInteractiveSystem>("CharacterCreator").IsCreatorMode; }

  /// The pictures that the character is made of, with their colours, but for those that come and go with its mood.
  static std::string LookOf(const characters::PaletteObject& character) {
    // A multiset sorts the parts, so their order in the tree does not matter, and it keeps
    // duplicates, so two equal parts still count as two.
    std::multiset<std::string> parts;
    for (const Ref<SpriteRenderer>& part : character.GetNode().GetAllInChildren<SpriteRenderer>(Search::All)) {
      const bool isMood = part->Name().starts_with("Mood") || part->Name().starts_with("Emote");
      // Parts without a picture and parts below a BodyWear are left out as well, so a change in
      // those alone does not alter the look.
      if (isMood || !part->sprite || part->GetNode().GetInParents<characters::BodyWear>()) continue;
      const Pixel tint = ToPixel(part->color);
      parts.insert(fmt::format("{} {},{},{}\n", part->sprite.Guid(), tint.r, tint.g, tint.b));
    }
    return std::accumulate(parts.begin(), parts.end(), std::string());
  }

  // The category goes first because it decides which items are shown. The index is the item's
  // place in that list; under HeadWear, 0 is the button that takes the piece off.
  void Choose(const std::string& category, int index) {
    child.Tap("Categories/" + category);
    child.Tap(*room.Find("Items").Child(index));
  }

  /// As it is found under favourites in a room, after a relaunch.
  std::string LookInARoom(const std::string& slot) {
    // Restarting drops the running characters, so the look has to come from storage. Callers copy
    // the slot's name beforehand, as they cannot ask the old model afterwards.
    game.Restart();
    game.Open("DrawerRoom");
    Press("DrawerButton");
    Press("FavouritesTab");
    return LookOf(*Drawer().database.FetchCharacterFromCache(slot));
  }

  // The row and those standing must add up to the three slots, and just three characters may be
  // alive. The first check finds a lost or doubled slot, the second a stray copy that is in
  // neither list.
  void ExpectEachSlotOnce() {
    Names all = Row();
    std::ranges::copy(Standing(), std::back_inserter(all));
    EXPECT_THAT(all, UnorderedElementsAre("SLOT_0", "SLOT_1", "SLOT_2"));
    EXPECT_THAT(FindAllOfType<characters::CharacterBehaviour>(Search::All), SizeIs(3));
  }
};

TEST_F(CharacterCreatorTest, StartsWithOneOfTheThreeInTheChamberAndTheDrawerClosed) {
  EXPECT_TRUE(ShowsChamber());
  EXPECT_THAT(Model().Position(), IsNear(room.Position("Stage") + Vec2(0, -3.6F)));
  EXPECT_EQ(Drawer().IsShowing, core::Drawer::State::Hidden);
  EXPECT_FALSE(room.Has("KidsTab"));
  ExpectEachSlotOnce();
}

TEST_F(CharacterCreatorTest, EveryCategoryChangesTheLookAndTheLookIsKept) {
  const auto categories = room.Find("Categories").Children();
  // Stops here if the categories are missing, as the loop below would otherwise pass without
  // trying anything.
  ASSERT_THAT(categories, SizeIs(14));
  for (const Ref<Node>& category : categories) {
    const std::string before = LookOf(Model());
    Choose(category->Name(), 3);
    EXPECT_NE(LookOf(Model()), before) << category->Name();
  }
  const std::string look = LookOf(Model());
  const std::string slot = Model().PreferredGuid();
  EXPECT_EQ(LookInARoom(slot), look);
}

TEST_F(CharacterCreatorTest, EveryItemCanBePutOnAndLeavesNothingLyingAbout) {
  const size_t objects = room.Hub().GetNode().ChildCount();
  for (const Ref<Node>& category : room.Find("Categories").Children()) {
    child.Tap(*category);
    for (const Ref<Node>& item : room.Find("Items").Children()) {
      // Clicks the button directly instead of tapping a point on the screen, so the item's
      // position does not matter.
      item->Get<Button>()->Click();
      game.Step(2);
    }
  }
  child.Wait(2);
  // The same number of objects as before means that no replaced piece was left in the room.
  EXPECT_EQ(room.Hub().GetNode().ChildCount(), objects);
}

TEST_F(CharacterCreatorTest, TheNothingButtonTakesThePieceOff) {
  Choose("HeadWear", 1);
  EXPECT_TRUE(Model().GetNode().FindDeep("Cap"));
  Choose("HeadWear", 0);
  EXPECT_FALSE(Model().GetNode().FindDeep("Cap"));
}

TEST_F(CharacterCreatorTest, TheNewPackComesFirstThenTheOtherPacksThenTheRest) {
  Names shirts;
  for (const Ref<Node>& item : room.Find("Items").Children()) shirts.push_back(item->Name());
  EXPECT_EQ(shirts.front(), "HeroTop");
  // The iterators point into one list, so the smaller one is the shirt that comes earlier.
  EXPECT_LT(std::ranges::find(shirts, "DoctorTop"), std::ranges::find(shirts, "StarTop"));
}

TEST_F(CharacterCreatorTest, ASwapByTapOrDragSavesTheOneWhoLeavesAndRefusesAThirdMidHop) {
  Choose("Skin", 7);
  const std::string look = LookOf(Model());
  const std::string slot = Model().PreferredGuid();
  Press("DrawerButton");
  const auto waiting = Drawer().content->CharactersOnScreen();

  // One finger holds the third character over the chamber while another tap starts a swap. Letting
  // go during that hop must change nothing; the same drag is accepted once the hop is over.
  child.PickUp(*waiting[1], 1);
  child.CarryTo(InView(6, 1), 1);
  child.Tap(*waiting[0]);
  child.LetGo(1);
  EXPECT_EQ(waiting[0], &Model());
  ExpectEachSlotOnce();

  child.Drag(*waiting[1], InView(6, 1));
  EXPECT_EQ(waiting[1], &Model());
  ExpectEachSlotOnce();
  EXPECT_EQ(LookInARoom(slot), look);
}

TEST_F(CharacterCreatorTest, ResetGivesOneFreshCharacterInTheSameSlot) {
  const std::string fresh = LookOf(Model());
  const std::string slot = Model().PreferredGuid();
  Choose("Beard", 2);
  child.Tap("ResetButton");
  // This second press comes while the first reset is under way and must be ignored, which is why
  // only one poof is heard.
  Press("ResetButton");
  EXPECT_EQ(room.TimesHeard("poof"), 1);
  EXPECT_EQ(Model().PreferredGuid(), slot);
  ExpectEachSlotOnce();
  EXPECT_EQ(LookInARoom(slot), fresh);
}

TEST_F(CharacterCreatorTest, ResetLeavesNoFileOfTheOldSlotBehind) {
  Choose("Shirt", 3);
  // Saving first puts the clothes' file on disk, so its absence after the reset means that it was
  // deleted. The names are copied now because the reset replaces what they are read from.
  Creator().SaveData();
  const std::string character = Model().customizedGuid;
  const std::string clothes = Model().wearablesData->bodyWearHandler.Clothes()->PrefferedGuid();
  ASSERT_TRUE(shell::StorageManager::IsFileExist(clothes));
  child.Tap("ResetButton");
  Press("ResetButton");
  EXPECT_FALSE(shell::StorageManager::IsFileExist(clothes));
  EXPECT_EQ(Model().customizedGuid, character);
  EXPECT_TRUE(shell::StorageManager::IsFileExist(character));
}

TEST_F(CharacterCreatorTest, TheBoothLeadsToTheStudioAndBack) {
  const Ref<characters::CharacterBehaviour> model = Model();
  child.Tap("StudioButton");
  // A second tap and a reset during the walk must neither start another trip nor replace the
  // character.
  child.Tap("StudioButton");
  child.Tap("ResetButton");
  child.Wait(6);
  EXPECT_FALSE(ShowsChamber());
  EXPECT_EQ(model->parent->Name(), "Pad");
  ExpectEachSlotOnce();

  child.Drag(*model, Vec2(-6, -6));
  child.Drag(*model, "Pad");
  child.Wait(6);
  EXPECT_TRUE(ShowsChamber());
  EXPECT_EQ(model, &Model());
  ExpectEachSlotOnce();
}

TEST_F(CharacterCreatorTest, AnEmptyBoothFillsTheChamberEvenWhenAllThreeStoodInTheStudio) {
  const Ref<characters::CharacterBehaviour> model = Model();
  child.Tap("StudioButton");
  child.Wait(6);
  child.Drag(*model, Vec2(-6, -5));
  Press("DrawerButton");
  // Asks the drawer anew each time, since the one pulled out before has left its batch. Afterwards
  // nobody is left to fill the chamber from the drawer.
  for (const float x : {-9, 6}) child.Drag(*Drawer().content->charFromCurntBatch(""), Vec2(x, -5));
  ASSERT_THAT(Standing(), SizeIs(3));

  child.Tap("Booth");
  child.Wait(6);
  EXPECT_TRUE(ShowsChamber());
  EXPECT_TRUE(Creator().character);
  ExpectEachSlotOnce();
}

TEST_F(CharacterCreatorTest, WildPlayKeepsEachOfTheThreeOnce) {
  // The green button leaves the room, which would end the random play early, so it is hidden.
  room.Find("GreenButton").SetActive(false);
  Romp(1200, [&] { ExpectEachSlotOnce(); });
}

TEST_F(CharacterCreatorTest, BackWaitsForTheHopAndTheGreenButtonSavesAndLeaves) {
  Press("DrawerButton");
  // This tap starts a hop, and both ways out are tried while it runs. The room must still be the
  // same 3 seconds later.
  child.Tap(*Drawer().content->charFromCurntBatch(""));
  child.Back();
  child.Tap("GreenButton");
  child.Wait(3);
  ASSERT_EQ(room.Name(), "CharacterCreator");

  Choose("Hair", 4);
  const std::string look = LookOf(Model());
  const std::string slot = Model().PreferredGuid();
  child.Tap("GreenButton");
  game.WaitUntil([&] { return room.Name() != "CharacterCreator"; }, "the island to be left");
  game.Restart(false);
  EXPECT_EQ(LookInARoom(slot), look);
}

}  // namespace
}  // namespace lumo::palette
