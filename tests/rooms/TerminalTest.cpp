/*
 * Tests the airport terminal: the toy camera and its photos, the gift boxes, the fruit bowl, the
 * suitcases and the belt. Most steps go through the child's finger, but some call an object's
 * method directly to reach a moment or a damaged state that play would seldom hit. The camera
 * tests open the camera first, since its shutter is there only while it is open. Many tests then
 * leave and return, or read the save or the stored files, to check what is kept.
 */
#include "core/systems/InteractiveSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "objects/library/food/IOEatableItem.h"
#include "objects/library/gifts/GiftBox.h"
#include "objects/library/gifts/NewGift.h"
#include "objects/library/photos/IOCamera.h"
#include "objects/library/photos/IOPhoto.h"
#include "objects/library/spawners/IOInstantiate.h"
#include "objects/library/stacks/IOStack.h"
#include "shell/storage/StorageManager.h"
#include "support/GameTest.h"

namespace lumo::library {
namespace {

namespace Storage = shell::StorageManager;

constexpr char kFirstPhoto[] = "Airport_Terminal9SavedScreen.png";

struct Terminal : GameTest {
  Terminal() : GameTest("Airport_Terminal") {}

  // Looked up at each call, so it is also right after the room has been left and loaded again.
  IOCamera& ToyCamera() { return room.Get<IOCamera>("PhotoCamera"); }

  void OpenCamera() {
    child.Tap("PhotoCamera");
    child.Wait(0.5F);
  }
  void TakePhoto() {
    child.Tap("Shutter");
    // Gives the photo time to arrive. Until then the shutter does not answer, so a loop of presses
    // without this wait would take fewer photos.
    child.Wait(2);
  }
  void CloseCamera() {
    // The place is reckoned from the camera, so the tap lands to its upper left wherever it has
    // been dragged.
    child.Tap(room.Position("PhotoCamera") + Vec2(-3.8F, 2));
    child.Wait(2);
  }

  int Toys() {
    int toys = 0;
    // Counts the toys by kind without asking which one a gift held, so the tests can compare
    // totals.
    for (const char* name : {"ToyRobot", "ToyRocket", "ToyDinosaur", "ToyCar", "ToyDrum"}) toys += room.Count(name);
    return toys;
  }
};

TEST_F(Terminal, APhotoShowsWhatWasFramedAndIsThereNextTime) {
  OpenCamera();
  child.Drag("PhotoCamera", {25, 2});
  TakePhoto();
  const Texture picture = Texture::Decode(Storage::ReadBytesNow(kFirstPhoto).value());
  const Color black{0, 0, 0, 1};
  // The black border ends between x 5 and x 6: one pixel further in, the sky must already show.
  EXPECT_EQ(picture.GetPixel(5, 200), black);
  EXPECT_EQ(picture.GetPixel(picture.Width() - 5, 200), black);
  EXPECT_GT(picture.GetPixel(6, 200).b, 0.9F) << "the sky";

  child.LeaveAndReturn();
  EXPECT_EQ(ToyCamera().photoCount, 9);
  EXPECT_FALSE(room.Has("Shutter"));
  EXPECT_THAT(room.Get<IOPhoto>("Photo").photo->sprite.Size(), IsNear(Vec2(2.2F, 1.6F)));
}

TEST_F(Terminal, ASecondTapShutsTheCameraAndAThirdArmsItAgain) {
  OpenCamera();
  CloseCamera();
  EXPECT_FALSE(room.Has("Shutter"));
  EXPECT_GT(ToyCamera().Position().z, 0) << "it was left in mid-air";
  OpenCamera();
  child.Tap("Shutter");
  // This presses the shutter a second time, right after the first, and only one photo may come of
  // the two.
  TakePhoto();
  EXPECT_EQ(room.Count("Photo"), 1) << "the shutter works once while a photo is on its way";
}

TEST_F(Terminal, TheFilmEndsAfterTenPhotosAndABinnedPhotoGivesOneBack) {
  OpenCamera();
  // The game also saves when the window loses focus, and must go on counting afterwards.
  room.Hub().ExportJSON();
  // Eleven presses give ten photos, so the last finds the film used up.
  for (int press = 0; press < 11; ++press) TakePhoto();
  ASSERT_EQ(room.Count("Photo"), 10);

  // The photo whose file has the first name is put in the bin directly, which must delete the file
  // and free one shot.
  for (const Ref<Node>& photo : room.FindAll("Photo")) {
    if (photo->Get<IOPhoto>()->photoUrl == kFirstPhoto)
      photo->Get<IOPhoto>()->SettleOn(room.Get<core::IEntity>("Dustbin"));
  }
  EXPECT_FALSE(Storage::IsFileExist(kFirstPhoto));
  TakePhoto();
  std::set<std::string> files;
  for (const Ref<Node>& photo : room.FindAll("Photo")) files.insert(photo->Get<IOPhoto>()->photoUrl);
  // Nine photos are left and one is new. Ten different names mean that the new one did not take
  // the name of a photo still in the room.
  EXPECT_EQ(files.size(), 10U) << "a photo was written over another";
}

TEST_F(Terminal, APhotoWhoseFileIsDamagedOrHugeComesBackBlank) {
  OpenCamera();
  TakePhoto();
  // The second picture is a proper PNG, but 2000 pixels wide, so it is refused for its size and
  // not because it cannot be read.
  for (const std::string& bytes : {std::string("not a picture"), Texture(2000, 8).ToPng()}) {
    Storage::Write(kFirstPhoto, bytes);
    child.LeaveAndReturn();
    EXPECT_FALSE(room.Get<IOPhoto>("Photo").photo->sprite);
  }
}

TEST_F(Terminal, TheOpenViewfinderIsKeptInSight) {
  OpenCamera();
  // Each pair gives where the camera is let go and where it must end up. Off to the left at x 1 it
  // comes back to 4.5, above at y 7 it comes down to 4.68, and the last is in sight already and
  // does not move.
  const std::pair<Vec2, Vec2> cases[] = {
      {{1, 7}, {4.5F, 4.68F}}, {{127, -7}, {123.5F, -4.68F}}, {{30, 6}, {30, 4.68F}}, {{30, 1}, {30, 1}}};
  for (const auto& [letGo, kept] : cases) {
    ToyCamera().SetPosition(Vec3(letGo, -47));
    ToyCamera().OnReleased();
    EXPECT_THAT(ToyCamera().Position(), IsNear(kept));
  }
}

TEST_F(Terminal, AGiftBoxOpensOnceHoweverFastItIsTapped) {
  child.LeaveAndReturn();
  const int before = Toys();
  for (const char* name : {"RobotGift", "Present"}) {
    core::IObject& box = room.Get<core::IObject>(name);
    child.Tap(box);
    // A second tap on the same box before any time has passed, while it is still opening. Two
    // boxes tapped twice must give two toys, not four.
    box.OnTap(box.Position(), 0);
    child.Wait(1.5F);
    EXPECT_FALSE(room.Has(name));
  }
  child.LeaveAndReturn();
  EXPECT_EQ(Toys(), before + 2);
  EXPECT_EQ(room.HolderOf("ToyRobot"), "GiftShop");
}

TEST_F(Terminal, AtEveryMomentOfOpeningEitherTheBoxOrItsGiftIsSaved) {
  const auto isSaved = [&](const char* guid) { return room.Hub().ExportJSON().Dump().find(guid) != std::string::npos; };
  room.Get<GiftBox>("PlaneGift").OnTap({}, 0);
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    EXPECT_TRUE(isSaved("airport/ToyPlane"));
    // The two must differ on each frame: the box is in the save until its toy is in the room, and
    // no longer. Both at once would give the toy twice, and neither would lose it.
    EXPECT_NE(isSaved("airport/PlaneGift"), room.Has("ToyPlane"));
    game.Step();
  }
}

TEST_F(Terminal, WhatWasWrappedInAPresentComesOutOnALaterVisit) {
  room.Get<NewGift>("Present").Wrap(room.Get<core::IObject>("Suitcase"));
  child.LeaveAndReturn();
  EXPECT_FALSE(room.Has("Suitcase"));
  const int toys = Toys();
  child.Tap("Present");
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("TealSuitcase", "Suitcase"));
  // The present gives back the suitcase in place of a toy, so the number of toys does not change.
  EXPECT_EQ(Toys(), toys);
}

