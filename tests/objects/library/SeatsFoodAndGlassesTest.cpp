/*
 * Checks how seats hold their sitters, how foods are eaten, combined, cut and cooked, and how a
 * glass is filled and drunk. The fixtures build on the parlour, laying out their own things beside
 * Tom instead of opening a furnished room. Timed steps are checked just before and just after they
 * are due, and seats are checked again after leaving the room, to show that what they hold is
 * saved.
 */
#include "characters/Parlour.h"
#include "engine/scene/Define.h"
#include "objects/library/food/IOEatableItem.h"
#include "objects/library/liquids/IOGlass.h"
#include "objects/library/seats/IOChair.h"

namespace lumo::library {
namespace {

struct Seats : characters::Parlour {};

TEST_F(Seats, AChairSeatsOneThingStandsTheNextOnItsSeatLineAndKeepsBoth) {
  int seated = 0;
  room.Get<IOChair>("Chair").OnObjectAdded.Add(Tom(), [&](core::IObject&) { ++seated; });
  child.Drag("Chair", {14, -5});
  Give("tests/Pebble", "Chair");
  EXPECT_EQ(seated, 1);
  // The pebble already has the seat, so the brick dropped from 3 above is not held by the chair;
  // it comes to rest with its bottom 1.72 above the chair's position.
  child.Drag(Lay("tests/Brick", 18), room.Position("Chair") + Vec2(0, 3));
  EXPECT_EQ(room.HolderOf("Brick"), "");
  EXPECT_NEAR(Thing("Brick").Bottom(), room.Position("Chair").y + 1.72F, 0.01);

  LeaveAndReturn();
  EXPECT_EQ(room.Count("Chair"), 1);
  EXPECT_EQ(room.Count("Pebble"), 1);
  EXPECT_EQ(room.HolderOf("Pebble"), "Chair");
}

TEST_F(Seats, SnugSeatsShrinkTheirSitterAndHideItsLegsAlsoAfterAReturn) {
  for (const char* seat : {"PodChair", "FlyingSaucer"}) {
    SCOPED_TRACE(seat);
    Lay(std::string("common/") + seat, 13);
    EXPECT_FALSE(room.Get<IOChair>(seat).OnHandleInteractee(*Lay("tests/Pebble", 22).Get<core::IObject>()));
    child.Drag("Tom", seat);
    ASSERT_EQ(room.HolderOf("Tom"), seat);
    child.Wait(2);
    LeaveAndReturn();
    child.Wait(0.5F);
    EXPECT_EQ(room.HolderOf("Tom"), seat);
    EXPECT_LT(Tom().GetNode().Scale().x, 0.8F);
    EXPECT_FALSE(Tom().leftLeg->IsActive());

    child.Drag("Tom", {7, -3});
    EXPECT_EQ(Tom().GetNode().Scale().x, 1);
    EXPECT_TRUE(Tom().leftLeg->IsActive());
    // The seat is removed so that the next round starts with Tom and one seat only.
    room.Find(seat).Destroy();
  }
}

struct Foods : characters::Parlour {
  IOEatableAdvanced& Food(std::string_view name) const { return room.Get<IOEatableAdvanced>(name); }
};

TEST_F(Foods, ARoomsOwnFoodComesBackAfterItIsEaten) {
  const Vec2 start = Lay("common/Apple").Position();
  child.Drag("Apple", Part("Mouth"));
  // An eaten apple is not destroyed at once: it can still be asked for its position, far below the
  // room, until it returns to its start within the next 5 seconds.
  EXPECT_LT(room.Position("Apple").y, -50);
  child.Wait(5);
  EXPECT_THAT(room.Position("Apple"), IsNear(start));
}

TEST_F(Foods, TwoFoodsWithTheSameResultMakeIt) {
  Lay("tests/Dough", 20);
  Give("tests/Bun", "Dough");
  EXPECT_FALSE(room.Has("Tart"));
  const Vec2 place = room.Position("Dough");
  // Dough and bun made nothing together. The bun is cleared away so that the berry alone decides
  // the result, which appears where the dough lay.
  room.Find("Bun").Destroy();
  EXPECT_FALSE(Give("tests/Berry", "Dough"));
  EXPECT_THAT(room.Position("Tart"), IsNear(place));

  // As when the package that holds their result is not there.
  IOEatableAdvanced& slice = *Lay("tests/Slice").Get<IOEatableAdvanced>();
  // Both foods name the same result, so they match, but its template cannot be found. Neither may
  // be used up when there is nothing to put in their place.
  Food("Tart").processedEatable = slice.processedEatable = {Template<core::IObject>("gone/Pie")};
  child.Drag(slice, "Tart");
  EXPECT_TRUE(room.Has("Slice") && room.Has("Tart"));
}

TEST_F(Foods, CuttingAndCookingLeaveTheirResultsWhereTheFoodLay) {
  Give("tests/Dough", "Tom/LeftHand");
  EXPECT_TRUE(Food("Dough").juiceable && Food("Dough").interactableWithPot);
  Food("Dough").ProcessCutting();
  child.Wait(6);
  EXPECT_TRUE(Food("Slice").cutted);
  EXPECT_EQ(Hand("Tom/LeftHand").Child(), &Food("Slice"));
  EXPECT_TRUE(Food("Dough").cutable);

  Food("Dough").PrepareEatable(2);
  // Cooking was started for 2 seconds: at 1.9 there is no bun yet and the dough cannot be touched,
  // and at 2.1 the bun is there.
  child.Wait(1.9F);
  EXPECT_FALSE(room.Has("Bun") || Food("Dough").TouchCollider().IsEnabled());
  child.Wait(0.2F);
  EXPECT_TRUE(Food("Bun").prepared);
  // The bun is already prepared, so cooking it again must leave it a bun that can be touched
  // afterwards.
  Food("Bun").PrepareEatable(1);
  child.Wait(1.1F);
  EXPECT_TRUE(Food("Bun").TouchCollider().IsEnabled());
}

TEST_F(Foods, IceCreamsGoThroughTheirPicturesOnce) {
  std::vector<Sprite> served;
  for (int count = 0; count < 4; ++count) {
    Node& iceCream = Lay("common/IceCream");
    iceCream.Get<IOIceCreamMonster>()->SetIceCreamSprites();
    served.push_back(iceCream.Get<SpriteRenderer>()->sprite);
  }
  // The fourth picture tells a single pass from a cycle: alternating pictures would make it differ
  // from the first, but it stays the same.
  EXPECT_THAT(served, testing::ElementsAre(served[0], testing::Ne(served[0]), served[0], served[0]));
}

// A source with a fixed colour, so the glass can be tested without a tap or a machine.
struct Jug : core::IEntity, ILiquidFiller {
  LUMO_COMPONENT(Jug, IEntity)

