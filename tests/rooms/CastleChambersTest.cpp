/*
 * Tries the castle's upper room by touch: a clothes rail, a shower hose, a trolley, a cupboard,
 * and smaller things such as the broom and the toilet. Where something is to be kept, the test
 * brings it into a new state, leaves and returns or relaunches, and looks it up again to check its
 * place, count or order. Four tests also note RescuedSoFar at the start and expect the same number
 * at the end, so a thing that came back only by being rescued would fail them.
 */
#include "core/systems/SceneItems.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "islands/princess_castle/Household.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using princess_castle::IEWardrobe_Princess;
using princess_castle::IOCupboard_Princess;
using princess_castle::IOShower_Princess;

struct CastleChambers : WithGuests {
  CastleChambers() : WithGuests("Castle_Chambers") {}

  IEWardrobe_Princess& Rail() { return room.Get<IEWardrobe_Princess>("ClothesRail"); }

  /// The names of what hangs on the rail, left to right.
  std::vector<std::string> OnTheRail() {
    // The order is that of Clothes(), so comparing the whole list checks at once what hangs there,
    // in which order, and that nothing hangs twice.
    std::vector<std::string> names;
    for (const Ref<core::IObject>& cloth : Rail().Clothes()) names.push_back(cloth->Name());
    return names;
  }

  // The clothes move with Contents, so its local x is how far the rail is scrolled: 0 at rest, 5.6
  // at the right end.
  float RailX() { return room.Find("ClothesRail/Contents").LocalPosition().x; }
};

TEST_F(CastleChambers, TheKitchenStairsLeadUpHereAndBackDownAndTheShopIsStillBeyond) {
  game.Open("ClothShop_Floor");
  child.Wait(3);
  child.Tap("MagicMirror");
  child.Wait(1);
  child.GoThrough("MagicMirror/Pane/Castle");
  ASSERT_EQ(room.Name(), "Castle_Kitchen");
  ASSERT_TRUE(LeadsThereAndBack("Stairs", "Castle_Chambers", "Stairs"));
  // The there-and-back check ends in the kitchen again, where this looking glass is; it leads to
  // the shop from which the test set out.
  child.GoThrough("LookingGlass");
  ASSERT_EQ(room.Name(), "ClothShop_Floor");
}

TEST_F(CastleChambers, TheRailScrollsSpringsBackAndHandsOutItsClothesWhichHangAgainInOrder) {
  const int rescued = core::RescuedSoFar();
  const std::vector<std::string> hung{"PinkGown", "ErmineCape", "TealGown", "StarRobe"};
  ASSERT_EQ(OnTheRail(), hung);
  // Two kinds of limit: the finger can pull the rail as far as 5.6 to either side, but when let go
  // it settles at the soft limit, here 0.
  EXPECT_FLOAT_EQ(Rail().LeftLimit(), -5.6F);
  EXPECT_FLOAT_EQ(Rail().RightLimit(), 5.6F);
  EXPECT_FLOAT_EQ(Rail().RightLimitSoft(), 0) << "all of it is in view, so it settles in the middle";
  EXPECT_FALSE(IsInReach("PinkGown")) << "the rail, not the room, takes the touches on what hangs on it";

  // Dragged by the bar between two clothes, it scrolls with the finger, no further than its ends, and springs back.
  const Vec2 bar = room.Position("ClothesRail/Contents") + Vec2(0, -1.5F);
  child.PickUp(bar);
  child.CarryTo(bar + Vec2(3, 0));
  child.Wait(0.2F);
  EXPECT_NEAR(RailX(), 3, 0.05F);
  // The finger is now 9 to the right of where it began, yet the rail stops at 5.6.
  child.CarryTo(bar + Vec2(9, 0));
  child.Wait(0.2F);
  EXPECT_FLOAT_EQ(RailX(), 5.6F);
  // A second finger on it meanwhile is not taken: it neither scrolls it nor lets it spring back.
  child.Down(1, bar + Vec2(-2, 0));
  // This finger moves 4 to the left. Had it been taken, the rail would have gone from 5.6 to 1.6;
  // had its lifting counted as letting go, the rail would have started back to 0. The first finger
  // stays down throughout.
  child.Move(1, bar + Vec2(-6, 0));
  child.Wait(0.2F);
  child.Up(1);
  EXPECT_FLOAT_EQ(RailX(), 5.6F);
  child.LetGo();
  child.Wait(2);
  EXPECT_NEAR(RailX(), 0, 0.01F);
  EXPECT_EQ(OnTheRail(), hung) << "scrolling takes nothing off";

  // A finger that moves from the cape takes it off; the others close up. Hung again between the gowns, it goes there.
  child.PickUp(room.Find("ErmineCape"));
  // A pull of 0.4 downwards is enough to take the cape off, whereas the sideways pull on the bar
  // only scrolled.
  child.CarryTo(Vec2(room.Position("ErmineCape")) + Vec2(0, -0.4F));
  EXPECT_EQ(OnTheRail(), (std::vector<std::string>{"PinkGown", "TealGown", "StarRobe"}));
  child.CarryTo({29.4F, -7.3F});
  child.LetGo();
  child.Wait(1);
  EXPECT_EQ(room.HolderOf("ErmineCape"), "");
  EXPECT_TRUE(IsInReach("ErmineCape"));
  // Dropped 1 to the right of TealGown, so it hangs after that one, third in the row. Its old
  // place was second, so the new order proves that the place of the drop decides.
  child.Drag("ErmineCape", Vec2(room.Position("TealGown")) + Vec2(1, 1.5F));
  child.Wait(1);
  ASSERT_EQ(OnTheRail(), (std::vector<std::string>{"PinkGown", "TealGown", "ErmineCape", "StarRobe"}));

  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    EXPECT_EQ(OnTheRail(), (std::vector<std::string>{"PinkGown", "TealGown", "ErmineCape", "StarRobe"})) << visit;
    // Each of the four is counted, since a cloth could come back both on the rail and in the room.
    for (const std::string& cloth : hung) EXPECT_EQ(room.Count(cloth), 1) << cloth << visit;
    EXPECT_FALSE(IsInReach("ErmineCape")) << visit;
  }
  EXPECT_EQ(core::RescuedSoFar(), rescued) << "the rail keeps its clothes in its own record";
}

