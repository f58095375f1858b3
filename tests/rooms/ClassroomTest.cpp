/*
 * Plays the classroom through a simulated child's finger and checks what the room then shows: ink
 * on the whiteboard, the pile of books, backpacks, paper planes and the projector. Steps go
 * through child, and results are read through room, partly after LeaveAndReturn to see what a
 * visit keeps. A few tests call a book's methods directly where the refusal itself is the point.
 * Waits matter, because several results only settle after an animation or a delay.
 * ClassroomProjector adds lookups that also find hidden nodes, since a disc is hidden while its
 * slide shines.
 */
#include "characters/parts/CharacterHand.h"
#include "engine/animation/Animator.h"
#include "objects/library/drawing/Drawable.h"
#include "objects/library/stacks/IOBookStack.h"
#include "objects/town_services/classroom/Projector.h"
#include "support/GameTest.h"

namespace lumo::library {
namespace {

// The ink found on the board when no marker has been tapped yet.
constexpr Color kRedInk{1, 0, 0, 1};
constexpr Vec2 kFreeFloor{21, -6.6F};

struct Classroom : GameTest {
  Classroom() : GameTest("School_Classroom") {}

  Drawable& Board() { return room.Get<Drawable>("Whiteboard"); }

  // Reads the board's own texture. The offset is added after the conversion, so it counts whole
  // texture pixels, not world units.
  Color InkAt(Vec2 worldPoint, glm::ivec2 pixelsOff = {0, 0}) {
    const glm::ivec2 pixel = glm::ivec2(Board().WorldToPixelCoordinates(worldPoint)) + pixelsOff;
    return Board().drawable_texture.GetPixel(pixel.x, pixel.y);
  }

  /// One frame from point to point, however far apart they are.
  void Stroke(const std::vector<Vec2>& points) {
    // The loop moves to the first point again, so a stroke of one point still sends a move. The
    // list must not be empty.
    child.Down(0, points.front());
    for (const Vec2 point : points) child.Move(0, point);
    child.Up(0);
  }

