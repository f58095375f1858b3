/*
 * Plays through pouring in the kitchen and the restaurant, with a tap, a ladle, machines and
 * bottles as the sources. The tests move tools and glasses with a child's gestures, wait in game
 * time for the liquid to run, and then compare the colour in the glass with the colour its source
 * reports. The fixture looks sources and glasses up by name at the moment of the call, so a lookup
 * made after a drag or a reload reflects the room as it is then.
 */
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/library/liquids/IOGlass.h"
#include "objects/library/pouring/Derived_IEMugHolder.h"
#include "objects/library/pouring/IOLadle.h"
#include "support/GameTest.h"

namespace lumo::library {
namespace {

struct Pouring : GameTest {
  // Asks through the ILiquidFiller interface, so a pot, a tap, a machine and a bottle are all read
  // the same way. The colour is the current one: call it again after cooking, as the soup's colour
  // changes.
  static Color LiquidOf(std::string_view source) { return play::Room::Get<ILiquidFiller>(source).GetLiquidColor(); }

  static void ExpectFullOf(const IOGlass& glass, Color liquid) {
    EXPECT_TRUE(glass.isFilled());
    // The distance covers all four channels, so a glass with the right hue but the wrong alpha
    // fails too. Being off by 0.004 in each channel gives 0.008 and passes; 0.006 in each gives
    // 0.012 and fails.
    const Color off = glass.filler->color - liquid;
    EXPECT_LT(glm::length(Vec4(off.r, off.g, off.b, off.a)), 0.01F);
  }

