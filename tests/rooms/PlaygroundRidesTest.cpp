// The playground's fair rides and toys: a ferris wheel turned by a finger, a slide that carries its riders down,
// skateboards, the sign of postures, toy cars, crackers, a cradle of balls and toys that settle into their outlines.

#include <cmath>

#include "characters/CharacterBehaviour.h"
#include "engine/physics/Collider.h"
#include "objects/care_home/playground_pool/FairRides.h"
#include "objects/care_home/playground_pool/Toys.h"
#include "objects/library/secrets/SecretToy.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using care_home::Ferrychair;
using care_home::IESlideOnTrack;
using care_home::IOSkateBoard;
using care_home::IOSpecialToy;
using care_home::IOToyCar;
using care_home::RotatingWheel;
using care_home::Sliding_Posture;

// Turns are in degrees, anticlockwise positive, about a hub at the origin. A point too close to
// the hub, such as 0.1 away, gives 0, since its direction says next to nothing about the finger's
// way.
TEST(WheelTurn, IsSignedAndNothingNearTheHub) {
  // Moving straight outwards from (2, 0) to (4, 0) is no turn. The last case crosses the line
  // where angles jump from 180 to -180: from 179.71 to -179.71 degrees must come out as 0.573 the
  // short way, not as almost a full circle back. The tiny step of 1e-4 is there with the NaN
  // check, as rounding in such a small angle can leave the range of an inverse cosine.
  const struct {
    Vec2 from, to;
    float degrees;
  } cases[] = {
      {{2, 0}, {0, 2}, 90}, {{0, 2}, {2, 0}, -90},          {{2, 0}, {2, 2}, 45},
      {{2, 0}, {4, 0}, 0},  {{0.1F, 0}, {0, 2}, 0},         {{0, 0}, {0, 0}, 0},
      {{2, 0}, {0, 0}, 0},  {{2, 0}, {2, 1e-4F}, 0.00286F}, {{-2, 0.01F}, {-2, -0.01F}, 0.573F},
  };
  for (const auto& [from, to, degrees] : cases) {
    const float turn = RotatingWheel::TurnBetween(from, to);
    EXPECT_FALSE(std::isnan(turn));
    EXPECT_NEAR(turn, degrees, 0.01F) << from.x << "," << from.y << " to " << to.x << "," << to.y;
  }
}

struct FairRides : WithGuests {
  FairRides() : WithGuests("Garden_Playground") {}

  RotatingWheel& Wheel() { return room.Get<RotatingWheel>("FerrisWheel/Wheel"); }
  Ferrychair& Car() { return room.Get<Ferrychair>("FerrisWheel/Wheel/Car"); }
  IESlideOnTrack& Slide() { return room.Get<IESlideOnTrack>("PlaygroundSlide/Slide"); }
  // The car is a child of the wheel, so it would lean with every turn if nothing turned it back. A
  // tilt near 0 shows that it is kept upright.
  float CarTilt() { return room.Find("FerrisWheel/Wheel/Car").Angle(); }
  Vec2 Hub() { return Wheel().Position(); }
};

TEST_F(FairRides, TheWheelFollowsTheFingerAboutItsHubAndTheCarHangsStraight) {
  // The hub is brought into view first, as the finger's points below are given relative to it.
  child.ScrollTo(Hub().x);
  const float start = Wheel().Angle();
  child.Down(0, Hub() + Vec2(3, 0));
  for (int step = 1; step <= 6; ++step) {
    // Six steps of 15 degrees on a circle of radius 3 take the finger from the right of the hub to
    // straight above it, 90 degrees in all.
    const float a = glm::radians(15.0F * static_cast<float>(step));
    child.Move(0, Hub() + 3.0F * Vec2(std::cos(a), std::sin(a)));
    EXPECT_NEAR(std::abs(CarTilt()), 0, 0.5F) << step;
  }
  // About 0.07 from the hub, at 45 degrees. If this point counted, the wheel would swing back by
  // 45 and the sum below would be 45 instead of 90.
  child.Move(0, Hub() + Vec2(0.05F, 0.05F));  // over the hub: no turn
  child.Up(0);
  EXPECT_NEAR(DeltaAngle(start, Wheel().Angle()), 90, 1) << "a quarter turn anticlockwise";
  EXPECT_FALSE(std::isnan(Wheel().Angle()));
  const float still = Wheel().Angle();
  child.Wait(1);
  // Compared exactly, without a tolerance, so even the slowest coasting would be seen.
  EXPECT_EQ(Wheel().Angle(), still) << "a finger lifted where it stood sets nothing going";
}

