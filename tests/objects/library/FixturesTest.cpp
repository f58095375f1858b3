/*
 * Tries out single fixtures, among them a day-and-night switch, a parasol, a fountain, a shower
 * and a scene switch, in the room that Parlour provides. Most tests tap or drag and then read a
 * colour, a position or a sound. The last few set up components in code and listen to their events
 * or give them a stub to act on.
 */
#include "characters/Parlour.h"
#include "engine/audio/Audio.h"
#include "objects/library/locks/LockerKey.h"
#include "objects/library/scene_links/IOSceneSwitch.h"
#include "objects/library/switches/OnTapEvent.h"

namespace lumo::library {
namespace {

using Fixtures = characters::Parlour;

TEST_F(Fixtures, TheSunIgnoresTapsWhileNightFalls) {
  room.Spawn("common/DayNight", {16, 4});
  const auto darkness = [&] { return room.Get<SpriteRenderer>("DayNight/Night").color.a; };
  child.Wait(1);
  child.Tap("DayNight");
  // Follows at once on the first tap. If it counted, day would come back and the darkness would
  // not stay above 0.4.
  child.Tap("DayNight");
  child.Wait(1);
  EXPECT_GT(darkness(), 0.4F);
  LeaveAndReturn();
  child.Wait(1);
  EXPECT_GT(darkness(), 0.4F);
  child.Tap("DayNight");
  child.Wait(1);
  EXPECT_EQ(darkness(), 0);
}

TEST_F(Fixtures, AParasolIsCarriedOnlyWhileFolded) {
  Lay("common/Parasol", 15);
  // The first tap folds the parasol and it is carried from 15 to 19; the second unfolds it where
  // it stands. Both states are read after a return, so they must have been kept.
  for (const bool folded : {true, false}) {
    child.Tap("Parasol");
    LeaveAndReturn();
    EXPECT_EQ(Thing("Parasol").isStatic, !folded);
    if (folded) child.Drag("Parasol", {19, -2});
    EXPECT_NEAR(room.Position("Parasol").x, 19, 0.1F);
  }
}

TEST_F(Fixtures, TheFountainChangesColourOnlyWhileItRuns) {
  Lay("common/ColorFountain", 16);
  const Color& water = room.Get<SpriteRenderer>("Jets").color;
  child.Tap("ColorFountain");
  for (const bool running : {true, false, true}) {
    // A copy, whereas water refers to the live colour; two references would compare the colour
    // with itself.
    const Color before = water;
    child.Tap("ColorFountain");
    EXPECT_EQ(water != before, running);
  }
}

TEST_F(Fixtures, ALavaLampsGlassPassesTheTapOn) {
  Lay("common/LavaLamp", 16);
  child.Wait(3);
  const Color before = room.Get<SpriteRenderer>("LavaLamp/Glass").color;
  child.Tap("LavaLamp/Glass");
  EXPECT_NE(room.Get<SpriteRenderer>("LavaLamp/Glass").color, before);
  // One tap on the glass gives one sound, so the tap is passed on and not handled twice.
  EXPECT_EQ(room.TimesHeard("bubble"), 1);
}

TEST_F(Fixtures, TheShowerRunsWhileSomeoneStandsInIt) {
  room.Spawn("common/ShowerStall", {16, -4.4F});
  for (int wash = 1; wash <= 2; ++wash) {
    child.Drag("Tom", {16, -0.6F});
    child.Wait(1);
    EXPECT_TRUE(room.Has("ShowerStall/Water") && Service<Audio>().IsPlaying("shower"));
    child.Drag("Tom", {9, -3});
    // Either one left running fails the check, and no wait comes before it: water and sound must
    // stop as soon as Tom is out.
    EXPECT_FALSE(room.Has("ShowerStall/Water") || Service<Audio>().IsPlaying("shower"));
  }
}

TEST_F(Fixtures, ATapRelayReportsItsSetUpAndEachTap) {
  Node& node = Node::Create("Relay", Hub().GetNode());
  node.SetPosition({16, 2, 0});
  auto& relay = node.Add<OnTapEvent>();
  std::vector<int> pointers;
  // The flag and the listener must be in place before SetISystem, which reports the set-up as
  // pointer -1. The child's tap then arrives as pointer 0.
  relay.triggerEventOnStart = true;
  relay.OnButtonTap.Add(relay, [&](Vec2, int pointer) { pointers.push_back(pointer); });
  relay.SetISystem();
  child.Tap("Relay");
  EXPECT_THAT(pointers, testing::ElementsAre(-1, 0));
}

TEST_F(Fixtures, ALockerKeyOpensOnlyTheLockerOfItsNumber) {
  struct Locker : core::IEntity, INumberedLocker {
    void Init() override { id = core::ID::LOCKER; }
    bool OpensOnHoverOf(int keyNumber) const override { return keyNumber == 2; }
    void SwingOpen() override { isOpen = true; }
    bool isOpen = false;
  };
  Locker locker;
  auto& key = Node::Create("Key").Add<LockerKey>();
  // The wrong number goes first, because the stub never closes again: tried after 2, number 1
  // would find the locker already open.
  for (const int number : {1, 2}) {
    key.lockerkeynumber = number;
    EXPECT_EQ(key.OnHoverEnter(locker), number == 2);
    EXPECT_EQ(locker.isOpen, number == 2);
  }
}

TEST_F(Fixtures, ASceneSwitchDeliversEachParcelOnce) {
  auto& sender = Make<IOSceneSwitch>("Sender", {18, -6, 0});
  // The target is the room itself, so the parcel comes out where the test can see it. The apple
  // starts at 4 and must land between about 16 and 18, next to the sender.
  sender.targetScene = Hub();
  sender.spawnPoint = sender.GetNode();
  sender.SendParcel(*Lay("common/Apple", 4).Get<core::IObject>());
  sender.Switch();
  child.Wait(1);
  const Vec2 delivered = room.Position("Apple");
  EXPECT_NEAR(delivered.x, 17, 1.01F);
  // The second switch finds no parcel to deliver, so the apple stays put, yet the switch is still
  // logged as an event of its own.
  sender.Switch();
  EXPECT_EQ(room.Position("Apple"), delivered);
  EXPECT_EQ(Events("Switch_Scene").size(), 2U);
}

}  // namespace
}  // namespace lumo::library
