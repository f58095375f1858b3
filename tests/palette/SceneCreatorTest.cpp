/*
 * Furnishes a room by touch and checks what stays, moves, or vanishes. Most tests follow one path:
 * Browse() opens a category, Reach() scrolls to a preview, Place() drags it into the room, and
 * Seat() switches to play mode and brings somebody out. Things(), Standing() and SkinOf() then
 * tell what the room holds, often again after a relaunch, which shows what was saved. Catalogue
 * runs the same path over the entries of a dozen categories. The mode switch is a toggle, so the
 * order of presses decides which mode a later drag meets.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "palette/PaletteTest.h"
#include "palette/scenecreator/CreatorContent.h"
#include "palette/scenecreator/IOPaper.h"
#include "palette/scenecreator/PaletteWrapper.h"
#include "palette/scenecreator/SceneCreatorPalette.h"
#include "play/Monkey.h"

namespace lumo::palette {
namespace {

using core::IObject;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Storage = shell::StorageManager;

struct SceneCreator : PaletteTest {
  SceneCreator() : PaletteTest("SceneCreator") {}

  SceneCreatorPalette& Decor() { return *room.Hub().creator.palette.As<SceneCreatorPalette>(); }
  bool IsOpen() { return Decor().IsShowing == core::Drawer::State::Visible; }

  void Browse(const std::string& category) {
    // The button is pressed only when the drawer is not showing, so Browse() can be called
    // repeatedly without regard to its state.
    if (!IsOpen()) Press("DecorButton");
    Press(category);
  }

  /// Scrolls the strip until that thing's preview is in the middle.
  Node& Reach(const std::string& name) {
    Node& preview = room.Find(name + "Preview");
    // Swipes at most 10 units at a time and stops once the preview is within 3 of the middle. If
    // the strip follows the finger, a preview 14 to the right takes a swipe of -10 and then one of
    // -4. After 30 swipes the preview is returned wherever it stands.
    for (int swipe = 0; swipe < 30; ++swipe) {
      const float way = std::clamp(room.Hub().cameraPosition.x - preview.Position().x, -10.0F, 10.0F);
      if (std::abs(way) < 3) break;
      child.Down(0, InView(0, -6));
      // Nearly the whole way is covered first, so the last move before lifting is tiny: 0.01 for a
      // swipe of 10.
      child.Move(0, InView(way * 0.999F, -6));
      child.Move(0, InView(way, -6));
      child.LetGo();
    }
    return preview;
  }

  void Place(const std::string& category, const std::string& name, const play::At& where) {
    Browse(category);
    child.Drag(Reach(name), where);
  }

  /// Goes into play mode, brings somebody out onto the thing, and answers who it was.
  std::string Seat(const play::At& where) {
    Press("ModeSwitch");
    Press("DrawerButton");
    // The name has to be read before the drag, because the row no longer begins with this person
    // afterwards.
    const std::string name = Row().front();
    child.Drag(name, where);
    return name;
  }

  /// What lies directly in the room.
  std::vector<Ref<IObject>> Things() {
    // Looks at direct children only, so what is nested deeper is not counted. The result is a list
    // of its own, which lets callers bin or destroy its entries while looping over it.
    std::vector<Ref<IObject>> things;
    for (const Ref<Node>& node : room.Hub().GetNode().Children()) {
      if (const auto object = node->Get<IObject>(); object && !object->templateGuid.empty()) things.push_back(object);
    }
    return things;
  }

  std::string SkinOf(const std::string& panels) { return room.Get<SpriteRenderer>(panels).sprite.Name(); }
};

TEST_F(SceneCreator, SidewaysOnlyScrollsAndTheRowStopsAtItsEnd) {
  Browse("WALLPAPERS");
  const Ref<Node> first = room.Find("PlainWallpaperPreview");
  // Each swipe goes 22.4 sideways and 1.8 up, so it must count as scrolling and pull nothing out.
  // Four of them push the row to its end, where the first preview's left edge rests 1 unit right
  // of the middle.
  for (int swipe = 0; swipe < 4; ++swipe) {
    child.Down(0, InView(-10.4F, -6));
    child.Move(0, InView(12, -4.2F));
    child.LetGo();
  }
  EXPECT_THAT(Things(), IsEmpty());
  EXPECT_NEAR(first->Get<IObject>()->Left() - 1, room.Hub().cameraPosition.x, 0.05F);

  Press("WALLPAPERS");
  // The Ref would be empty had the preview been destroyed and built anew.
  EXPECT_TRUE(first) << "the same category is not loaded again";
}

TEST_F(SceneCreator, OnlyTheLatestCategoryLoadsAndUnknownEntriesAreSkipped) {
  Browse("TABLES");
  // This overtakes the loading of TABLES, and the wrappers set two steps later overtake EATABLES
  // in turn. Of those, the unknown entry is dropped and the unknown category changes nothing,
  // which leaves the sofa alone in the strip.
  Decor().ToggleCategory("EATABLES");
  game.Step(2);
  Decor().content->SetWrappers(
      SceneCreatorDB::GenerateWrappers({IEntityContainer("common/Gone"), IEntityContainer("common/Sofa")}));
  Decor().ToggleCategory("NO SUCH THING");
  child.Wait(1);
  ASSERT_EQ(room.Find("CreatorPalette/Strip").ChildCount(), 1);
  EXPECT_NEAR(room.Get<IObject>("SofaPreview").Height(), 3, 0.01F);
}

TEST_F(SceneCreator, EveryCategoryButtonCanBeTappedInANarrowWindow) {
  // Set before the relaunch so that the scene is laid out for the narrow size from the start.
  game.environment.screenSize = {1024, 768};
  child.Relaunch();
  Press("DecorButton");
  for (const Ref<Node>& button : room.Find("CreatorPalette/Buttons").Children()) {
    // This button shares the parent node but names no category, so the check on CurrentCategory()
    // cannot apply to it.
    if (button->Name() == "DecorButton") continue;
    EXPECT_TRUE(room.Hub().Camera->View().Contains(Vec2(button->Position()) - Vec2(0.7F, 0)));
    child.Tap(*button);
    EXPECT_EQ(Decor().sceneCreatorDB.CurrentCategory(), button->Name());
  }
}

TEST_F(SceneCreator, PapersAreLaidByATapOrFromAnywhereAndLeaveNothingBehind) {
  Place("WALLPAPERS", "SpaceWallpaper", Vec2(18, -5));
  Browse("FLOORPAPERS");
  child.Tap(Reach("LawnFloor"));
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(room.Has("LawnFloorPreview"));
  // The relaunch sits in the loop's step, so the first pass checks the papers as just laid and the
  // second checks them as loaded.
  for (int visit = 0; visit < 2; ++visit, child.Relaunch()) {
    EXPECT_EQ(SkinOf("WallPanels"), "Space");
    EXPECT_EQ(SkinOf("FloorPanels"), "Lawn");
    EXPECT_FALSE(room.Has("SpaceWallpaper") || room.Has("LawnFloor"));
  }
}

TEST_F(SceneCreator, AFileWithUnusableSkinsLeavesTheRoomBare) {
  game.Open("SceneCreator_Selection");
  // The wall entry names no paper and the floor entry names a sofa, which is no paper either. Both
  // must fall back to the skins of a bare room.
  Storage::Write("custom_rooms/1.json",
                 R"({"items": [], "SkinnedWall": {}, "SkinnedFloor": {"floorpaper": "common/Sofa"}})");
  game.Open("SceneCreator");
  EXPECT_EQ(SkinOf("WallPanels"), "Plain");
  EXPECT_EQ(SkinOf("FloorPanels"), "Boards");
}

TEST_F(SceneCreator, ALaidTableAndAnOccupiedSofaAndBedAreTheSameAfterARelaunch) {
  Place("TABLES", "DiningTable", Vec2(18, -3));
  Place("EATABLES", "Apple", "DiningTable");
  Place("CHAIRS", "Sofa", Vec2(10, -3));
  Place("BEDS", "CarBed", Vec2(26, -3));
  const std::string sitter = Seat("Sofa/Left");
  // The first sitter has left the row by now, so its front is a different person.
  const std::string sleeper = Row().front();
  child.Drag(sleeper, "CarBed/Mattress");
  child.Relaunch();
  EXPECT_EQ(room.HolderOf("Apple"), "DiningTable");
  EXPECT_EQ(room.HolderOf(sitter), "Sofa");
  EXPECT_EQ(room.HolderOf(sleeper), "CarBed");
}

TEST_F(SceneCreator, FurnitureWorksInPlayAndMovesOnlyInCreateMode) {
  Place("CUPBOARDS", "TealCupboard", Vec2(18, -3));
  const Vec2 place = room.Position("TealCupboard");
  Press("ModeSwitch");
  // A press on the door in play mode must be heard once, while a drag of the whole cupboard must
  // not move it. Back in create mode, even a drag that starts on a door moves the cupboard.
  Press("TealCupboard/LeftDoor");
  EXPECT_EQ(room.TimesHeard("wooddooropen"), 1);
  child.Drag("TealCupboard", Vec2(24, -3));
  EXPECT_THAT(room.Position("TealCupboard"), IsNear(place));

  Press("ModeSwitch");
  child.Drag("TealCupboard/RightDoor", Vec2(24, -3));
  EXPECT_NEAR(room.Position("TealCupboard").x, 24, 0.1F);
}

TEST_F(SceneCreator, FurnitureHeldThroughAChangeOfModeIsPutDown) {
  Browse("CHAIRS");
  child.PickUp(Reach("Sofa"), 1);
  // The sofa is still held at a height of 1 when the mode changes, so it must come down to the
  // floor and not hang where it was let go.
  child.CarryTo(Vec2(18, 1), 1);
  Press("ModeSwitch");
  child.LetGo(1);
  EXPECT_NEAR(room.Get<IObject>("Sofa").Bottom(), -4.6F, 0.05F);
}

TEST_F(SceneCreator, FurnitureCannotBePushedOutOfTheRoom) {
  Place("CHAIRS", "Sofa", Vec2(36, 0));
  child.Wait(1);
  EXPECT_LT(room.Get<IObject>("Sofa").Right(), room.Hub().Extent().max.x + 0.25F);
}

TEST_F(SceneCreator, TheBinTakesNothingWhileCoveredNorWhatOnlyLiesBehindIt) {
  Place("EATABLES", "Apple", Vec2(18, -5));
  child.Drag("Apple", "Bin");
  // The drop is refused because the drawer still covers the bin.
  ASSERT_TRUE(room.Has("Apple"));

  Press("ModeSwitch");
  // Laid down in play mode at the bin's place. The overlap asserted after the relaunch shows that
  // lying there is not enough: the apple goes only when it is carried to the bin and dropped.
  child.Drag("Apple", InView(-12.1F, -6.3F));
  child.Relaunch();
  ASSERT_TRUE(room.Get<IObject>("Apple").IsOverlapAABB(room.Get<core::IEntity>("Bin")));

  child.PickUp("Apple");
  EXPECT_GT(room.Get<SpriteRenderer>("Bin").color.a, 0);
  child.CarryTo("Bin");
  child.LetGo();
  EXPECT_FALSE(room.Has("Apple"));
  EXPECT_EQ(room.Get<SpriteRenderer>("Bin").color.a, 0);
}

TEST_F(SceneCreator, WhatIsHeldOverTheBinOnQuittingIsKept) {
  Place("CHAIRS", "Chair", Vec2(18, -3));
  Press("DecorButton");
  child.PickUp("Chair");
  child.CarryTo("Bin");
  // Relaunches with the finger still down, so the chair was over the bin but never dropped into
  // it.
  child.Relaunch();
  child.Wait(2);
  EXPECT_TRUE(room.Has("Chair"));
}

TEST_F(SceneCreator, WhoeverIsBinnedWithASeatIsBackInTheDrawerPetsIncluded) {
  Place("CHAIRS", "Armchair", Vec2(18, -3));
  const std::string sitter = Seat("Armchair");
  // The kitten is taken straight from the database and not pulled from the row, so the test itself
  // has to parent, place, activate, attach and adopt it before it can be dragged.
  const Ref<characters::PaletteObject> pet = Drawer().database.GetCharacterByGuid("characters/Kitten");
  pet->GetNode().SetParent(room.Hub().GetNode());
  pet->GetNode().SetPosition({10, -5, 5});
  pet->GetNode().SetActive(true);
  room.Hub().Attach(pet->GetNode());
  Drawer().Adopt(*pet);
  child.Drag(*pet, sitter + "/LeftHand");
  ASSERT_TRUE(room.IsIn("Kitten", "Armchair"));

  Press("ModeSwitch");
  child.Drag("Armchair", "Bin");
  EXPECT_THAT(Things(), IsEmpty());
  EXPECT_THAT(Standing(), IsEmpty());

  Press("ModeSwitch");
  Press("DrawerButton");
  // The row holds other people too, hence a superset and not an exact list.
  EXPECT_THAT(Row(), testing::IsSupersetOf({sitter, std::string("Kitten")}));
  child.Drag(sitter, Vec2(18, -3));
  child.Relaunch();
  // An exact match: the sitter is kept once, and the kitten from the binned seat does not turn up
  // in the room again.
  EXPECT_THAT(Standing(), ElementsAre(sitter));
}

TEST_F(SceneCreator, ASlotShowsItsRoomUntilItIsResetAndThenOpensEmpty) {
  const auto enter = [&](const std::string& slot) {
    child.Tap(slot + "/Open");
    game.WaitForScene();
  };
  // Looked up afresh at each call and returned as a copy, so the empty picture can still be
  // compared after the scene has been left.
  const auto picture = [&] { return room.Get<Image>("Room3/Open/Picture").sprite; };
  game.Open("SceneCreator_Selection");
  const Sprite empty = picture();
  EXPECT_FALSE(room.Has("Reset"));

  enter("Room3");
  Place("CHAIRS", "Sofa", Vec2(18, -3));
  Seat("Sofa/Left");
  child.Back();
  child.Back();
  child.Wait(2);
  game.WaitForScene();
  ASSERT_EQ(room.Name(), "SceneCreator_Selection");
  // Decodes the stored file itself, so this checks what was written and not only what the slot
  // shows.
  EXPECT_EQ(Texture::Decode(Storage::ReadBytesNow("custom_rooms/3.png").value()).Width(), 500);
  EXPECT_NE(picture().Guid(), empty.Guid());
  EXPECT_EQ(room.Count("Reset"), 1);

  Press("Room3/Reset");
  Press("Cancel");
  // Cancelling must leave the save in place; only the answer "Yes" clears the slot.
  EXPECT_TRUE(Storage::IsFileExist("custom_rooms/3.json"));
  Press("Room3/Reset");
  Press("Yes");
  EXPECT_FALSE(room.Has("Reset"));
  EXPECT_EQ(picture().Guid(), empty.Guid());
  enter("Room3");
  EXPECT_THAT(Things(), IsEmpty());
}

TEST_F(SceneCreator, AFurnishedRoomWithPeopleInItBearsRandomPlay) {
  Place("CUPBOARDS", "Fridge", Vec2(7, 0));
  Place("CUPBOARDS", "Wardrobe", Vec2(29, 0));
  Place("BEDS", "BunkBed", Vec2(23, 0));
  Place("TABLES", "DiningTable", Vec2(12, -3));
  Place("CROCKERY", "Glass", "DiningTable");
  Place("CHAIRS", "Armchair", Vec2(17, -3));
  Seat("Armchair");
  child.Drag(Row().front(), "BunkBed/Lower");
  std::string script;
  EXPECT_NO_THROW(play::PlayLikeAMonkey(game, "SceneCreator", 3, 3, script));
}

struct Catalogue : SceneCreator, testing::WithParamInterface<std::string> {
  // Returned by value, so the loop over the entries keeps its own list through the relaunches. The
  // parameter must be a category the data knows, since the result is dereferenced unchecked.
  SceneCreatorPaletteData::Entries Entries() {
    return *Decor().sceneCreatorDB.sceneCreatorPaletteData->EntriesOf(GetParam());
  }

  void TryPaper(const std::string& name, const std::string& skin) {
    child.Relaunch();
    EXPECT_THAT(Things(), IsEmpty());
    // The suffix picks the panels: "LawnFloor" is looked for on the floor, "SpaceWallpaper" on the
    // wall.
    EXPECT_EQ(SkinOf(name.ends_with("Floor") ? "FloorPanels" : "WallPanels"), skin);
  }

  // A failed ASSERT returns from this method only, so the calling loop goes on to the next entry.
  void TryThing(const std::string& guid) {
    ASSERT_EQ(Things().size(), 1U);
    Press("DecorButton");
    child.Drag(*Things()[0], Vec2(21, 0));
    child.Wait(8);  // a ball bounces this long
    // Taken once the thing has come to rest, because the place to be restored is where it settled
    // and not where it was dropped.
    const Vec2 place = Things()[0]->Position();
    ASSERT_NEAR(Things()[0]->Bounds().Center().x, 21, 0.2F) << "it cannot be moved";

    child.Relaunch();
    ASSERT_EQ(Things().size(), 1U);
    EXPECT_EQ(Things()[0]->templateGuid, guid);
    EXPECT_THAT(Things()[0]->Position(), IsNear(place));

    Press("ModeSwitch");
    const Ref<IObject> thing = Things()[0];
    for (const Ref<IObject>& part : room.Touchables()) {
      // A tap may destroy parts that come later in the list, so each Ref is tested before use.
      if (part && part->GetNode().IsWithin(thing->GetNode())) child.Tap(*part);
    }
    // Furniture can be dragged only in create mode, so the binning below needs this switch back.
    Press("ModeSwitch");
    // It may have given something out, or turned into something else.
    for (const Ref<IObject>& each : Things()) child.Drag(*each, "Bin");
    ASSERT_THAT(Things(), IsEmpty()) << "it cannot be thrown away";
  }
};

TEST_P(Catalogue, HasThingsThatCanEachBePlacedMovedKeptPlayedWithAndBinned) {
  EXPECT_GE(Entries().size(), 6U);
  for (const IEntityContainer& entry : Entries()) {
    SCOPED_TRACE(entry.Guid());
    const std::string name = entry->Name();
    Place(GetParam(), name, Vec2(15, -2));
    // A paper becomes the skin of the room and leaves no object behind, so it needs other checks
    // than a thing.
    if (const auto paper = entry->As<IOPaper>()) {
      TryPaper(name, paper->GetSprite().Name());
    } else {
      TryThing(entry.Guid());
    }
    // Clears what a failed entry left, or the next one would not find itself alone in the room.
    for (const Ref<IObject>& leftOver : Things()) leftOver->GetNode().Destroy();
  }
}

// The last argument names each test after its category. GoogleTest accepts only letters, digits
// and underscores there, so a category with a space in its name would not do.
INSTANTIATE_TEST_SUITE_P(SceneCreator, Catalogue,
                         testing::Values("WALLPAPERS", "FLOORPAPERS", "TABLES", "CHAIRS", "BEDS", "CROCKERY",
                                         "EATABLES", "TOYS", "WALLDECOR", "FLOORDECOR", "CLOTHS", "CUPBOARDS"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace lumo::palette
