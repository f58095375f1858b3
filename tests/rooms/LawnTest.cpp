#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/food_garden/garden/Irrigation.h"
#include "objects/food_garden/garden/Lawn.h"
#include "objects/food_garden/garden/Trees.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using garden::AlphaOnGrow;
using garden::IOGrassSculpture;
using garden::ScaleOnGrow;

struct Lawn : WithGuests {
  Lawn() : WithGuests("Garden_Lawn") {}

  float LeavesScale(std::string_view hedge) { return room.Find(fmt::format("{}/Leaves", hedge)).LocalScale().x; }
  std::string Shape(std::string_view hedge) {
    return room.Get<SpriteRenderer>(fmt::format("{}/Leaves", hedge)).sprite.Name();
  }

  /// Waters a patch as the lawn's sprinklers do: one frame of water each frame, for so many seconds.
  template <class Patch>
  void Water(std::string_view name, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
      room.Get<Patch>(name).CultivateGrowable();
      child.Wait(kFrameTime);
    }
  }
};

TEST_F(Lawn, TheShearsReshapeAHedgeAWhileAfterTheyTouchIt) {
  const std::string before = Shape("Hedge");
  const Vec2 aside = Vec2(room.Position("Hedge")) + Vec2(-3.5F, 0.5F);
  child.PickUp("HedgeShears");
  child.CarryTo(aside);
  child.Move(0, "Hedge");
  child.Wait(0.1F);
  EXPECT_EQ(Playing("HedgeShears"), "anim1") << "they snip while over the hedge";
  EXPECT_GE(room.TimesHeard("shears"), 1);
  child.Move(0, aside);
  child.Wait(0.1F);
  EXPECT_EQ(Playing("HedgeShears"), "anim0") << "and stop when they leave it";
  child.Wait(1.5F);
  EXPECT_NEAR(LeavesScale("Hedge"), 1, 1e-3F) << "nothing happens yet";
  child.Wait(0.65F);  // two seconds after the touch it shrinks away within half a second
  EXPECT_LT(LeavesScale("Hedge"), 0.5F);
  child.Wait(1);
  EXPECT_NEAR(LeavesScale("Hedge"), 1, 1e-3F) << "and grows back";
  child.LetGo();
  const Rect drawn = room.Get<SpriteRenderer>("Hedge/Leaves").Bounds();
  const Rect box = room.Get<IOGrassSculpture>("Hedge").Bounds();
  EXPECT_NEAR(box.Width(), drawn.Width(), 0.05F) << "the box fits the new shape";
  EXPECT_NEAR(box.Center().y, drawn.Center().y, 0.05F) << "and stands on the leaves, not half underground";

  // A hedge comes back in its first shape at every visit; the shears stay where they were put.
  const Vec2 shears = room.Position("HedgeShears");
  child.LeaveAndReturn();
  EXPECT_EQ(Shape("Hedge"), before);
  EXPECT_EQ(room.Count("HedgeShears"), 1);
  EXPECT_THAT(room.Position("HedgeShears"), IsNear(shears));
}

