/*
 * Plays a castle kitchen with a simulated finger and judges each recipe by what the room holds
 * afterwards. The fixture carries the recurring moves: foods are taken from crates, chopped with
 * the knife, and their dishes counted by the plate they lie on. The order matters, since a food
 * has to be chopped before it meets its partner, and waits stand between the steps because dishes,
 * fades and pouring take time. Most of the longer tests then leave the room or relaunch the game
 * and count again, which shows both a lost object and a doubled one.
 */
#include "core/systems/SceneItems.h"
#include "engine/render/SpriteRenderer.h"
#include "islands/princess_castle/FoodChain.h"
#include "islands/princess_castle/Vessels.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using princess_castle::IODough_Princess;
using princess_castle::IOFoodObject_Princess;
using princess_castle::IOKnife_Princess;

struct CastleKitchen : WithGuests {
  CastleKitchen() : WithGuests("Castle_Kitchen") {}

  /// The foods of that name, not the crate that hands them out. A crate names what it hands out after itself; back
  /// from a save, a food has its template's name.
  std::vector<Ref<IOFoodObject_Princess>> Foods(std::string_view name, std::string_view saved = {}) {
    std::vector<Ref<IOFoodObject_Princess>> foods;
    // An empty second name is skipped, so Foods("Carrots") searches once, while Foods("Fishes",
    // "SourcedFish") adds both finds together. The same name given twice would count its foods
    // twice.
    for (const std::string_view each : {name, saved}) {
      if (each.empty()) continue;
      for (const Ref<Node>& node : room.FindAll(each)) {
        if (const Ref<IOFoodObject_Princess> food = node->Get<IOFoodObject_Princess>()) foods.push_back(food);
      }
    }
    return foods;
  }

  /// Takes one out of the crate and puts it down there.
  IOFoodObject_Princess& TakeFrom(const std::string& crate, Vec2 to) {
    // The new food is told by comparing the lists before and after the drag, not by its place in
    // the list, so foods taken earlier from the same crate do no harm.
    const auto before = Foods(crate);
    child.Drag(crate, to);
    const auto after = Foods(crate);
    // A fatal assertion cannot be used in a function that returns a value, so a wrong count is
    // noted here and the search goes on.
    EXPECT_EQ(after.size(), before.size() + 1) << crate;
    for (const Ref<IOFoodObject_Princess>& food : after) {
      if (std::ranges::find(before, food) == before.end()) return *food;
    }
    // There is no food to return a reference to, so the exception ends the test, and GoogleTest
    // reports it as a failure.
    throw std::runtime_error("the crate gave nothing");
  }

  /// Rubs the knife to and fro over the food until it is chopped, then puts the knife down beside it.
  void Chop(IOFoodObject_Princess& food) {
    child.PickUp("CastleKnife");
    // Stops at the first sight of the chopped look and gives up after eight rubs, 8 * 0.45 = 3.6
    // seconds, so a food that never gets chopped fails below instead of hanging the test.
    for (int rub = 0; rub < 8 && !food.ShowsChopped(); ++rub) {
      // Even rubs go 0.2 to the left and odd ones 0.2 to the right, 0.4 above the food. The
      // position is read anew for each rub.
      child.CarryTo(Vec2(food.Position()) + Vec2(rub % 2 ? 0.2F : -0.2F, 0.4F));
      child.Wait(0.45F);
    }
    // The knife goes to the same spot whichever food was cut, away from the food, before the
    // finger lets go.
    child.CarryTo(Vec2(17, -0.9F));
    child.LetGo();
    child.Wait(0.5F);
    EXPECT_TRUE(food.ShowsChopped()) << food.Name();
  }

  // Counts dishes with a plate above them in the tree, so a loose dish adds nothing and two dishes
  // on one plate would count as two.
  int PlatesWith(std::string_view dish) {
    int plates = 0;
    for (const Ref<Node>& node : room.FindAll(dish)) {
      if (node->GetInParents<princess_castle::IOPlate_Princess>()) ++plates;
    }
    return plates;
  }
};

TEST_F(CastleKitchen, TheMirrorOfTheShopLeadsHereAndTheLookingGlassBack) {
  game.Open("ClothShop_Floor");
  child.Wait(3);
  // The search has to take in inactive nodes, because the way in is expected to be switched off
  // here.
  EXPECT_FALSE(room.Find("MagicMirror/Pane/Castle", Search::All).IsActive()) << "no way in while the mirror is plain";
  child.Tap("MagicMirror");
  child.Wait(1);
  ASSERT_TRUE(LeadsThereAndBack("MagicMirror/Pane/Castle", "Castle_Kitchen", "LookingGlass"));
  EXPECT_FALSE(room.Find("MagicMirror/Pane/Castle", Search::All).IsActive()) << "the mirror closed behind the child";
}