 public:
  void Init() override {}
  Color GetLiquidColor() const override { return {1, 0.5F, 0, 1}; }
};
LUMO_DEFINE(Jug);

struct Glasses : characters::Parlour {
  // The base fixture is constructed before these members, so Lay and Make already have a room to
  // work in.
  IOGlass& glass = *Lay("common/Glass").Get<IOGlass>();
  Jug& jug = Make<Jug>("Jug", {20, 5, 20});
};

TEST_F(Glasses, AGlassIsFilledAndDrunkEmptyAtAMouth) {
  glass.FillLiquid(jug, 0);
  glass.Start(glass.FillIt());
  child.Wait(3);
  EXPECT_TRUE(glass.isFilled());
  EXPECT_EQ(glass.filler->color, jug.GetLiquidColor());
  EXPECT_THAT(room.Position("Glass/Level"), IsNear(room.Position("Glass/filler")));

  child.PickUp("Glass");
  child.CarryTo(Part("Mouth"));
  // Partly full is the state wanted here: drinking has begun at the mouth but is not over.
  EXPECT_TRUE(glass.HasLiquid() && !glass.isFilled());
  child.Wait(2.5F);
  EXPECT_FALSE(glass.HasLiquid());
  EXPECT_GT(room.TimesHeard("drinking juice sound"), 0);
}

TEST_F(Glasses, AFillEndsWithItsSource) {
  glass.FillLiquid(jug, 1);
  // The source goes before the fill has had any time to run, and the glass must end neither
  // filling nor holding anything.
  jug.GetNode().Destroy();
  child.Wait(1.1F);
  EXPECT_FALSE(glass.IsFilling() || glass.HasLiquid());
}

}  // namespace
}  // namespace lumo::library
