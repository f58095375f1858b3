/*
 * Checks the classroom's chalk, picture, poster and folding boards, and then the photo frames of a
 * museum gallery. Chalk is judged by reading pixels from the board's texture after simulated
 * strokes, the other pieces by their holder, their open or rolled look and their current sprite.
 * Where something is pinned or framed, the test leaves the room and returns, so the saved state
 * has to bring back the same look in the same holder, and only once.
 */
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/library/drawing/Drawable.h"
#include "objects/town_services/classroom/Boards.h"
#include "support/GameTest.h"

namespace lumo::services {
namespace {

struct ClassroomBoards : GameTest {
  ClassroomBoards() : GameTest("School_Classroom") {}

  library::Drawable& Chalk() { return room.Get<library::Drawable>("ChalkBoard"); }
  Vec2 ChalkMiddle() { return Vec2(Chalk().Bounds().Center()); }

  Color ColourAt(Vec2 worldPoint) {
    // The texture is read by whole pixels, so the world point is converted first and its fraction
    // cut off.
    const glm::ivec2 pixel(Chalk().WorldToPixelCoordinates(worldPoint));
    return Chalk().drawable_texture.GetPixel(pixel.x, pixel.y);
  }

  /// Whether the board is clean there; its pixels hold the colour to a byte.
  bool IsClean(Vec2 worldPoint) {
    const Color off = ColourAt(worldPoint) - Chalk().Reset_Colour;
    // The largest difference of the four channels decides. One byte step is 1/255, about 0.004, so
    // a channel may be off by two steps but not by three.
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.01F;
  }

  void Scribble(Vec2 at) {
    // The place is scrolled to first, so that the finger can reach it.
    child.ScrollTo(at.x);
    child.Down(0, at);
    // The stroke starts at the given point and runs 0.6 to the right, so the point itself is where
    // to look for chalk.
    child.Move(0, at + Vec2(0.6F, 0));
    child.Up(0);
  }

  bool CardShown() { return room.Find("PictureBoard/Card", Search::All).IsActiveSelf(); }
  // Also asked while the card is hidden, when it must still hold the picture last shown.
  std::string CardPicture() {
    return room.Find("PictureBoard").Find("Card/Picture")->Get<SpriteRenderer>()->sprite.Guid();
  }
  Rect Pinned(const std::string& name) { return room.Get<Poster>(name).TouchCollider().Bounds(); }
  bool IsOpen(const std::string& name) { return room.Find(name + "/Open", Search::All).IsActiveSelf(); }
};

TEST_F(ClassroomBoards, ThePictureBoardShowsTheNextLetterEachTimeItComesUpAndEveryTapWipesTheChalk) {
  const std::vector<Sprite>& pictures = room.Get<IOPictureBoard>("PictureBoard").alphabeticalPictures;
  ASSERT_EQ(pictures.size(), 26U);
  EXPECT_FALSE(CardShown());

  // The picture moves on only when the card comes up: 1 shown, 1 hidden, 2 shown, 2 hidden. Index
  // 0 is passed over at the first tap.
  const struct {
    bool shown;
    int picture;
  } taps[] = {{true, 1}, {false, 1}, {true, 2}, {false, 2}};
  for (const auto& [shown, picture] : taps) {
    // Fresh chalk before each tap, or the board would still be clean from the tap before and the
    // check would prove nothing.
    Scribble(ChalkMiddle());
    EXPECT_FALSE(IsClean(ChalkMiddle()));
    child.Tap("PictureBoard");
    EXPECT_EQ(CardShown(), shown);
    EXPECT_EQ(CardPicture(), pictures[picture].Guid());
    EXPECT_TRUE(IsClean(ChalkMiddle())) << "the tap left the chalk";
  }
}

TEST_F(ClassroomBoards, TheDusterRubsWideWhileHeldAndGoesBackToItsLedgeLeavingThePenAsItWas) {
  const Vec2 resting = room.Position("ChalkDuster");
  Scribble(ChalkMiddle() + Vec2(0, -0.3F));
  // Kept because holding the duster turns the pen to the board's own colour, and this one has to
  // come back afterwards.
  const Color chalk = Chalk().Pen_Colour;

  // It rubs a little above the finger that holds it.
  child.Down(0, "ChalkDuster");
  EXPECT_EQ(Chalk().Pen_Width, Duster::kRubWidth);
  EXPECT_EQ(Chalk().Pen_Colour, Chalk().Reset_Colour);
  for (const float x : {-0.4F, 0.0F, 0.4F, 0.8F}) {
    // The finger passes 2 below the middle while the chalk lies 0.3 below it, so the rubbing has
    // to reach 1.7 above the finger.
    child.Move(0, ChalkMiddle() + Vec2(x, -2));
    child.Wait(0.05F);
  }
  child.Up(0);
  EXPECT_TRUE(IsClean(ChalkMiddle() + Vec2(0, -0.3F)));
  EXPECT_EQ(Chalk().Pen_Width, library::Drawable::kMarkerWidth);
  EXPECT_EQ(Chalk().Pen_Colour, chalk);

  // The duster needs time to travel back to its ledge after it is let go.
  child.Wait(1);
  EXPECT_THAT(room.Position("ChalkDuster"), IsNear(resting));
  EXPECT_EQ(room.HolderOf("ChalkDuster"), "ClassBoards");
  Scribble(ChalkMiddle());
  EXPECT_EQ(ColourAt(ChalkMiddle()), chalk) << "the chalk draws again";
}

TEST_F(ClassroomBoards, APosterOpensWherePinnedPushedInsideTheBoardAndStaysSoNextTime) {
  const Rect board = room.Get<PosterBoard>("Cork").Bounds();
  EXPECT_EQ(room.HolderOf("RollPoster"), "PosterCorner");
  EXPECT_TRUE(IsOpen("RollPoster"));

  // Open, the sheet is 1.26 wide: let go so that it would hang past the left edge.
  child.Drag("PlanetPoster", Vec2(board.min.x + 0.3F, board.Center().y - 0.8F));
  child.Wait(1);
  ASSERT_EQ(room.HolderOf("PlanetPoster"), "PosterCorner");
  EXPECT_TRUE(IsOpen("PlanetPoster"));
  EXPECT_NEAR(Pinned("PlanetPoster").min.x, board.min.x, 0.05F);

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("PlanetPoster"), 1);
  EXPECT_EQ(room.HolderOf("PlanetPoster"), "PosterCorner");
  EXPECT_TRUE(IsOpen("PlanetPoster"));
  EXPECT_NEAR(Pinned("PlanetPoster").min.x, board.min.x, 0.05F);

