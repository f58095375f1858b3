/*
 * Plays the classroom's sum board by tapping its plate and answers and reading the labels and the
 * slate's pixels back. A tap on the plate shows or hides the sum; a picked answer is added to the
 * question and marked, and a new sum follows within about two seconds. The expected result is read
 * from the board's own field c, so the tests hold for whatever sum is drawn. The fixture's helpers
 * look things up at the call and so go on working after the room has been left.
 */
#include "engine/ui/Text.h"
#include "minigames/MathsGames.h"
#include "objects/library/drawing/Drawable.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::IOMathBoard;

// The classroom's chalkboard asks sums from its plate, and its slate is for working them out.
struct MathsBoard : WithGuests {
  MathsBoard() : WithGuests("School_Classroom") {}

  IOMathBoard& Board() { return room.Get<IOMathBoard>("Plate"); }
  library::Drawable& Slate() { return room.Get<library::Drawable>("Slate"); }
  bool IsShown(std::string_view name) { return room.Find(name, Search::All).IsActive(); }
  std::string Shown(std::string_view name) { return room.Find(name, Search::All).Get<Text>()->text; }
  // Returns the name of the first answer label that is right or wrong, as asked. If c is 7 and the
  // labels read 3, 7, 9, then Answer(true) gives the second and Answer(false) the first. The name
  // is empty if no label fits.
  std::string Answer(bool right) {
    for (int i = 1; i <= 5; ++i) {
      const std::string name = "BoardAnswer" + std::to_string(i);
      if ((Shown(name) == std::to_string(Board().c)) == right) return name;
    }
    return {};
  }
  Color SlateAt(Vec2 worldPoint) {
    const Vec2 pixel = Slate().WorldToPixelCoordinates(worldPoint);
    return Slate().drawable_texture.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }
};

TEST_F(MathsBoard, ItAsksASumAndANewOneAfterEachAnswer) {
  EXPECT_FALSE(IsShown("SumCanvas"));
  child.Tap("Plate");
  child.Wait(0.5F);
  ASSERT_TRUE(IsShown("SumCanvas"));
  EXPECT_FALSE(IsShown("BoardRight"));
  EXPECT_FALSE(IsShown("BoardWrong"));
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(room.Find("BoardAnswer" + std::to_string(i)).Get<Text>()->Fits());

  // A wrong answer is marked, and answers are not taken until the next sum.
  std::string question = Shown("BoardQuestion");
  // The name and the text are both read before the tap, because the labels change with the next
  // sum.
  const std::string wrong = Answer(false);
  const std::string picked = Shown(wrong);
  child.Tap(wrong);
  child.Wait(0.2F);
  EXPECT_TRUE(IsShown("BoardWrong"));
  EXPECT_EQ(Shown("BoardQuestion"), question + " " + picked);
  // This tap falls while the wrong answer is still marked. Had it been taken, the question would
  // end in the right number and not in the one picked first.
  child.Tap(Answer(true));
  child.Wait(0.2F);
  EXPECT_EQ(Shown("BoardQuestion"), question + " " + picked);
  child.Wait(2);
  EXPECT_FALSE(IsShown("BoardWrong"));
  EXPECT_NE(Shown("BoardQuestion"), question + " " + picked);

  // A right one too is followed by a new sum.
  question = Shown("BoardQuestion");
  const std::string right = Shown(Answer(true));
  child.Tap(Answer(true));
  child.Wait(0.2F);
  EXPECT_TRUE(IsShown("BoardRight"));
  EXPECT_EQ(Shown("BoardQuestion"), question + " " + right);
  child.Wait(2);
  EXPECT_FALSE(IsShown("BoardRight"));
  EXPECT_EQ(Board().isChecking, false);
}

TEST_F(MathsBoard, EachTapWipesTheSlateAndTheSumsStartAfresh) {
  const Vec2 middle = room.Position("MathsBoard") + Vec2(0.3F, 3);  // above the answers
  const Color clean = SlateAt(middle);
  child.Tap("YellowChalk");
  // The stroke runs 0.6 to either side of the middle, so the pixel sampled there lies on the line.
  child.Down(0, middle - Vec2(0.6F, 0));
  child.Move(0, middle);
  child.Move(0, middle + Vec2(0.6F, 0));
  child.Up(0);
  EXPECT_NE(SlateAt(middle), clean);
  child.Tap("Plate");
  child.Wait(0.5F);
  EXPECT_EQ(SlateAt(middle), clean);

  // Put away while an answer is judged, the board comes back with a sum that takes answers.
  child.Tap(Answer(true));
  child.Wait(0.5F);
  child.Tap("Plate");
  child.Wait(0.5F);
  EXPECT_FALSE(IsShown("SumCanvas"));
  child.LeaveAndReturn();
  EXPECT_FALSE(IsShown("SumCanvas"));
  // Twenty rounds of opening, answering and closing must leave as many touchable things as before.
  // A round takes 0.8 seconds, less than the time allowed above for an answer to be judged, so
  // anything still pending from one round would run into the next and show there as a stray mark
  // or a refused answer.
  const int things = static_cast<int>(room.Touchables().size());
  for (int time = 0; time < 20; ++time) {
    child.Tap("Plate");
    child.Wait(0.3F);
    ASSERT_TRUE(IsShown("SumCanvas"));
    ASSERT_FALSE(IsShown("BoardRight"));
    ASSERT_FALSE(IsShown("BoardWrong"));
    child.Tap(Answer(false));
    child.Wait(0.2F);
    ASSERT_TRUE(IsShown("BoardWrong")) << time;
    child.Tap("Plate");
    child.Wait(0.3F);
    ASSERT_FALSE(IsShown("SumCanvas"));
  }
  EXPECT_EQ(static_cast<int>(room.Touchables().size()), things);
}

}  // namespace
}  // namespace lumo