TEST_F(FairRides, AFlickCoastsItsWayAtMostSoFastAndAStillTouchKeepsTheWay) {
  RotatingWheel& wheel = Wheel();
  const Vec2 hub = Hub();
  // Clockwise, fast: the last step is long.
  wheel.OnPointerDown(hub + Vec2(0, 3), 7);
  // The drag stays where the finger went down, so the whole quarter turn falls into the step made
  // by the release. These calls go straight to the wheel with pointer 7 and pass no time between
  // them.
  wheel.OnPointerDrag(hub + Vec2(0, 3), 7);
  wheel.OnPointerUp(hub + Vec2(3, 0), 7);
  EXPECT_EQ(wheel.Direction(), -1);
  // Reckoned as for the slow flick at the end of this test, a step from (0, 3) to (3, 0) has a
  // squared length of 18 and would give 5 + 18 * 800 = 14405. The force stops at the limit.
  EXPECT_EQ(wheel.force, RotatingWheel::kMaxForce);
  float before = wheel.Angle();
  // Kept short on purpose of the reading: two angles do not tell how many whole turns lie between
  // them, so the sign shows the direction only while the wheel has made less than half a turn.
  child.Wait(0.1F);
  EXPECT_LT(DeltaAngle(before, wheel.Angle()), -20) << "it coasts clockwise";

  // A finger put down and lifted in one place neither stops the coast nor turns it about.
  wheel.OnPointerDown(hub + Vec2(0, 3), 7);
  // This release has no movement to take a direction from, so the wheel must keep the one it had,
  // -1.
  wheel.OnPointerUp(hub + Vec2(0, 3), 7);
  EXPECT_EQ(wheel.Direction(), -1);
  before = wheel.Angle();
  child.Wait(0.1F);
  EXPECT_LT(DeltaAngle(before, wheel.Angle()), 0);
  child.Wait(8);
  EXPECT_FALSE(wheel.IsCoasting()) << "it slows down to a stop";

  // Anticlockwise, slowly.
  wheel.OnPointerDown(hub + Vec2(3, 0), 7);
  wheel.OnPointerUp(hub + Vec2(3, 0.3F), 7);
  EXPECT_EQ(wheel.Direction(), 1);
  // The finger moved 0.3 up, and 0.3 squared is 0.09: 5 + 0.09 * 800 = 77, with 5 as the least
  // that a moving release gives here.
  EXPECT_NEAR(wheel.force, 5 + 0.09F * 800, 0.5F);
}

TEST_F(FairRides, ARiderSetsTheWheelTurningUntilItIsTouchedAndIsThereNextTime) {
  Invite("Finn", 84, "KidsTab");
  child.Drag("Finn", "FerrisWheel/Wheel/Car");
  child.Wait(1);
  ASSERT_TRUE(Car().ISChild());
  EXPECT_EQ(Car().child, &room.Get<core::IObject>("Finn"));
  float before = Wheel().Angle();
  child.Wait(0.5F);
  // Half a second at 80 degrees a second is 40, negative for clockwise. The tolerance of 2 leaves
  // room for one frame of 1/60 s more or less, which is 1.3 degrees.
  EXPECT_NEAR(DeltaAngle(before, Wheel().Angle()), -40, 2) << "80 degrees a second, clockwise";
  EXPECT_NEAR(CarTilt(), 0, 0.5F);
  const auto& hold = room.Get<care_home::RotatingChair>("FerrisWheel/Wheel/CarHold");
  EXPECT_EQ(hold.chair.Get(), &Car()) << "the ride holds the car its rider sits in";
  EXPECT_NEAR(DeltaAngle(hold.GetNode().Angle(), Wheel().GetNode().Angle()), 0, 0.5F) << "and turns with the wheel";

  for (int visit = 1; visit <= 2; ++visit) {
    if (visit == 1) child.LeaveAndReturn();
    if (visit == 2) child.Relaunch();
    child.Wait(1);
    EXPECT_EQ(room.Count("Finn"), 1) << visit;
    // Car() and room.Get search the room again, so both sides of this check are the nodes present
    // after the visit, not ones remembered from before it.
    EXPECT_EQ(Car().child, &room.Get<core::IObject>("Finn")) << visit;
    EXPECT_NEAR(CarTilt(), 0, 0.5F) << visit;
  }

  // A touch on the wheel, away from the car, stops it turning by itself.
  child.ScrollTo(Hub().x);
  child.Tap(Hub() + Vec2(0, 0.6F));
  before = Wheel().Angle();
  child.Wait(1);
  EXPECT_EQ(Wheel().Angle(), before);

  // Finn has to get off first. Otherwise the ball could be refused because the car is taken, and
  // not because it is no rider.
  child.Drag("Finn", {82, -6.8F});
  child.Drag("Football", "FerrisWheel/Wheel/Car");
  child.Wait(1);
  EXPECT_FALSE(Car().ISChild()) << "the car is for riders only";
}