  bool IsOpen(const std::string& book) { return room.Find(book).Find("Open")->IsActiveSelf(); }
};

TEST_F(Classroom, ATouchLeavesADotAndAFastStrokeAnUnbrokenLine) {
  const Vec2 dot{15, 2};
  Stroke({dot});
  // The mark is square: (3, -3) is inked though it lies about 4.2 pixels out, while (4, 0), nearer
  // the middle, stays white.
  EXPECT_EQ(InkAt(dot, {3, -3}), kRedInk);
  EXPECT_EQ(InkAt(dot, {-3, 3}), kRedInk);
  EXPECT_EQ(InkAt(dot, {4, 0}), kWhite);

  Stroke({{11, 1}, {19, 1}});
  // Whole tenths give 81 evenly spaced samples from x 11 to 19 without adding up float errors.
  for (int tenths = 110; tenths <= 190; ++tenths) EXPECT_EQ(InkAt({tenths / 10.0F, 1}), kRedInk) << tenths;
  // This point is on the straight line from the dot at (15, 2) to the new stroke's start at (11,
  // 1), so ink here would mean the pen's last position outlived the lift.
  EXPECT_EQ(InkAt({13, 1.5F}), kWhite) << "two strokes were joined";
}

TEST_F(Classroom, AStrokeThatLeavesTheBoardStartsAfresh) {
  Stroke({{12, 1}, {15, 6}, {18, 1}});
  EXPECT_EQ(InkAt({18, 1}), kRedInk);
  // Halfway between the two ends on the board; it would be red if the stroke had been joined
  // across the part spent outside.
  EXPECT_EQ(InkAt({15, 1}), kWhite);
}

TEST_F(Classroom, OnlyTheChosenMarkerStandsRaisedAndTheDusterRubsOut) {
  const float restingY = room.Position("BlueMarker").y;
  child.Tap("BlueMarker");
  child.Tap("PinkMarker");
  child.Wait(1);
  EXPECT_NEAR(room.Position("BlueMarker").y, restingY, 0.01F);
  // Measured from the blue marker's resting height, so the test relies on both markers resting
  // level.
  EXPECT_NEAR(room.Position("PinkMarker").y, restingY + 0.5F, 0.01F);

  const Vec2 middle{15, 1};
  Stroke({{11, 1}, {19, 1}});
  child.Tap("Duster");
  Stroke({middle});
  const Color magenta{1, 0, 1, 1};
  // These four pixels pin both edges of the duster: it clears -7 to 5, which is 13 pixels, and
  // leaves -8 and 6 in the pink marker's ink.
  EXPECT_EQ(InkAt(middle, {-8, 0}), magenta);
  EXPECT_EQ(InkAt(middle, {-7, 0}), kWhite);
  EXPECT_EQ(InkAt(middle, {5, 0}), kWhite);
  EXPECT_EQ(InkAt(middle, {6, 0}), magenta);

  child.LeaveAndReturn();
  // The duster never came near this point of the magenta line, so white here means the drawing is
  // not kept between visits.
  EXPECT_EQ(InkAt({12, 1}), kWhite);
}

TEST_F(Classroom, APileOfBooksGrowsAndComesBackAsTheSameChain) {
  child.Drag("BlueBook", "VioletBook");
  child.LeaveAndReturn();
  std::vector<std::string> pile;
  // Follows childObj upwards from the bottom book, so a link lost or reordered on return shows in
  // the names.
  for (Ref<IOStack> book = room.Get<IOStack>("RedBook"); book; book = book->childObj) pile.push_back(book->Name());
  EXPECT_THAT(pile, testing::ElementsAre("RedBook", "GreenBook", "VioletBook", "BlueBook"));
  // The blue book is fourth, three steps of 0.41 above the red one: 1.23 in all.
  EXPECT_THAT(room.Position("BlueBook"), IsNear(room.Position("RedBook") + Vec2(0, 3 * 0.41F)));
}

TEST_F(Classroom, ABookOpensOnlyWithNothingOnItAndCarriesNothingWhileOpen) {
  // Called directly, so the book itself has to refuse: the violet book lies on the green one from
  // the start.
  room.Get<IOBookStack>("GreenBook").Changestate();
  EXPECT_FALSE(IsOpen("GreenBook"));

  const float shutWidth = room.Get<IOBookStack>("BlueBook").Width();
  child.Tap("BlueBook");
  EXPECT_TRUE(IsOpen("BlueBook"));
  EXPECT_GT(room.Get<IOBookStack>("BlueBook").Width(), shutWidth);
  child.Drag("VioletBook", "BlueBook");
  EXPECT_FALSE(room.IsIn("VioletBook", "BlueBook"));
}

TEST_F(Classroom, APileRefusesAnotherCategoryAndWhatIsTooWide) {
  IOStack& violet = room.Get<IOStack>("VioletBook");
  EXPECT_FALSE(violet.OnHandleInteractee(room.Get<IOStack>("OrangeLunchBox")));
  EXPECT_FALSE(violet.OnHandleInteractee(room.Get<core::IObject>("Apple")));
  // The green book already carries the violet one, so it has no place for another.
  EXPECT_FALSE(room.Get<IOStack>("GreenBook").OnHandleInteractee(room.Get<IOStack>("BlueBook")));
  child.Tap("BlueBook");
  // The violet book takes the blue one while it is shut; opening makes it wider, and that alone
  // turns the answer.
  EXPECT_FALSE(violet.OnHandleInteractee(room.Get<IOStack>("BlueBook")));
}

TEST_F(Classroom, AStoryBookIsOpenWhileItIsHeld) {
  child.Tap("DrawerButton");
  child.Wait(1);
  child.Tap("KidsTab");
  child.Wait(1);
  child.Drag("Zoe", {23, -3});
  child.Tap("DrawerButton");
  child.Wait(1);
  // The second round shows that being put down leaves the book ready to open again.
  for (int round = 0; round < 2; ++round) {
    child.Drag("StoryBook", room.Get<characters::CharacterHand>("Zoe"));
    ASSERT_TRUE(room.IsIn("StoryBook", "Zoe"));
    EXPECT_TRUE(IsOpen("StoryBook"));
    child.Drag("StoryBook", {28, -6.6F});
    EXPECT_FALSE(IsOpen("StoryBook"));
  }
}

TEST_F(Classroom, AShutBackpackTakesNothingAndKeepsWhatItHolds) {
  child.Drag("Crayon", "LimeBackpack");
  EXPECT_FALSE(room.IsIn("Crayon", "LimeBackpack"));

  child.Tap("Backpack");
  child.Drag("Pencil", "Backpack");
  child.Tap(room.Position("Backpack") + Vec2(0, 0.1F));
  child.LeaveAndReturn();
  ASSERT_TRUE(room.IsIn("Pencil", "Backpack"));
  // Still inside after the visit, but out of a finger's reach while the backpack is shut.
  EXPECT_THAT(room.Touchables(), testing::Not(testing::Contains(Ref(room.Get<core::IObject>("Pencil")))));

  child.Tap("Backpack");
  child.Drag("Pencil", kFreeFloor);
  EXPECT_FALSE(room.IsIn("Pencil", "Backpack"));
  // One pencil only: the visit neither lost it nor left a copy behind.
  EXPECT_EQ(room.Count("Pencil"), 1);
}

TEST_F(Classroom, PaperPlanesAreGoneAtTheNextVisitWhereverTheyLie) {
  const auto planes = [&] {
    // Adds up all three kinds, so the test does not depend on which kind comes out.
    return room.Count("PaperPlane") + room.Count("PinkPaperPlane") + room.Count("YellowPaperPlane");
  };
  child.Drag("PlaneBox", {47, -6.6F});
  child.Drag("PlaneBox", "WindowSill");
  EXPECT_EQ(planes(), 2);
  child.LeaveAndReturn();
  EXPECT_EQ(planes(), 0);
}

struct ClassroomProjector : Classroom {
  services::IOProjector_Presentation& Projector() { return room.Get<services::IOProjector_Presentation>("Projector"); }
  // Search::All is needed to find a node that is switched off; the result then tells whether it is
  // showing.
  bool Shown(std::string_view name) { return room.Find(name, Search::All).IsActive(); }
  bool InProjector(std::string_view disc) {
    return room.Find(disc, Search::All).IsWithin(room.Find("Projector", Search::All));
  }
  // Joins the names of all slides showing, so two at once give a string such as
  // "SlideAnimalsSlideShapes" that matches no expected value. Empty means none.
  std::string SlideShown() {
    std::string shown;
    for (const char* slide : {"SlidePlanets", "SlideAnimals", "SlideShapes"}) {
      if (Shown(slide)) shown += slide;
    }
    return shown;
  }
};

TEST_F(ClassroomProjector, ADiscShowsItsSlideUntilTheLampIsPutOutAndComesBackAsItWasLeft) {
  child.Drag("AnimalsDisc", "Projector");
  child.Wait(0.3F);
  EXPECT_EQ(SlideShown(), "") << "it warms up first";
  EXPECT_TRUE(Shown("AnimalsDisc"));
  // 1.9 seconds after the drop the warm-up is over: the slide has come on and the disc has been
  // hidden.
  child.Wait(1.6F);
  EXPECT_EQ(SlideShown(), "SlideAnimals");
  EXPECT_FALSE(Shown("AnimalsDisc"));
  EXPECT_EQ(Projector().currentState, 1);
  child.Drag("ShapesDisc", "Projector");
  child.Wait(2);
  EXPECT_FALSE(InProjector("ShapesDisc")) << "one disc at a time, even a hidden one";
  EXPECT_EQ(SlideShown(), "SlideAnimals");
  // It fell to the wall behind the cart, where a finger on the projector, which only takes taps, would pick it up.
  child.Drag("ShapesDisc", {19.4F, -7.4F});

  // Left shining, it shines on return, once; left off, the disc is seen in it.
  for (const bool shining : {true, false}) {
    child.LeaveAndReturn();
    child.Wait(1);
    // Counts hidden discs too, so a second copy made on return cannot go unnoticed.
    EXPECT_EQ(room.FindAll("AnimalsDisc", Search::All).size(), 1U) << shining;
    EXPECT_TRUE(InProjector("AnimalsDisc")) << shining;
    EXPECT_EQ(SlideShown(), shining ? "SlideAnimals" : "") << shining;
    EXPECT_EQ(Shown("AnimalsDisc"), !shining) << shining;
    // Only the first round puts the lamp out, which sets up the second return with the lamp off
    // and the disc still inside.
    if (shining) {
      child.Tap("Projector");
      child.Wait(0.5F);
      EXPECT_EQ(SlideShown(), "");
      EXPECT_TRUE(Shown("AnimalsDisc"));
    }
  }
  child.Tap("Projector");
  child.Wait(2);
  EXPECT_EQ(SlideShown(), "SlideAnimals");
  child.Tap("Projector");
  child.Wait(0.5F);
  child.Drag("AnimalsDisc", kFreeFloor);
  child.Wait(1);
  EXPECT_FALSE(InProjector("AnimalsDisc"));
  child.Tap("Projector");
  child.Wait(2);
  EXPECT_EQ(SlideShown(), "") << "nothing to show";
}

TEST_F(ClassroomProjector, ADiscTakenWhileItWarmsUpStaysAndFreesIt) {
  child.Drag("SlideDisc", "Projector");
  // Still within the warm-up: the slide comes on somewhere between 0.3 and 1.9 seconds after the
  // drop.
  child.Wait(0.8F);
  child.Drag("SlideDisc", kFreeFloor);
  // Long enough to pass the moment when the disc would have been hidden and the slide lit, so a
  // step left pending would show.
  child.Wait(2);
  EXPECT_TRUE(Shown("SlideDisc"));
  EXPECT_FALSE(InProjector("SlideDisc"));
  EXPECT_EQ(SlideShown(), "");
  EXPECT_EQ(Projector().currentState, 0);
  EXPECT_EQ(room.Get<Animator>("Projector").CurrentState(), "anim0");

  child.Drag("ShapesDisc", "Projector");
  child.Wait(2);
  EXPECT_EQ(SlideShown(), "SlideShapes");

  // A quick tap back and forth leaves it shining, with the disc hidden.
  child.Tap("Projector");
  // No wait between the taps, so whatever the first one set going must not undo the second.
  child.Tap("Projector");
  child.Wait(2);
  EXPECT_EQ(SlideShown(), "SlideShapes");
  EXPECT_FALSE(Shown("ShapesDisc"));
}

TEST_F(ClassroomProjector, TappedOnWhileEmptyItTakesNoDisc) {
  // Without this tap the same drag would put the disc in, as the tests above show.
  child.Tap("Projector");
  child.Drag("SlideDisc", "Projector");
  child.Wait(2);
  EXPECT_FALSE(InProjector("SlideDisc"));
  EXPECT_EQ(SlideShown(), "");
}

}  // namespace
}  // namespace lumo::library
