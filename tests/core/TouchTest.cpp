/*
 * Plays raw finger input into the room and checks what it turns into: a tap, a drag, a scroll, a
 * fling or nothing. Touch adds helpers that press and lift at pixel positions, for tests where the
 * exact frame or pixel decides; the others use child, which aims at world positions or names.
 * Scrolling is read from the hub's camera position, so results in world units are worked out from
 * pixels by the width of the view.
 */
#include "core/Yard.h"
#include "core/entities/IOSimpleTap.h"
#include "core/entities/NoInteractionWall.h"
#include "core/systems/IInputSystem.h"
#include "core/systems/IOScrollingObject.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Define.h"

namespace lumo::core {
namespace {

class Tally : public Component {
  LUMO_COMPONENT(Tally, Component, Count)

 public:
  // Nothing here calls it. It is named in LUMO_COMPONENT, and the Flasher's states reach it when
  // they are shown and hidden.
  void Count() { ++count; }
  int count = 0;
};
LUMO_DEFINE(Tally);

struct Touch : Yard {
  static int BeaconState() { return play::Room::Get<IOSimpleTap>("Beacon").currentState; }
  static float CameraX() { return Hub().cameraPosition.x; }
  static void Press(Vec2 pixel) { Service<Input>().Press(0, pixel); }
  static void Lift(Vec2 pixel) { Service<Input>().Lift(0, pixel); }