  static IOGlass& GlassIn(const std::string& holder) { return play::Room::Get<IOGlass>(holder); }
};

TEST_F(Pouring, TheTapFillsAGlassThatIsUnderItOrIsPutThere) {
  game.Open("Apartment_Kitchen");
  child.Tap("Tap");
  child.Wait(3);
  EXPECT_TRUE(room.Has("Tap/Water"));
  ExpectFullOf(GlassIn("Counter/Top"), LiquidOf("Tap"));

  // The tap is still running from the first tap, so this glass has to fill merely by being put
  // under it.
  auto& second = *room.Spawn("common/Glass", {12, -6}).Get<IOGlass>();
  child.Drag(second, {8.2F, 0.2F});
  child.Wait(3);
  ExpectFullOf(second, LiquidOf("Tap"));
  EXPECT_EQ(second.parent, room.Find("Counter/Top").Get<core::IEntity>());
  child.Tap("Tap");
  EXPECT_FALSE(room.Has("Tap/Water"));
}

TEST_F(Pouring, TheLadlesFirstScoopFillsAGlassWithTheSoupThatWasCooked) {
  game.Open("Apartment_Kitchen");
  const auto& ladle = room.Get<IOLadle>("Ladle");
  const IOGlass& glass = GlassIn("Counter/Top");
  // Both rounds pour into the same glass. In the second it is already full of the first soup, so
  // it passes only if its colour changes to that of the new one.
  for (const char* food : {"Grapes", "Tomato"}) {
    const Color before = LiquidOf("SoupPot");
    child.Drag(food, "SoupPot");
    child.Wait(1);
    EXPECT_NE(LiquidOf("SoupPot"), before);

    child.PickUp("Ladle");
    child.CarryTo("SoupPot");
    child.Wait(0.5F);
    EXPECT_EQ(ladle.GetLiquidColor(), LiquidOf("SoupPot"));
    EXPECT_NEAR(ladle.filler->GetNode().LocalAngle(), 20, 0.1F);
    child.CarryTo(glass);
    child.Wait(5);
    ExpectFullOf(glass, LiquidOf("SoupPot"));
    EXPECT_FALSE(ladle.HasLiquid());
    child.CarryTo({12, -6});
    child.LetGo();
  }
}

TEST_F(Pouring, ToolsHangUprightAndEmptyOnAHookEach) {
  game.Open("Apartment_Kitchen");
  child.Drag("Ladle", {12, -6});
  child.LeaveAndReturn();
  // Lying loose, the ladle is at -90 degrees; on its hook it is expected at 0 further down.
  EXPECT_NEAR(room.Find("Ladle").Angle(), -90, 0.1F);

  child.PickUp("Ladle");
  child.CarryTo("SoupPot");
  child.Wait(1);
  child.CarryTo("Rail");
  child.LetGo();
  EXPECT_EQ(LiquidOf("Ladle"), kClear);
  child.LeaveAndReturn();
  EXPECT_TRUE(room.IsIn("Ladle", "Rail") && room.IsIn("Spatula", "Rail"));
  EXPECT_NEAR(room.Find("Ladle").Angle(), 0, 0.1F);
  // Both tools are in the same rail, so only the distance between them shows that they took
  // separate hooks.
  EXPECT_GT(std::abs(room.Position("Ladle").x - room.Position("Spatula").x), 1);

  auto& hanging = room.Get<IOSpatula>("Spatula");
  auto& third = *room.Spawn("apartment/Spatula", {12, -6}).Get<IOSpatula>();
  // The ladle and the spatula occupy the rail, so a third tool is refused.
  EXPECT_FALSE(third.SettleOn(room.Get<IELadleStand>("Rail")));

  // Offered again, a tool that hangs there stays on its hook.
  child.Drag("Ladle", {14, -6});
  // With the ladle dragged away a hook is free, and the position is copied first to show that the
  // spatula does not move over to it.
  const Vec3 hook = hanging.Position();
  EXPECT_TRUE(hanging.SettleOn(room.Get<IELadleStand>("Rail")));
  child.Wait(0.5F);
  EXPECT_THAT(hanging.Position(), IsNear(hook));
}

TEST_F(Pouring, EachMachineFillsItsGlassAndKeepsIt) {
  game.Open("Restaurant_Dining");
  // The ice cream has to leave the shake machine first, because the machine refuses a glass while
  // it is there.
  child.Drag("SoftIce", "Bar/Display");
  child.Drag(GlassIn("Bar/Lower"), "ShakeMachine/Slot");
  for (int visit = 0; visit < 3; ++visit) {
    const int blended = room.TimesHeard("blender");
    const int poured = room.TimesHeard("coffee pouring sound");
    for (const std::string machine : {"LemonadeJar", "ShakeMachine", "CocoaMachine"}) {
      SCOPED_TRACE(machine);
      // Looked up anew on each visit, as the room is left or relaunched in between.
      const IOGlass& glass = GlassIn(machine + "/Slot");
      if (visit == 0) {
        child.Tap(machine);
        EXPECT_FALSE(glass.TouchCollider().IsEnabled());
        child.Wait(3);
      }
      // Still full of the same drink after leaving and after a relaunch.
      ExpectFullOf(glass, LiquidOf(machine));
      EXPECT_TRUE(glass.TouchCollider().IsEnabled());
    }
    // A full shake takes no more; the cocoa machine pours again, into a glass that stays as full.
    child.Tap("ShakeMachine");
    child.Tap("CocoaMachine");
    // On the first visit both machines are tapped twice, in the loop and again here; later only
    // here. The full shake refuses the extra tap, giving 1 and then 0, while the cocoa pours each
    // time, giving 2 and then 1.
    EXPECT_EQ(room.TimesHeard("blender") - blended, visit == 0 ? 1 : 0) << visit;
    EXPECT_EQ(room.TimesHeard("coffee pouring sound") - poured, visit == 0 ? 2 : 1) << visit;
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
  }
  EXPECT_EQ(room.Count("Glass"), 5);
}

TEST_F(Pouring, AMachineTakesOneGlassOrIceCreamAndFlavoursThat) {
  game.Open("Restaurant_Dining");
  const auto flavour = [&] { return room.Get<SpriteRenderer>("SoftIce").sprite; };
  for (int round = 0; round < 2; ++round) {
    const Sprite before = flavour();
    child.Tap("ShakeMachine");
    EXPECT_NE(flavour(), before);
  }
  auto& holder = room.Get<Derived_IEMugHolder>("ShakeMachine");
  EXPECT_FALSE(GlassIn("Bar/Lower").SettleOn(holder));
  // Emptying the machine first means that the cupcake is refused for what it is and not because
  // the place is taken.
  child.Drag("SoftIce", "Bar/Display");
  EXPECT_FALSE(room.Get<core::IObject>("Cupcake").SettleOn(holder));
}

TEST_F(Pouring, ABottleTipsOverEachGlassAndComesUprightWhenLetGo) {
  game.Open("Restaurant_Dining");
  for (const char* bottle : {"GrapeJuice", "AppleJuice"}) {
    const IOGlass& glass = GlassIn("CocoaMachine/Slot");
    child.PickUp(bottle);
    // The bottle is held beside and above the glass, 0.8 across and 1.4 up. Converting to Vec2
    // drops the depth, which plays no part in where the finger goes.
    child.CarryTo(Vec2(glass.Position()) + Vec2(0.8F, 1.4F));
    child.Wait(1);
    // The tilt is read from the Body child, as that is the part that turns.
    const Node& body = *room.Find(bottle).Find("Body");
    EXPECT_GT(body.Angle(), 45);
    child.Wait(5);
    ExpectFullOf(glass, LiquidOf(bottle));
    child.CarryTo({24, -6});
    child.LetGo();
    EXPECT_NEAR(body.Angle(), 0, 0.1F);
  }
}

TEST_F(Pouring, DoughAndAToppingMakeADishAndTheDoughComesBack) {
  game.Open("Restaurant_Dining");
  const Vec2 place = room.Position("Dough");
  child.Drag("Chilli", "Dough");
  child.Wait(6);
  EXPECT_EQ(room.Count("HomemadeTaco"), 1);
  EXPECT_THAT(room.Position("Dough"), IsNear(place));
}

}  // namespace
}  // namespace lumo::library