TEST_F(CastleChambers, TheShowerHeadPullsItsHoseAlongAndHangsBackOnItsHook) {
  const int rescued = core::RescuedSoFar();
  // Reads the last point anew at each call, so it follows the hose as it moves and still works
  // after LeaveAndReturn.
  auto hoseEnd = [&] { return room.Get<LineRenderer>("Shower/Hose").points.back(); };
  const auto& head = room.Get<IOShower_Princess>("Head");
  // Taken before the head is touched, as the number of points the hose must have again after it
  // has been pulled out and dropped.
  const size_t samples = head.Samples().size();
  ASSERT_GT(samples, 20U);
  EXPECT_LT(glm::distance(hoseEnd(), Vec2(head.Position())), 0.2F) << "the hose ends at the head";

  child.PickUp("Head");
  child.CarryTo({11, -6});
  child.Wait(0.5F);
  EXPECT_NEAR(room.Find("Head").Angle(), -90, 0.5F) << "held out, turned to spray";
  EXPECT_LT(glm::distance(hoseEnd(), Vec2(room.Position("Head"))), 0.2F) << "the hose follows it";
  child.LetGo();
  child.Wait(1);
  EXPECT_NEAR(room.Find("Head").Angle(), 0, 0.5F);
  EXPECT_EQ(room.Get<LineRenderer>("Shower/Hose").points.size(), samples) << "as many points as at first";

  // Let go 1 below the hook, from where the hook still takes it. This proves that it can be hung
  // up by hand before the next part leaves it lying.
  child.Drag("Head", Vec2(room.Position("Shower/Hook")) - Vec2(0, 1));
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Head", "Shower/Hook"));

  // Left lying about, it is back on its hook at the next visit, once, with its hose.
  child.Drag("Head", {9, -6.5F});
  child.Wait(1);
  // Needed before leaving: if the hook had caught the head here, the check after the return would
  // prove nothing.
  ASSERT_FALSE(room.IsIn("Head", "Shower/Hook"));
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Head"), 1);
  EXPECT_TRUE(room.IsIn("Head", "Shower/Hook"));
  EXPECT_LT(glm::distance(hoseEnd(), Vec2(room.Position("Head"))), 0.2F);
  EXPECT_EQ(core::RescuedSoFar(), rescued);
}