TEST_F(FairRides, TheSlideTakesRidersDownOneCarrierEachAndLeavesNoneBehind) {
  const int whees = room.TimesHeard("whee");
  Invite("Finn", 82, "KidsTab");
  Invite("Mia", 83.5F, "KidsTab");
  Invite("Bo", 85, "KidsTab");
  child.Drag("Football", "PlaygroundSlide/Slide");
  child.Wait(0.5F);
  EXPECT_FALSE(room.IsIn("Football", "PlaygroundSlide")) << "a ball is refused";

  // Two at once, each on a carrier of their own.
  child.PickUp("Finn", 0);
  child.CarryTo("PlaygroundSlide/Slide", 0);
  child.PickUp("Mia", 1);
  child.CarryTo("PlaygroundSlide/Slide", 1);
  // Both riders are held over the slide by fingers 0 and 1 before either is let go, so they start
  // down together. One shared carrier could not serve them.
  child.LetGo(0);
  child.LetGo(1);
  child.Wait(0.2F);
  ASSERT_TRUE(room.IsIn("Finn", "PlaygroundSlide"));
  ASSERT_TRUE(room.IsIn("Mia", "PlaygroundSlide"));
  EXPECT_EQ(room.TimesHeard("whee"), whees + 2);
  EXPECT_EQ(Slide().Carriers(), 2);
  // Finn and Mia go first and Bo follows on his own, so the slide has to work again after carriers
  // were used. The four seconds after him must cover his whole way down.
  child.Wait(3.5F);
  child.Drag("Bo", "PlaygroundSlide/Slide");
  child.Wait(4);
  for (const char* rider : {"Finn", "Mia", "Bo"}) {
    EXPECT_FALSE(room.IsIn(rider, "PlaygroundSlide")) << rider;
    EXPECT_LT(room.Position(rider).y, -3) << rider << " is set down on the ground";
  }
  EXPECT_EQ(Slide().Carriers(), 0);
  EXPECT_EQ(room.FindAll("Carrier", Search::All).size(), 1U) << "only the one it copies";

  // Lifted off on the way down, a rider takes no carrier along and leaves none.
  child.Drag("Finn", "PlaygroundSlide/Slide");
  child.Wait(0.6F);
  ASSERT_EQ(Slide().Carriers(), 1);
  child.Drag("Finn", {107, -6.8F});
  // Checked without a wait: the carrier must be gone as soon as its rider has been lifted off, not
  // when it would have reached the bottom.
  EXPECT_EQ(Slide().Carriers(), 0);
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Finn"), 1);
}