TEST_F(Lawn, WateredGrassGrowsAndTheTrimmerCutsItBack) {
  // A sprout closes a fixed share of its gap each second of water: about a quarter at the slowest speed.
  auto& patch = room.Get<ScaleOnGrow>("GrassPatch");
  EXPECT_NEAR(patch.GetNode().LocalScale().x, ScaleOnGrow::kStartScale, 1e-4F);
  patch.growingSpeed = ScaleOnGrow::kMinSpeed;
  Water<ScaleOnGrow>("GrassPatch", 1);
  EXPECT_NEAR((patch.GetNode().LocalScale().x - ScaleOnGrow::kStartScale) / (1 - ScaleOnGrow::kStartScale), 0.26F,
              0.01F);
  Water<ScaleOnGrow>("GrassPatch", 9);
  Water<AlphaOnGrow>("FadingGrass", 15);
  ASSERT_TRUE(patch.IsPlantReady());
  ASSERT_TRUE(room.Get<AlphaOnGrow>("FadingGrass").IsPlantReady());
  EXPECT_TRUE(patch.CultivateGrowable()) << "grown grass takes no more water";

  for (const std::string name : {"GrassPatch", "FadingGrass"}) {
    child.PickUp("GrassTrimmer");
    child.CarryTo(Vec2(room.Position(name)) + Vec2(0, 0.3F));
    child.Wait(0.1F);
    EXPECT_EQ(Playing("GrassTrimmer"), "anim1") << name;
    EXPECT_FALSE(room.Get<ScaleOnGrow>(name).IsPlantReady()) << name << " is no longer grown at the first cut";
    child.Wait(16);
    child.LetGo();
    EXPECT_EQ(Playing("GrassTrimmer"), "anim0");
    EXPECT_TRUE(room.Get<ScaleOnGrow>(name).Trim()) << name << " is cut back to nothing";
  }
  EXPECT_LT(patch.GetNode().LocalScale().x, 0.06F);
  EXPECT_LT(room.Get<SpriteRenderer>("FadingGrass/Tuft").color.a, AlphaOnGrow::kCutAlpha);

  // Cut grass grows again under water.
  Water<ScaleOnGrow>("GrassPatch", 0.5F);
  EXPECT_GT(patch.GetNode().LocalScale().x, 0.06F);

  // The lawn starts bare at every launch.
  child.Relaunch();
  child.Wait(1);
  EXPECT_NEAR(room.Get<ScaleOnGrow>("GrassPatch").GetNode().LocalScale().x, ScaleOnGrow::kStartScale, 1e-4F);
  EXPECT_FALSE(room.Get<AlphaOnGrow>("FadingGrass").IsPlantReady());
  EXPECT_EQ(room.Count("GrassTrimmer"), 1);
}

TEST_F(Lawn, TheMendedPipesSprinklersWaterBothKindsOfGrass) {
  // Until the pipe is mended the sprinklers stay dry, and the grass does not grow.
  child.Tap("LawnPipe/Sprinkler1/Valve");
  child.Wait(2);
  EXPECT_FALSE(room.Get<garden::GroundSprinkler>("LawnPipe/Sprinkler1").IsOn());
  EXPECT_NEAR(room.Get<ScaleOnGrow>("GrassPatch").GetNode().LocalScale().x, ScaleOnGrow::kStartScale, 1e-4F);

  child.PickUp("Wrench");
  child.Wait(0.3F);
  const auto& wrench = room.Get<core::IObject>("Wrench");
  const Vec2 offset = Vec2(wrench.Position()) - wrench.InteracteeCollider().Bounds().Center();
  child.CarryTo(room.Position("LawnPipe/Joint") + offset);
  child.Wait(7);
  ASSERT_TRUE(room.Get<garden::IOPipeLine>("LawnPipe").IsFixed());
  child.CarryTo({25, -6.5F});
  child.LetGo();

  // Each sprinkler waters the patch beside it: the sprout grows to full size, the bare patch comes up.
  for (const char* sprinkler : {"LawnPipe/Sprinkler1", "LawnPipe/Sprinkler2"}) {
    EXPECT_TRUE(room.Get<garden::GroundSprinkler>(sprinkler).IsOn()) << sprinkler;
    EXPECT_EQ(room.Get<garden::GroundSprinkler>(sprinkler).Watered().growingFields().size(), 1U) << sprinkler;
  }
  child.Wait(20);
  EXPECT_TRUE(room.Get<ScaleOnGrow>("GrassPatch").IsPlantReady());
  EXPECT_TRUE(room.Get<AlphaOnGrow>("FadingGrass").IsPlantReady());

  // Neither the mending nor the grass is kept.
  child.LeaveAndReturn();
  EXPECT_FALSE(room.Get<garden::IOPipeLine>("LawnPipe").IsFixed());
  EXPECT_FALSE(room.Get<AlphaOnGrow>("FadingGrass").IsPlantReady());
  EXPECT_EQ(room.Count("Wrench"), 1);
}