TEST_F(CastleChambers, TheTrolleyRollsOnlyAlongItsRunnerAndKeepsWhatIsOnIt) {
  const int rescued = core::RescuedSoFar();
  const Vec3 start = room.Find("Trolley").Position();
  ASSERT_TRUE(room.IsIn("Teapot", "TrolleyTrack/Trolley"));

  child.PickUp("Trolley");
  // Moves 0.8 to the left as well as 3 up, so the trolley really is being pulled while its height
  // is checked.
  child.CarryTo(Vec2(start) + Vec2(-0.8F, 3));
  child.Wait(0.5F);
  EXPECT_NEAR(room.Find("Trolley").Position().y, start.y, 0.001F) << "up and down, it stays on its line";
  // The finger goes 6 to the right of the start, but the runner ends at 1.4, so the trolley stands
  // at start.x + 1.4.
  child.CarryTo(Vec2(start) + Vec2(6, -2));
  child.Wait(0.5F);
  EXPECT_NEAR(room.Find("Trolley").Position().x, start.x + 1.4F, 0.001F) << "and stops at its end";
  child.LetGo();
  child.Wait(1);
  const Vec3 left = room.Find("Trolley").Position();
  EXPECT_NEAR(left.y, start.y, 0.001F);
  EXPECT_NEAR(left.z, start.z, 0.001F);
  EXPECT_TRUE(room.IsIn("Teapot", "TrolleyTrack/Trolley")) << "what is on it rolls along";
  child.Drag("PlushUnicorn", Vec2(room.Position("TrolleyTrack/Trolley/Low")) + Vec2(-0.9F, 1));
  ASSERT_TRUE(room.IsIn("PlushUnicorn", "TrolleyTrack/Trolley"));

  // Where the teapot stands, measured from the trolley and not from the room. Below, left.x can
  // serve again as the trolley's place because the line before has just checked that it is still
  // there.
  const float teapotOn = room.Position("Teapot").x - left.x;
  // Two returns and then a relaunch: a small shift made at each loading would add up over the
  // three rounds and pass the 0.01 allowed.
  for (int visit = 0; visit < 3; ++visit) {
    if (visit < 2) child.LeaveAndReturn();
    if (visit == 2) child.Relaunch();
    EXPECT_NEAR(room.Find("Trolley").Position().x, left.x, 0.01F) << visit;
    EXPECT_NEAR(room.Position("Teapot").x - left.x, teapotOn, 0.01F)
        << "it stays where it stood on the trolley" << visit;
    EXPECT_EQ(room.Count("PlushUnicorn"), 1) << visit;
    EXPECT_EQ(room.Count("Teapot"), 1) << visit;
    EXPECT_TRUE(room.IsIn("PlushUnicorn", "TrolleyTrack/Trolley")) << visit;
    EXPECT_TRUE(room.IsIn("Teapot", "TrolleyTrack/Trolley")) << visit;
  }
  EXPECT_EQ(core::RescuedSoFar(), rescued);
}

TEST_F(CastleChambers, TheCupboardShowsItsShelvesOnlyWhileOpenAndKeepsWhatIsOnThem) {
  const int rescued = core::RescuedSoFar();
  auto& cupboard = room.Get<IOCupboard_Princess>("CastleCupboard");
  ASSERT_TRUE(cupboard.ShelvesShown());
  ASSERT_TRUE(room.IsIn("HeartGlasses", "CastleCupboard"));

  // Closing hides the shelves after 0.3 s, and the doors swing shut after the delay.
  child.Tap({room.Position("CastleCupboard").x, -0.6F});
  // The two waits stand on either side of the 0.3 s: at 0.2 s the shelves must still show, at 0.4
  // s they must be gone.
  child.Wait(0.2F);
  EXPECT_TRUE(cupboard.ShelvesShown());
  child.Wait(0.2F);
  EXPECT_FALSE(cupboard.ShelvesShown());
  EXPECT_EQ(room.Count("HeartGlasses"), 0) << "out of sight and reach";

  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    // Looked up again in each round, as the reference cupboard was taken before the room was left.
    auto& back = room.Get<IOCupboard_Princess>("CastleCupboard");
    EXPECT_EQ(back.currentState, 0) << visit;
    EXPECT_FALSE(back.ShelvesShown()) << visit;
    EXPECT_TRUE(room.Find("CastleCupboard/Shut").IsActive()) << visit;
    EXPECT_EQ(room.Count("HeartGlasses"), 0) << "hidden with its shelf" << visit;
    // Count gives 0 for what is hidden, which would look the same if the glasses were lost. The
    // search with Search::All tells the two apart: there is still exactly one pair.
    EXPECT_EQ(room.FindAll("HeartGlasses", Search::All).size(), 1U) << visit;
  }

  // Opening shows the doors at once and the shelves after the delay, with what was on them.
  child.Tap("CastleCupboard");
  // Checked with no wait after the tap, whereas the shelves are given 0.5 s, more than their
  // delay.
  EXPECT_TRUE(room.Find("CastleCupboard/Open").IsActive());
  child.Wait(0.5F);
  EXPECT_TRUE(room.Get<IOCupboard_Princess>("CastleCupboard").ShelvesShown());
  EXPECT_TRUE(IsInReach("HeartGlasses"));
  EXPECT_TRUE(room.IsIn("HeartGlasses", "CastleCupboard"));
  EXPECT_EQ(core::RescuedSoFar(), rescued);
}