TEST_F(CastleKitchen, TwoChoppedFoodsFromTheCratesMakeADishOnANewPlateAndAreUsedUp) {
  // Kept as a starting value, since only a rise during this test would matter.
  const int rescued = core::RescuedSoFar();
  IOFoodObject_Princess& carrot = TakeFrom("Carrots", {10.4F, -1.2F});
  Chop(carrot);
  IOFoodObject_Princess& fish = TakeFrom("Fishes", {12, -1.2F});
  Chop(fish);

  // Unchopped, a food makes nothing.
  IOFoodObject_Princess& raw = TakeFrom("Fishes", {7, -6});
  child.Drag(raw, carrot);
  // Longer than the 1.5 seconds in which the real pair below yields its dish, so a zero count does
  // not just come from looking too early.
  child.Wait(3.5F);
  EXPECT_EQ(room.Count("FishSoup"), 0);

  child.Drag(fish, carrot);
  EXPECT_TRUE(carrot.IsCombining());
  child.Wait(1.5F);
  ASSERT_EQ(room.Count("FishSoup"), 1);
  EXPECT_EQ(PlatesWith("FishSoup"), 1) << "the dish lies on a plate of its own";
  // The dish appears before its foods are gone, hence a second wait before they are counted.
  child.Wait(2.5F);
  EXPECT_EQ(Foods("Carrots").size(), 0U) << "what came from a crate is used up";
  EXPECT_EQ(Foods("Fishes").size(), 1U) << "only the raw one is left";

  // The relaunch follows on the return, so the second pass checks a state that has already been
  // restored once.
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    EXPECT_EQ(room.Count("FishSoup"), 1) << visit;
    EXPECT_EQ(PlatesWith("FishSoup"), 1) << visit;
    // The raw fish may now bear its template's name, so both names are searched.
    EXPECT_EQ(Foods("Fishes", "SourcedFish").size(), 1U) << visit;
  }
  EXPECT_EQ(core::RescuedSoFar(), rescued) << "all kept by the holders' own records";

  // The dish is eaten off its plate.
  auto& aria = Invite("Aria", 20, "KidsTab");
  child.Drag("FishSoup", *aria.GetNode().FindDeep("Mouth"));
  child.Wait(6);
  EXPECT_EQ(room.Count("FishSoup"), 0);
}

TEST_F(CastleKitchen, LaidOutFoodsComeBackToTheirPlacesAndCannotBeTakenWhileTheyFade) {
  // Noted before the chopping and dragging, which move the foods away from where they were laid
  // out.
  const Vec2 tomatoAt = room.Position("Tomato");
  const Vec2 spinachAt = room.Position("Spinach");
  auto& tomato = room.Get<IOFoodObject_Princess>("Tomato");
  auto& spinach = room.Get<IOFoodObject_Princess>("Spinach");
  Chop(tomato);
  Chop(spinach);
  child.Drag(spinach, tomato);
  // Long enough for the salad to exist, yet short enough that both foods are still fading when the
  // finger tries to take one.
  child.Wait(1.2F);
  ASSERT_EQ(room.Count("CastleSalad"), 1);

  // While they are on their way back, a finger takes neither, and nothing combines with them.
  child.PickUp(tomato);
  EXPECT_FALSE(tomato.IsSelected());
  child.LetGo();
  child.Wait(2.5F);
  EXPECT_FALSE(tomato.IsCombining());
  EXPECT_NEAR(tomato.Position().x, tomatoAt.x, 0.05F);
  EXPECT_NEAR(spinach.Position().x, spinachAt.x, 0.05F);
  EXPECT_EQ(room.HolderOf("Tomato"), "WorkTable");
  EXPECT_FALSE(tomato.ShowsChopped()) << "back raw";
  EXPECT_EQ(room.Get<SpriteRenderer>("Tomato").color.a, 1) << "and opaque";
  EXPECT_EQ(room.Count("CastleSalad"), 1) << "one dish for one meeting";

  // Only the partner that a food waits for makes a dish with it.
  child.Drag("Broccoli", "Egg");
  child.Wait(3.5F);
  // Counts cannot be negative, so a sum of zero rules out both dishes at once.
  EXPECT_EQ(room.Count("CastlePancakes") + room.Count("CastleRoast"), 0);
}

TEST_F(CastleKitchen, FlourNeedsNoKnifeAndTheFruitMakesAPieWithIt) {
  child.Drag("Flour", {11.2F, -1.2F});
  child.Drag("Pumpkin", {14, -1.2F});
  // Only the pumpkin is chopped; the flour goes to it just as it was put down.
  Chop(room.Get<IOFoodObject_Princess>("Pumpkin"));
  child.Drag("Flour", "Pumpkin");
  child.Wait(1.5F);
  EXPECT_EQ(room.Count("PumpkinPie"), 1) << "the flour was tipped out at the first try";
  EXPECT_EQ(room.Get<core::IObject>("Pumpkin").id, core::ID::FRUIT);
}