  /// Moves a finger across the screen in even steps, and lifts it after a rest.
  void Swipe(Vec2 from, Vec2 to, int frames, int restFrames = 0) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
      game.Step();
      Service<Input>().Move(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    game.Step(1 + restFrames);
    Lift(to);
    game.Step();
  }
};

TEST_F(Touch, ATapIsShortAndStill) {
  const struct {
    int frames;
    float pixels;
    bool isTap;
  } cases[] = {{0, 0, true}, {14, 3, true}, {15, 0, false}, {2, 4, false}};
  for (const auto& each : cases) {
    const int before = BeaconState();
    const Vec2 pixel = Hub().Camera->WorldToScreen(room.Position("Beacon"));
    Press(pixel);
    game.Step(each.frames);
    Lift(pixel + Vec2(0, each.pixels));
    game.Step();
    // Compares with the state just before, because each tap that counts moves the beacon on.
    EXPECT_EQ(BeaconState() != before, each.isTap) << each.frames << " frames, " << each.pixels << " pixels";
  }
  EXPECT_EQ(Events("Tapped").back()["Hierarchy"], "Yard.Beacon");
}

TEST_F(Touch, TapsGoRoundTheStatesAndALoopEndsWithItsState) {
  for (const char* shown : {"Amber", "Green", "Red"}) {
    child.Tap("Beacon");
    EXPECT_EQ(room.Count("Red") + room.Count("Amber") + room.Count("Green"), 1);
    EXPECT_TRUE(room.Has(shown));
    EXPECT_EQ(Service<Audio>().IsPlaying("hum"), room.Has("Green"));
  }
  Make<NoInteractionWall>("Glass", {16, 3.5F, 0}, {3, 3}).isStatic = true;
  child.Tap(Vec2(16, 3.5F));
  // Three taps have brought the beacon back to state 0. The wall in front takes the fourth, or the
  // state would now be 1.
  EXPECT_EQ(BeaconState(), 0);
}

TEST_F(Touch, TenFingersCarryTenThings) {
  std::vector<Ref<IObject>> things;
  for (int finger = 0; finger < kMaxPointers; ++finger) {
    // All in one heap: a thing that is held already leaves the finger to the next.
    things.emplace_back(Put("Snack", {20, -6}));
  }
  for (int finger = 0; finger < kMaxPointers; ++finger)
    Service<Input>().Press(finger, Hub().Camera->WorldToScreen({20, -6}));
  game.Step();
  EXPECT_EQ(Hub().iInputSystem->noOFTouches(), kMaxPointers);
  for (int finger = 0; finger < kMaxPointers; ++finger) {
    Service<Input>().Move(finger, Hub().Camera->WorldToScreen({4 + 2 * finger, 3}));
  }
  child.Wait(1);
  for (const Ref<IObject>& thing : things) {
    // Which finger got which thing is left open, so each is looked up by its pointer: the one held
    // by finger 3 must be at x 4 + 2 * 3 = 10. Things hang 1.5 above the finger, hence 4.5 for a
    // finger at 3.
    EXPECT_THAT(thing->Position(), IsNear(Vec2(4 + 2 * thing->draggingPointerId, 4.5F)));
    EXPECT_EQ(thing->Position().z, DRAG_Z_ORDER);
  }
}

TEST_F(Touch, NoInterruptionLeavesAThingHeld) {
  std::shared_ptr<IInputSystem> setAside;
  const std::function<void()> interruptions[] = {
      [&] { Hub().EarthQuake(1, 5); },
      [&] { game.GetEngine().SetPaused(true); },
      [&] { std::swap(setAside, Hub().iInputSystem); },
  };
  for (const auto& interrupt : interruptions) {
    child.PickUp("Brick");
    child.CarryTo(Vec2(14, 2));
    interrupt();
    child.Up(0);
    child.Wait(1);
    if (setAside) std::swap(setAside, Hub().iInputSystem);
    child.Wait(1);
    EXPECT_FALSE(Thing("Brick").IsSelected());
    EXPECT_NEAR(Thing("Brick").Bottom(), kWallFoot, 0.01F);
    EXPECT_EQ(Hub().iInputSystem->noOFTouches(), 0);
    // The earthquake must leave the camera at its usual size.
    EXPECT_FLOAT_EQ(Hub().Camera->orthographicSize, 7.68F);
  }
}

TEST_F(Touch, TheRoomFollowsADragAndRunsOnAfterAFling) {
  const float start = CameraX();
  // Pixels to world units: 600 of the 1280 pixels across are 600 / 1280 of the view's width.
  const float travel = 600 * Hub().cameraSize.x / 1280;
  Swipe({1100, 680}, {500, 680}, 30, 10);
  child.Wait(1);
  EXPECT_NEAR(CameraX(), start + travel, 0.01F);
  // The hills move half as far as the camera, which makes them look distant.
  EXPECT_NEAR(room.Position("Hills").x, CameraX() / 2, 0.01F);

  Swipe({1100, 680}, {500, 680}, 10);
  child.Wait(3);
  // The fling runs on to the end of the room: the room is 60 wide, and the camera stops half a
  // view short of that.
  EXPECT_FLOAT_EQ(CameraX(), 60 - Hub().cameraSize.x / 2);
}

TEST_F(Touch, ADragWithinOneFrameGivesNoEndlessFling) {
  const float start = CameraX();
  Press({1100, 680});
  // Press and move fall within one frame, with next to no time to take a speed from. The view must
  // move by these 100 pixels and no further.
  Service<Input>().Move(0, {1000, 680});
  game.Step();
  Lift({1000, 680});
  child.Wait(1);
  EXPECT_NEAR(CameraX(), start + 100 * Hub().cameraSize.x / 1280, 0.01F);
}

TEST_F(Touch, AThingHeldAtTheEdgeTakesTheViewAlong) {
  child.PickUp("Brick");
  // Only 30 pixels from the right edge, and then held still: the view goes on scrolling without
  // any further move.
  Service<Input>().Move(0, {1250, 360});
  child.Wait(5);
  EXPECT_FLOAT_EQ(CameraX(), Hub().scrollingListner->RightLimit());
  EXPECT_GT(room.Position("Brick").x, 58);
}

TEST_F(Touch, TheViewStaysInsideTheRoomWhenTheWindowWidens) {
  Env().screenSize = {2100, 900};
  game.Step();
  EXPECT_NEAR(Hub().Camera->View().min.x, 0, 0.001F);
}

TEST_F(Touch, AQuickSwipeChangesStoreyAndASlowOneFallsBack) {
  game.Open("Tower");
  // Both swipes cover 200 pixels, so only speed tells them apart: 5 pixels a frame falls back, 25
  // a frame goes up a storey.
  Swipe({640, 600}, {640, 400}, 40);
  child.Wait(1);
  EXPECT_NEAR(Hub().cameraPosition.y, 0, 0.01F);
  Swipe({640, 600}, {640, 400}, 8);
  child.Wait(1);
  EXPECT_NEAR(Hub().cameraPosition.y, 15, 0.01F);
}

TEST_F(Touch, ASceneWithoutScrollingStaysPutWhateverIsHeldAtItsEdges) {
  game.Open("Booth");
  child.PickUp("Pebble");
  Service<Input>().Move(0, {1270, 710});
  child.Wait(2);
  EXPECT_EQ(Vec2(Hub().cameraPosition), Vec2(13, 0));
}

TEST_F(Touch, OnlyABriskSwipeSetsTheBuildingsSwayingAndTheyComeToRest) {
  // The same 400 pixels, at about 3 a frame and then at 50.
  for (const auto& [frames, sways] : {std::pair(120, false), {8, true}}) {
    Swipe({1100, 680}, {700, 680}, frames);
    float widest = 0;
    for (int frame = 0; frame < 70; ++frame) {
      game.Step();
      // The sway goes to both sides, so the largest absolute value is kept.
      widest = std::max(widest, std::abs(GlobalShaderValue("_Displace")));
    }
    EXPECT_EQ(widest > 0.3F, sways) << widest;
    EXPECT_EQ(GlobalShaderValue("_Displace"), 0);
  }
}

TEST_F(Touch, APanComesInFromTheRightUnlessAFingerStopsIt) {
  const float home = CameraX();
  Hub().StartPanning();
  game.Step();
  EXPECT_NEAR(CameraX(), home + 20, 0.5F);
  child.Wait(2);
  EXPECT_NEAR(CameraX(), home, 0.01F);

  Hub().StartPanning();
  game.Step(50);
  // A finger that does not move at all; touching alone ends the pan, about 5 short of home.
  Swipe({600, 680}, {600, 680}, 20);
  child.Wait(2);
  EXPECT_NEAR(CameraX(), home + 5, 0.5F);

  IOScrollingObject& scroller = *Hub().scrollingListner;
  scroller.Start(scroller.PanCameraSmoothly(home, 1000, 0));
  child.Wait(1.1F);
  // A pan asked to go far past the room still ends at the right limit.
  EXPECT_NEAR(CameraX(), scroller.RightLimit(), 0.5F);
}

TEST_F(Touch, TheRouterRemembersWhereAFingerBeganAndWhereItIs) {
  const IInputSystem& router = *Hub().iInputSystem;
  child.Down(0, "Brick");
  const Vec2 start = room.Position("Brick");
  child.Move(0, Vec2(14, 2));
  EXPECT_THAT(router.GetPointerEvent(0)->startWorldPos, IsNear(start));
  EXPECT_THAT(router.GetPointerEvent(0)->currentWorldPos, IsNear(Vec2(14, 2)));
  EXPECT_TRUE(router.GetPointerEventData(0));
  EXPECT_FALSE(router.GetPointerEventData(-1)) << "it shares the slot, but is another pointer";
}

TEST_F(Touch, AStateTellsItsOwnerWhenItIsShownAndHidden) {
  Put("Flasher", {20, 3}).GetNode().Add<Tally>();
  child.Tap("Flasher");
  EXPECT_TRUE(room.Has("Flasher/Lit"));
  EXPECT_EQ(room.Get<Tally>("Flasher").count, 1);
  child.Tap("Flasher");
  EXPECT_EQ(room.Get<Tally>("Flasher").count, 2);
}

}  // namespace
}  // namespace lumo::core