TEST_F(CastleChambers, TissuesAreFlushedOrBinnedAndTheSeatSoundsTakeTurns) {
  // Both counts are noted first and only the increase is checked, so sounds heard before the first
  // flush do not matter.
  const int close = room.TimesHeard("lid close");
  const int open = room.TimesHeard("lid open");
  child.Drag("TissueRoll", {14.8F, -2.4F});
  EXPECT_EQ(room.Count("TissueRoll"), 1) << "the tissue went down the toilet";
  // Read straight after the drop, while the flush is still running; 1.5 s later the seat is back.
  EXPECT_FALSE(room.Find("CastleToilet/Seat", Search::All).IsActive()) << "the seat is off while it flushes";
  child.Wait(1.5F);
  EXPECT_TRUE(room.Find("CastleToilet/Seat").IsActive());
  EXPECT_EQ(room.TimesHeard("lid close"), close + 1);

  child.Drag("ToiletTissue", {14.8F, -2.4F});
  child.Wait(2);
  // Gone altogether, where the roll above left one more of its name in the room.
  EXPECT_FALSE(room.Has("ToiletTissue"));
  EXPECT_EQ(room.TimesHeard("lid open"), open + 1) << "the next time, the other sound";

  child.Drag("FaceTissue", "Dustbin");
  child.Wait(1);
  EXPECT_FALSE(room.Has("FaceTissue"));
}

TEST_F(CastleChambers, TheBroomSweepsWithItsSoundOnlyWhileHeld) {
  auto sweeping = [&] {
    // The broom may carry several sources, so each is looked at, and one counts only if it is
    // playing this very clip; another sound from the broom would not do.
    for (const Ref<AudioSource>& source : room.Find("Broom").GetAll<AudioSource>()) {
      if (source->IsPlaying() && source->clip.Key() == "broom sweep") return true;
    }
    return false;
  };
  child.PickUp("Broom");
  child.CarryTo({20, -6});
  child.Wait(0.5F);
  EXPECT_TRUE(sweeping());
  EXPECT_EQ(room.Get<Animator>("Broom").CurrentState(), "anim1");
  child.LetGo();
  child.Wait(0.5F);
  EXPECT_FALSE(sweeping());
  EXPECT_EQ(room.Get<Animator>("Broom").CurrentState(), "anim0");
}

TEST_F(CastleChambers, TheTapCurtainAndPortraitKeepTheirStates) {
  child.Tap("Basin/Tap");
  child.Tap("CurtainWindow/Curtain");
  // One tap each for the basin and the curtain, two for the portrait, which ends on its heart. All
  // are made before the one return, which then has to restore them together.
  child.Tap("Portrait");
  child.Tap("Portrait");
  child.Wait(0.5F);
  EXPECT_GT(room.TimesHeard("curtain"), 0);
  EXPECT_TRUE(room.Find("CurtainWindow/Curtain/Down").IsActive());
  child.LeaveAndReturn();
  EXPECT_EQ(room.Get<core::IOSimpleTap>("Basin/Tap").currentState, 1);
  EXPECT_TRUE(room.Find("CurtainWindow/Curtain/Down").IsActive());
  EXPECT_TRUE(room.Find("Portrait/Heart").IsActive());
  // The height is checked after the return too, since a curtain could come back with the right
  // picture but in the wrong place.
  EXPECT_NEAR(room.Find("CurtainWindow/Curtain").LocalPosition().y, 0, 0.001F) << "let down, it hangs lower";
}

TEST_F(CastleChambers, TheBrushStandsInItsCupOnTheDressingTable) {
  child.Drag("HairBrush", {36, -6.8F});
  child.Wait(1);
  // Proves that the brush is out of any holder before it is put in the cup, so the check that
  // follows cannot pass merely because it stood there from the start.
  ASSERT_EQ(room.HolderOf("HairBrush"), "");
  child.Drag("HairBrush", Vec2(room.Position("DressingTable/Brushes")) - Vec2(0, 0.6F));
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("HairBrush", "DressingTable/Brushes"));
  child.LeaveAndReturn();
  EXPECT_TRUE(room.IsIn("HairBrush", "DressingTable/Brushes"));
  EXPECT_EQ(room.Count("HairBrush"), 1);
}

}  // namespace
}  // namespace lumo