TEST_F(Terminal, AGiftBoxWithoutAUsableRecordKeepsItsOwnGift) {
  GiftBox& box = room.Get<GiftBox>("PlaneGift");
  box.Restore(Json::Object());
  // The first record has no gift, and this one names a gift that does not exist. Neither may
  // replace the plane that the box came with.
  box.Restore(Json::Object({{"giftObj", Json::Object({{"guid", "gone/Toy"}})}}));
  child.Tap(box);
  child.Wait(1);
  EXPECT_EQ(room.Count("ToyPlane"), 1);
}

TEST_F(Terminal, TheFruitBowlGivesElevenFruitsThatDoNotGrowBack) {
  int fruits = 0;
  room.Get<IOFoodBasket>("FruitBowl").OnObjectInstantiated.Add(room.Hub(), [&](core::IObject& fruit) {
    ++fruits;
    EXPECT_TRUE(fruit.Get<IOEatableItem>()->spawnable);
    EXPECT_FALSE(fruit.Get<IOEatableItem>()->respawnable);
  });
  // One touch more than there are fruits, so the twelfth must bring nothing out.
  for (int touch = 0; touch < 12; ++touch) {
    child.ScrollTo(room.Position("FruitBowl").x);
    child.Down(0, "FruitBowl");
    child.Move(0, {47, -6});
    child.Wait(0.5F);
    child.Up(0);
  }
  EXPECT_EQ(fruits, 11);
}

TEST_F(Terminal, ASuitcaseCarriesOnlySuitcases) {
  IOStack& other = *room.Spawn("common/Coin", {20, -6}).Get<IOStack>();
  // It is a stack like the suitcase but of no category, so being a stack is not enough to be taken
  // in.
  other.stackCategory = StackObjects::None;
  EXPECT_FALSE(room.Get<IOStack>("TealSuitcase").OnHandleInteractee(other));
  child.Drag("BlueSuitcase", "TealSuitcase");
  child.LeaveAndReturn();
  EXPECT_TRUE(room.IsIn("BlueSuitcase", "TealSuitcase"));
  EXPECT_EQ(room.HolderOf("PinkSuitcase"), "LuggageRamp");
}

TEST_F(Terminal, TwoToysLeftTogetherOnTheBeltAreBothThereNextTime) {
  for (const float x : {20.0F, 22.0F}) {
    Node& rocket = room.Spawn("common/ToyRocket", {x, -6});
    child.Drag(rocket, "Belt");
  }
  child.Wait(7);  // both have come to the same end of the belt
  const std::vector<Ref<Node>> rockets = room.FindAll("ToyRocket");
  ASSERT_EQ(rockets.size(), 2U);
  // The same name at exactly the same place is the hard case: on loading, the two must not be
  // taken for one toy saved twice.
  ASSERT_EQ(rockets[0]->Position(), rockets[1]->Position());
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("ToyRocket"), 2);
}

}  // namespace
}  // namespace lumo::library