TEST_F(Lawn, FlowersHungInTheOldTreeFallWhenItIsShaken) {
  auto& tree = room.Get<garden::IOTree>("OldTree");
  const auto hung = [&] { return tree.Hung().size(); };
  ASSERT_EQ(hung(), 3U) << "its three flowers hang in it from the start";

  // A flower taken from the tree leaves it, swells in the hand and shrinks back; hung again, it stays in the crown.
  child.PickUp("GardenRose");
  child.Wait(0.5F);
  EXPECT_EQ(hung(), 2U);
  const float size = room.Get<garden::IOFlower>("GardenRose").RestScale().x;
  EXPECT_NEAR(room.Find("GardenRose").LocalScale().x, 1.5F * size, 0.05F);
  EXPECT_GE(room.TimesHeard("pluck"), 1);
  child.CarryTo({8, -6.5F});
  child.LetGo();
  child.Wait(0.5F);
  EXPECT_NEAR(room.Find("GardenRose").LocalScale().x, size, 0.05F);
  EXPECT_FALSE(room.IsIn("GardenRose", "OldTree"));
  child.Drag("GardenRose", Vec2(19.6F, 2.4F));
  child.Wait(0.5F);
  EXPECT_TRUE(room.IsIn("GardenRose", "OldTree"));
  EXPECT_EQ(hung(), 3U);
  child.Drag("Blossom", Vec2(8, 8));
  child.Wait(0.5F);
  EXPECT_FALSE(room.IsIn("Blossom", "OldTree")) << "let go outside the crown, it is not taken";
  child.Drag("Blossom", Vec2(17, 3));
  child.Wait(0.5F);
  EXPECT_TRUE(room.IsIn("Blossom", "OldTree"));

  // Hung flowers are kept, after a relaunch too.
  child.LeaveAndReturn();
  EXPECT_EQ(room.Get<garden::IOTree>("OldTree").Hung().size(), 3U);
  EXPECT_EQ(room.Count("GardenRose"), 1);
  child.Relaunch();
  child.Wait(1);
  EXPECT_EQ(room.Get<garden::IOTree>("OldTree").Hung().size(), 3U);
  EXPECT_TRUE(room.IsIn("GardenRose", "OldTree"));

  // A tap shakes it, and everything in it falls to the ground, where it is kept too.
  child.Tap("OldTree");
  EXPECT_EQ(Playing("OldTree"), "anim1");
  EXPECT_GE(room.TimesHeard("tree rustle"), 1);
  child.Wait(2);
  EXPECT_GE(room.TimesHeard("flowers fall"), 1);
  EXPECT_EQ(room.Get<garden::IOTree>("OldTree").Hung().size(), 0U);
  for (const char* flower : {"Blossom", "CherryBlossom", "GardenRose"}) {
    EXPECT_FALSE(room.IsIn(flower, "OldTree")) << flower;
    EXPECT_LT(room.Position(flower).y, -1) << flower << " lies below";
  }
  std::map<std::string, Vec2> fallen;
  for (const char* flower : {"Blossom", "CherryBlossom", "GardenRose"}) fallen[flower] = room.Position(flower);
  child.LeaveAndReturn();
  EXPECT_EQ(room.Get<garden::IOTree>("OldTree").Hung().size(), 0U);
  for (const auto& [flower, at] : fallen) {
    EXPECT_EQ(room.Count(flower), 1) << flower;
    EXPECT_THAT(room.Position(flower), IsNear(at)) << flower;
  }

  // A hung thing of no known kind, or no record at all, is left out; the tree takes flowers as before.
  child.Drag("Blossom", Vec2(17, 3));
  child.Drag("GardenRose", Vec2(19.6F, 2.4F));
  child.LeaveAndReturn();
  ReturnWithEditedFile(game, [](Json& file) {
    Json hung = file["parts"]["OldTree"]["children"];
    ASSERT_EQ(hung.Size(), 2);
    hung[0].Set("guid", "garden/NoSuchFlower");
    hung[1].Set("pos", "high");
  });
  child.Wait(1);
  EXPECT_LE(room.Get<garden::IOTree>("OldTree").Hung().size(), 1U);
  child.Drag("CherryBlossom", Vec2(18, 3));
  EXPECT_TRUE(room.IsIn("CherryBlossom", "OldTree"));
}

}  // namespace
}  // namespace lumo
