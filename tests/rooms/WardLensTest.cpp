#include "characters/wear/EyeWear.h"
#include "objects/care_home/clinic/IOLens.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using characters::IOLensEyewear;

// The trial lenses by the eye chart fit into the frame that someone wears.
struct WardLens : WithGuests {
  WardLens() : WithGuests("Clinic_Ward") {}

  IOLensEyewear& Frame() { return room.Get<IOLensEyewear>("LensFrame"); }
  Vec2 FrameAt() { return Vec2(room.Position("LensFrame")); }
};

TEST_F(WardLens, LensesFitAWornFrameOneASideAndStayOutOfOneOnTheShelf) {
  // On a frame that lies about, a lens stays where it was let go.
  child.Drag("Lens", FrameAt());
  child.Wait(0.5F);
  EXPECT_NE(room.HolderOf("Lens"), "LensFrame");
  EXPECT_FALSE(Frame().leftside);
  child.Drag("Lens", {27, -6});

  Invite("Maya", 23);
  child.Drag("LensFrame", Vec2(room.Find("Maya").FindDeep("EyeWear")->Position()));
  child.Wait(1);
  ASSERT_TRUE(Frame().Ischild());

  // The first goes left, the second right, each a step in front of the frame.
  child.Drag("Lens", FrameAt());
  child.Wait(0.5F);
  EXPECT_TRUE(room.IsIn("Lens", "LensFrame"));
  EXPECT_TRUE(Frame().leftside);
  EXPECT_NEAR(room.Position("Lens").x, room.Position("LensFrame").x + Frame().leftlenposition.x, 0.01F);
  child.Drag("RoseLens", FrameAt());
  child.Wait(0.5F);
  EXPECT_TRUE(room.IsIn("RoseLens", "LensFrame"));
  EXPECT_TRUE(Frame().rightside);
  EXPECT_NEAR(room.Position("RoseLens").x, room.Position("LensFrame").x + Frame().rightlenposition.x, 0.01F);

  // The left one taken out frees the left side only, and goes back there; the right one stays.
  child.Drag("Lens", {27, -6});
  child.Wait(0.5F);
  EXPECT_FALSE(Frame().leftside);
  EXPECT_TRUE(Frame().rightside);
  child.Drag("Lens", FrameAt());
  child.Wait(0.5F);
  EXPECT_TRUE(Frame().leftside);
  EXPECT_TRUE(room.IsIn("Lens", "LensFrame"));
  EXPECT_TRUE(room.Get<clinic::IOLens>("Lens").IsOnLeftSide());
  EXPECT_FALSE(room.Get<clinic::IOLens>("RoseLens").IsOnLeftSide());

  // Someone who leaves and comes back wears the frame with its lenses in it, once each, and their sides kept.
  for (int visit = 1; visit <= 2; ++visit) {
    if (visit == 1) child.LeaveAndReturn();
    if (visit == 2) child.Relaunch();
    child.Wait(1);
    ASSERT_TRUE(Frame().Ischild()) << visit;
    EXPECT_EQ(room.Count("Lens"), 1) << visit;
    EXPECT_EQ(room.Count("RoseLens"), 1) << visit;
    EXPECT_TRUE(room.IsIn("Lens", "LensFrame")) << visit;
    EXPECT_TRUE(room.IsIn("RoseLens", "LensFrame")) << visit;
    EXPECT_TRUE(Frame().leftside && Frame().rightside) << visit;
  }
  child.Drag("RoseLens", {27, -6});
  child.Wait(0.5F);
  EXPECT_TRUE(Frame().leftside);
  EXPECT_FALSE(Frame().rightside);
}

}  // namespace
}  // namespace lumo