TEST_F(FairRides, ASkateboardTakesOneRiderStandingOnItAndCarriesThem) {
  Invite("Finn", 82, "KidsTab");
  Invite("Mia", 86, "KidsTab");
  auto& board = room.Get<IOSkateBoard>("Skateboard");
  child.Drag("Finn", "Skateboard");
  child.Wait(1);
  ASSERT_EQ(board.Rider(), &room.Get<core::IObject>("Finn"));
  // The soles of his feet belong at half the height of the board's collider, give or take 0.3, so
  // he neither floats above it nor sinks through.
  EXPECT_NEAR(room.Get<core::IObject>("Finn").Bottom(), board.MainCollider().Bounds().Center().y, 0.3F);
  child.Drag("Mia", "Skateboard");
  child.Wait(1);
  EXPECT_EQ(board.Rider(), &room.Get<core::IObject>("Finn")) << "one at a time";
  EXPECT_FALSE(room.IsIn("Mia", "Skateboard"));

  child.Drag("Skateboard", {91, -7});
  child.Wait(1);
  EXPECT_NEAR(room.Position("Finn").x, room.Position("Skateboard").x, 0.6F) << "he rides along";
  child.LeaveAndReturn();
  child.Wait(1);
  EXPECT_EQ(room.Count("Finn"), 1);
  // The board is looked up again, as the reference from before the return is not meant to outlive
  // the visit.
  EXPECT_EQ(room.Get<IOSkateBoard>("Skateboard").Rider(), &room.Get<core::IObject>("Finn")) << "he is back on it";
  child.Drag("Finn", {82, -6.5F});
  // No wait here either: lifting the rider must free the board at once.
  EXPECT_FALSE(room.Get<IOSkateBoard>("Skateboard").Rider());
}

TEST_F(FairRides, TheSignShowsEachPostureInTurn) {
  auto& sign = room.Get<Sliding_Posture>("PostureSign");
  std::vector<int> shown;
  for (int turn = 0; turn < 4; ++turn) {
    shown.push_back(sign.Shown());
    // The extra 0.05 s puts each reading just after a change. It adds up to 0.15 s over three
    // waits, which must stay below the time one posture is shown.
    child.Wait(sign.timespace + 0.05F);
  }
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_NE(shown[1], shown[2]);
  // There are three postures, so the fourth reading must match the first. Starting from 1, the
  // sign shows 1, 2, 0, 1, and (1 + 3) % 3 equals 1 % 3.
  EXPECT_EQ((shown[0] + 3) % 3, shown[3] % 3);
}

TEST_F(FairRides, AToyCarTurnsToTheWayItGoesAndPuffsEveryFifthOfASecond) {
  auto& car = room.Get<IOToyCar>("ToyCar");
  // Copied before the drive, because the car changes the sign of its own smoke point when it turns
  // about.
  const float smokeX = car.smokePoint.x;
  child.PickUp("ToyCar");
  EXPECT_TRUE(car.headLight->IsActive());
  // Dragged on and on to the left, it turns about on a puff and puffs every fifth of a second, each for a second.
  int puffs = 0;
  Vec2 at = room.Position("ToyCar");
  for (int frame = 0; frame < 120; ++frame) {
    const float before = car.SincePuff();
    at.x -= 0.05F;
    child.Move(0, at);
    // The time since the last puff grows from frame to frame and falls back only when a new puff
    // starts, so a fall counts as one puff.
    if (car.SincePuff() < before) ++puffs;
  }
  EXPECT_FALSE(car.isPointingRight);
  EXPECT_LT(car.GetNode().LocalScale().x, 0);
  EXPECT_EQ(car.smokePoint.x, -smokeX) << "the exhaust is at its other end";
  // With frames of 1/60 s, 120 of them are two seconds, which is ten puffs of a fifth of a second.
  // One either way is allowed for where the count starts and ends.
  EXPECT_GE(puffs, 9) << "a count that lands on the interval exactly still puffs";
  EXPECT_LE(puffs, 11);
  // A puff stays for a second and a new one comes every 0.2 s, so about five are in the room at
  // once.
  EXPECT_GE(room.FindAll("CarPuff").size(), 4U);
  EXPECT_LE(room.FindAll("CarPuff").size(), 6U);
  child.LetGo();
  EXPECT_FALSE(car.headLight->IsActive());
  // Longer than the second a puff lasts, so those already out have faded. One still here would
  // mean that the car went on puffing after it was let go.
  child.Wait(1.2F);
  EXPECT_EQ(room.FindAll("CarPuff").size(), 0U);
}