  // Taken down, it rolls up at once and stays rolled on the floor.
  child.PickUp("PlanetPoster");
  EXPECT_FALSE(IsOpen("PlanetPoster"));
  child.CarryTo(Vec2(44, -6.5F));
  child.LetGo();
  child.Wait(1);
  EXPECT_FALSE(IsOpen("PlanetPoster"));
  EXPECT_NE(room.HolderOf("PlanetPoster"), "PosterCorner");
}

TEST_F(ClassroomBoards, FoldedPaperTakesTheNextFoldAtEachTapAndCanBePinned) {
  const IOOragami& paper = room.Get<IOOragami>("PaperFold");
  // Looks the paper up at each call, so it can still be used after the room was left.
  const auto fold = [&] { return room.Get<SpriteRenderer>("PaperFold").sprite.Guid(); };
  // The folds go round: from 0 to 1, 2 and back to 0.
  for (const int next : {1, 2, 0}) {
    child.Tap("PaperFold");
    EXPECT_EQ(fold(), paper.sprites[next].Guid());
  }
  // One more tap leaves it at fold 1, so that a paper restored to its first fold would be noticed
  // after the return.
  child.Tap("PaperFold");
  child.Drag("PaperFold", "Cork");
  child.Wait(1);
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("PaperFold"), 1);
  EXPECT_EQ(room.HolderOf("PaperFold"), "PosterCorner");
  EXPECT_EQ(fold(), room.Get<IOOragami>("PaperFold").sprites[1].Guid());
}

}  // namespace
}  // namespace lumo::services

namespace lumo::services {
namespace {

struct GalleryFrames : GameTest {
  GalleryFrames() : GameTest("Museum_Gallery") {}

  bool IsOpen(const std::string& name) { return room.Find(name + "/Open", Search::All).IsActiveSelf(); }
  IOFramePhoto& Photo(const std::string& name) { return room.Get<IOFramePhoto>(name); }
};

TEST_F(GalleryFrames, AFrameTakesOnlyItsOwnPhotoWhichOpensThereAndComesBackSo) {
  // Tried while the frame is still empty, so that it can only be refused for its number and not
  // for want of room.
  child.Drag("RocketPhoto", "PhotoFrame");
  child.Wait(1);
  EXPECT_NE(room.HolderOf("RocketPhoto"), "PhotoFrame") << "another number";

  child.Drag("DinoPhoto", "PhotoFrame");
  child.Wait(1);
  ASSERT_EQ(room.HolderOf("DinoPhoto"), "PhotoFrame");
  EXPECT_TRUE(IsOpen("DinoPhoto"));
  EXPECT_THAT(room.Position("DinoPhoto"), IsNear(room.Position("PhotoFrame/Frame/PhotoPlace")));

  // Its picture, held still as it opened, runs at the first tap and then turns one way and back.
  child.Tap("DinoPhoto");
  EXPECT_EQ(Photo("DinoPhoto").tap, 0);
  child.Tap("DinoPhoto");
  EXPECT_EQ(Photo("DinoPhoto").tap, 1);
  child.Tap("DinoPhoto");
  EXPECT_EQ(Photo("DinoPhoto").tap, 0);
  // Counted over the whole test, so it takes in more than the three taps.
  EXPECT_EQ(room.TimesHeard("camera"), 4);

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("DinoPhoto"), 1);
  EXPECT_EQ(room.HolderOf("DinoPhoto"), "PhotoFrame");
  EXPECT_TRUE(IsOpen("DinoPhoto"));

  // Taken out, it rolls up and the frame is free again.
  child.Drag("DinoPhoto", Vec2(22.6F, -6.6F));
  child.Wait(1);
  EXPECT_FALSE(IsOpen("DinoPhoto"));
  // The frame keeps its own note of being occupied, which has to be cleared when the photo is
  // taken out.
  EXPECT_FALSE(room.Get<IOFrame>("PhotoFrame/Frame").childpresent);
  // The second return checks the opposite state: a photo saved rolled up must not come back open.
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("DinoPhoto"), 1);
  EXPECT_FALSE(IsOpen("DinoPhoto"));
}

}  // namespace
}  // namespace lumo::services