TEST_F(CastleKitchen, TheKnifeGoesBackUprightIntoItsBlock) {
  auto& knife = room.Get<IOKnife_Princess>("CastleKnife");
  child.Drag("CastleKnife", {12, -6});
  EXPECT_NEAR(knife.TurningPart().Angle(), 90, 0.5F) << "carried and left turned";
  child.Drag("CastleKnife", room.Position("WorkTable/KnifeBox"));
  child.Wait(0.5F);
  EXPECT_EQ(room.HolderOf("CastleKnife"), "WorkTable");
  EXPECT_NEAR(knife.TurningPart().Angle(), 0, 0.5F);
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("CastleKnife"), 1);
  EXPECT_EQ(room.HolderOf("CastleKnife"), "WorkTable");
}

TEST_F(CastleKitchen, TheRollingPinRollsDoughFromTheBowlIntoPlainDough) {
  child.Drag("DoughBowl", {12.4F, -1.2F});
  // Bowl and dough share a name, so two finds mean the bowl and the one piece it gave. The last is
  // taken as the dough, and the component check below confirms it.
  const auto doughs = room.FindAll("DoughBowl");
  ASSERT_EQ(doughs.size(), 2U);
  Node& dough = *doughs.back();
  ASSERT_TRUE(dough.Get<IODough_Princess>());
  const Vec2 at = dough.Position();

  // Through the middle of the dough it does not count; across its edges it does.
  child.PickUp("RollingPin");
  for (int roll = 0; roll < 10; ++roll) {
    child.CarryTo(at + Vec2(roll % 2 ? 0.3F : -0.3F, 0.3F));
    child.Wait(0.1F);
  }
  EXPECT_EQ(room.Count("PlainDough"), 0);
  for (int roll = 0; roll < 10; ++roll) {
    // Goes from 0.9 above the dough's position to 0.3 below it, with as many strokes and the same
    // pauses as before, so only the path can make the difference.
    child.CarryTo(at + Vec2(0, roll % 2 ? -0.3F : 0.9F));
    child.Wait(0.1F);
  }
  child.CarryTo(Vec2(16, 2));
  child.LetGo();
  child.Wait(1.5F);
  EXPECT_EQ(room.Count("PlainDough"), 1);
  EXPECT_EQ(room.FindAll("DoughBowl").size(), 1U) << "the dough is rolled out, not left as well";

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("PlainDough"), 1);
}

TEST_F(CastleKitchen, SoupFromThePanGoesByTheSpoonIntoACupAndIsDrunk) {
  auto& pan = room.Get<princess_castle::IOCookingVessel_Princess>("Pan");
  EXPECT_TRUE(pan.IsSteaming()) << "on a lit burner";
  child.Tap("Hearth/Knob");
  EXPECT_FALSE(pan.IsSteaming());
  child.LeaveAndReturn();
  // The pan is looked up again after the return, as the earlier reference belongs to the room
  // before it was left.
  EXPECT_FALSE(room.Get<princess_castle::IOCookingVessel_Princess>("Pan").IsSteaming()) << "the fire stays out";
  child.Tap("Hearth/Knob");
  EXPECT_TRUE(room.Get<princess_castle::IOCookingVessel_Princess>("Pan").IsSteaming());

  // With its lid on, the pan takes nothing.
  EXPECT_TRUE(room.IsIn("CastleLid", "Pan"));
  const Color before = room.Get<SpriteRenderer>("Pan/Soup").color;
  child.Drag("CastleLid", {20, -6.5F});
  ASSERT_FALSE(room.IsIn("CastleLid", "Pan"));
  child.Drag("Strawberry", "Pan/Soup");
  child.Wait(1.5F);
  // This colour is the tracer for the rest of the test: the spoon and then the cup must show
  // exactly the same one.
  const Color soup = room.Get<SpriteRenderer>("Pan/Soup").color;
  EXPECT_NE(soup, before) << "the soup takes the strawberry's colour";

  auto& spoon = room.Get<princess_castle::IOCutlery_Princess>("Spoon");
  child.PickUp("Spoon");
  child.CarryTo(room.Position("Pan/Soup") + Vec2(0, 0.6F));
  child.Wait(2);
  EXPECT_EQ(spoon.LiquidColor(), soup) << "dipped long enough, the spoon holds soup";
  auto& cup = room.Get<princess_castle::IOCup_Princess>("CastleCup");
  // The one finger has to put the spoon down to move the cup, so the spoon must also keep its soup
  // while it lies there.
  child.LetGo();
  child.Drag(cup, {27, -6.6F});
  child.PickUp("Spoon");
  child.CarryTo(Vec2(cup.Position()) + Vec2(0, 1));
  child.Wait(1.5F);
  child.CarryTo(Vec2(17, -6.8F));
  child.LetGo();
  EXPECT_EQ(cup.filler->color, soup) << "poured into the cup";

  auto& aria = Invite("Aria", 27, "KidsTab");
  child.PickUp(cup);
  child.CarryTo(*aria.GetNode().FindDeep("Mouth"));
  child.Wait(1);
  child.CarryTo(Vec2(27, -6.6F));
  child.LetGo();
  EXPECT_FALSE(cup.isFilled());
  EXPECT_EQ(cup.filler->color.a, 0) << "drunk empty";
  EXPECT_GE(room.TimesHeard("drinking"), 1);
}

}  // namespace
}  // namespace lumo