TEST_F(FairRides, AToySettlesOnlyIntoItsOwnOutlineAndStaysThere) {
  auto& teddy = room.Get<IOSpecialToy>("PlayTeddy");
  // Outlines are compared by address. The lookup runs at each call, so the checks after leaving
  // and relaunching compare with the outline that is in the room by then.
  const auto outline = [&](const std::string& board) { return &room.Get<library::AnimatedToy>(board + "/Outline"); };
  child.Drag("PlayTeddy", "UnicornOutline/Outline");
  child.Wait(1);
  EXPECT_FALSE(teddy.LockedInto());
  child.Drag("PlayTeddy", "ToyOutline/Outline");
  child.Wait(1);
  ASSERT_EQ(teddy.LockedInto(), outline("ToyOutline"));
  // The shape is hidden once the toy lies in it, and Search::All is what still finds a hidden
  // node.
  EXPECT_FALSE(room.Find("ToyOutline/Outline/Shape", Search::All).IsActive());
  EXPECT_EQ(Playing("PlayTeddy"), "anim1");
  const Vec2 locked = room.Position("PlayTeddy");
  child.Drag("PlayTeddy", {108, -7});
  EXPECT_EQ(room.Position("PlayTeddy"), locked) << "it can no longer be carried";

  for (int visit = 1; visit <= 2; ++visit) {
    if (visit == 1) child.LeaveAndReturn();
    if (visit == 2) child.Relaunch();
    child.Wait(1);
    EXPECT_EQ(room.Count("PlayTeddy"), 1) << visit;
    EXPECT_EQ(room.Get<IOSpecialToy>("PlayTeddy").LockedInto(), outline("ToyOutline")) << visit;
    EXPECT_FALSE(room.Find("ToyOutline/Outline/Shape", Search::All).IsActive()) << visit;
    EXPECT_EQ(Playing("PlayTeddy"), "anim1") << visit;
  }

  // The unicorn waits in the tree's leaves.
  child.Tap("ToyTree/Leaves");
  child.Wait(0.6F);
  child.Drag("PlayUnicorn", "UnicornOutline/Outline");
  child.Wait(1);
  EXPECT_EQ(room.Get<IOSpecialToy>("PlayUnicorn").LockedInto(), outline("UnicornOutline"));
}

TEST_F(FairRides, ACrackerBurstsWhereItLandsAndNotWhileItIsCarried) {
  child.PickUp("CrackerBox");
  child.CarryTo({106, 0});
  child.Wait(1);
  // Held in the air for a second, the cracker must still be whole. This also proves that the box
  // gave one, so the count of 0 further down means a burst and not an empty hand.
  ASSERT_EQ(room.Count("Cracker"), 1);
  child.LetGo();
  child.Wait(2);
  EXPECT_EQ(room.Count("Cracker"), 0) << "it burst on landing";
  EXPECT_GT(room.TimesHeard("cracker"), 0);

  // The box hands out six at each visit.
  for (int made = 0; made < 7; ++made) {
    child.PickUp("CrackerBox");
    // The drop points run from 104 to 107 in steps of half a unit, so the crackers do not all come
    // down on one spot.
    child.CarryTo({104 + 0.5F * static_cast<float>(made), -6.9F});
    child.Wait(0.3F);
    child.LetGo();
  }
  // One of the six was already spent above, which leaves at most five for these seven tries,
  // whether or not they have burst by now.
  EXPECT_LE(room.Count("Cracker"), 5);
}

TEST_F(FairRides, TheCradleKnocksAndClicksUntilItIsTappedAgain) {
  child.Tap("NewtonCradle");
  EXPECT_EQ(Playing("NewtonCradle"), "anim1");
  const int clicks = room.TimesHeard("clack");
  child.Wait(1.2F);
  EXPECT_EQ(room.TimesHeard("clack"), clicks + 2);
  child.Tap("NewtonCradle");
  // A stroke under way at the tap may still click. The half second lets it finish before the count
  // is taken that must then stay the same.
  child.Wait(0.5F);
  const int stopped = room.TimesHeard("clack");
  child.Wait(1.2F);
  EXPECT_EQ(room.TimesHeard("clack"), stopped);
}

}  // namespace
}  // namespace lumo
