// The living room and its balcony, where a board of buttons plays the weather.

#include "core/entities/IObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/VideoPlayer.h"
#include "objects/care_home/apartment/DiscPlayer.h"
#include "objects/care_home/apartment/DustAndCompartment.h"
#include "objects/care_home/apartment/FishTank.h"
#include "objects/care_home/balcony_cinema/WeatherPanel.h"
#include "objects/library/cleaning/DirtySpot.h"
#include "objects/town_services/classroom/Projector.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

// Open floor in front of the sofa.
constexpr Vec2 kFloor{10, -6.5F};

// The fixture looks things up by name at each call and keeps no pointers, so its helpers can be
// used on both sides of LeaveAndReturn and Relaunch.
struct LivingRoom : WithGuests {
  LivingRoom() : WithGuests("Apartment_LivingRoom") {}

  /// Starts the wait for a parcel afresh.
  void OpenAndShutTheFrontDoor() {
    child.Tap("FrontDoor/Door");
    child.Tap("FrontDoor/Door");
  }

  // Reads the animator's flag, not the contents of the tray. The two can differ: a disco disc
  // lying on the floor still leaves the flag true.
  bool DiscInPlayer() { return room.Get<Animator>("TVCabinet/Player").GetBool("isDvdPresent"); }

  // This tells whether a button holds the board's turn, not whether a show can be seen. After a
  // tap on Everything it is false while six shows are up.
  bool Busy() { return room.Get<balcony_cinema::IEPanel>("Panel").playingAnim; }
  // Search::All takes in nodes that are switched off, so a show that is over gives false here
  // instead of not being found.
  bool Showing(std::string_view show) { return room.Find(show, Search::All).IsActive(); }

  // Counts balloons of the three kinds whether active or not, so those that have come down and
  // wait for another show are included.
  int Balloons() {
    int count = 0;
    for (const char* kind : {"Balloon", "BigBalloon", "SmallBalloon"}) {
      count += static_cast<int>(room.FindAll(kind, Search::All).size());
    }
    return count;
  }

  /// Waits until the board is free again, for at most a minute.
  void WaitForTheShows() {
    // The wait ends as soon as playingAnim is false, so call this only once a tap has made the
    // board busy. Shows that do not hold the board's turn may still be up afterwards.
    game.WaitUntil([&] { return !Busy(); }, "the shows to end");
  }
};

TEST_F(LivingRoom, OneWeatherAtATime) {
  child.Tap("Rain");
  child.Tap("Storm");
  child.Wait(2);
  EXPECT_TRUE(Showing("RainShow"));
  EXPECT_FALSE(Showing("StormShow")) << "the storm waits until the rain is over";
  WaitForTheShows();
  EXPECT_FALSE(Showing("RainShow"));
  EXPECT_FALSE(Showing("RainDrops"));

  // The board is free now, so this tap must start the storm at once, unlike the one made during
  // the rain.
  child.Tap("Storm");
  child.Wait(1);
  EXPECT_TRUE(Showing("StormShow"));
  EXPECT_TRUE(Busy());
  WaitForTheShows();
  EXPECT_FALSE(Showing("StormShow"));
}

TEST_F(LivingRoom, EverythingAtOnceLeavesNoButtonStuck) {
  child.Tap("Everything");
  child.Wait(0.5F);
  // These six run side by side, whereas the single buttons take turns.
  for (const char* show : {"RainShow", "SnowShow", "BalloonStart", "RainbowShow", "SparkleShow", "StormShow"}) {
    EXPECT_TRUE(Showing(show)) << show;
  }
  EXPECT_FALSE(Busy()) << "the star's own turn is over at once";

  // Once the storm has stopped shaking the room, the rainbow is still up: its button waits for it rather than
  // starting it over, which would leave the board waiting for ever.
  child.Wait(3);
  // What follows means something only if the rainbow is still up, 3.5 seconds after the star was
  // tapped, so the test stops here if it is not.
  ASSERT_TRUE(Showing("RainbowShow"));
  child.Tap("Rainbow");
  child.Wait(0.5F);
  // The tapped button holds the board's turn even though the rainbow it waits for was started by
  // the star.
  EXPECT_TRUE(Busy());
  WaitForTheShows();
  EXPECT_FALSE(Showing("RainbowShow"));
  // A free board says nothing of the other shows the star started, so they get eight more seconds
  // to end by themselves.
  child.Wait(8);
  for (const char* show : {"RainShow", "SnowShow", "RainbowShow", "SparkleShow", "StormShow"}) {
    EXPECT_FALSE(Showing(show)) << show;
  }
  child.Tap("Rainbow");
  child.Wait(0.5F);
  EXPECT_TRUE(Showing("RainbowShow")) << "the board is free again";
}

TEST_F(LivingRoom, BalloonsPopAtATouchAndAreNotKept) {
  child.Tap("Balloons");
  // One low down, well away from the screen's buttons at the corners.
  Ref<Node> rising;
  game.WaitUntil(
      [&] {
        // The loops do not stop at a match, so the last balloon found in that frame is the one
        // tapped. It must be below y 1, with x between 8 and 52.
        for (const char* kind : {"Balloon", "BigBalloon", "SmallBalloon"}) {
          for (const Ref<Node>& each : room.FindAll(kind)) {
            if (each->Position().y < 1 && each->Position().x > 8 && each->Position().x < 52) rising = each;
          }
        }
        return static_cast<bool>(rising);
      },
      "a balloon low down", 10);
  Node& balloon = *rising;
  const Vec2 where = balloon.Position();
  child.Tap(balloon);
  // Read again after the tap, because the balloon may rise while the tap is carried out. Standing
  // still is therefore measured from here, and the earlier position serves just as a lower bound.
  const Vec2 popped = balloon.Position();
  EXPECT_EQ(room.TimesHeard("pop"), 1);
  child.Wait(0.5F);
  EXPECT_THAT(balloon.Position(), IsNear(popped)) << "it stops where it is";
  EXPECT_GT(popped.y, where.y - 0.01F);
  EXPECT_FALSE(balloon.Find("Picture")->IsActive());
  child.Wait(1.2F);
  // By now 1.7 seconds have passed since the pop and the same node may be in use again, so both
  // outcomes are accepted. The position is looked at only if the node is active.
  EXPECT_TRUE(!balloon.IsActive() || balloon.Position().y < popped.y - 0.5F)
      << "gone, or already off again from the bottom as the show's next balloon";

  child.LeaveAndReturn();
  EXPECT_EQ(Balloons(), 0) << "balloons are the board's, and go with the show";

  // The next shows take their balloons from those that have come down.
  for (int show = 1; show <= 2; ++show) {
    child.Tap("Balloons");
    WaitForTheShows();
  }
  // The count was 0 after the visit and takes in inactive balloons too, so two shows stay within
  // 14 only if the second reuses nodes of the first.
  EXPECT_LE(Balloons(), 14) << "no more than one show's worth";
}

TEST_F(LivingRoom, WhatIsLetGoOverTheBoardDropsToItsFoot) {
  child.Drag("BeachBall", "Panel");
  child.Wait(1.5F);
  // Bottom edges are compared instead of positions, so the size of the ball does not matter.
  EXPECT_NEAR(room.Get<core::IObject>("BeachBall").Bottom(), room.Get<core::IEntity>("Panel").Bottom(), 0.05F);
}

TEST_F(LivingRoom, ThePlayerKeepsItsDiscAndItsTrayAcrossVisits) {
  child.Drag("FilmDisc", "Player");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("FilmDisc", "Player")) << "the tray is shut";
  // A tap toggles the tray, so the number of taps so far decides whether it is open. This one
  // opens it, and the next one on the player shuts it with the disc inside.
  child.Tap("Player");
  child.Wait(1);
  child.Drag("FilmDisc", "Player");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("FilmDisc", "Player"));
  EXPECT_TRUE(DiscInPlayer());
  child.Drag("SecondFilmDisc", "Player");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("SecondFilmDisc", "Player")) << "one disc at a time";

  child.Tap("Player");
  child.Wait(1);
  // Being in the player and being in reach are separate things: the shut tray still holds the
  // disc, but the child cannot touch it.
  EXPECT_FALSE(IsInReach("FilmDisc")) << "in the shut tray";
  // The relaunch starts from what the first visit left behind, so the second pass also shows that
  // a restored disc is kept again. State 0 is the shut tray.
  for (int visit = 1; visit <= 2; ++visit) {
    if (visit == 1) child.LeaveAndReturn();
    if (visit == 2) child.Relaunch();
    EXPECT_TRUE(room.IsIn("FilmDisc", "Player")) << visit;
    EXPECT_EQ(room.Count("FilmDisc"), 1) << visit;
    EXPECT_EQ(room.Get<apartment::IODvdPlayer>("Player").currentState, 0) << visit;
    EXPECT_FALSE(IsInReach("FilmDisc")) << visit;
  }
  child.Tap("Player");
  child.Wait(1);
  ASSERT_TRUE(IsInReach("FilmDisc"));
  child.Drag("FilmDisc", kFloor);
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("FilmDisc", "Player"));
  EXPECT_FALSE(DiscInPlayer()) << "a film disc taken out clears the player";
}

TEST_F(LivingRoom, AFilmDiscShutInThePlayerPlaysItsFilmOnTheTelevision) {
  const auto film = [&]() -> VideoPlayer& { return room.Get<VideoPlayer>("FilmScreen/Film"); };
  // Gives the clip's name only while the screen node is on and its video runs, so one comparison
  // checks both. The && keeps film() from being called while the node is off.
  const auto playing = [&]() -> std::string {
    const Node& screen = room.Find("FilmScreen/Film", Search::All);
    return screen.IsActive() && film().IsPlaying() ? film().clip.Name() : "";
  };
  EXPECT_EQ(playing(), "");
  child.Tap("Player");
  child.Wait(1);
  child.Drag("FilmDisc", "Player");
  child.Tap("Player");
  child.Wait(1);
  EXPECT_EQ(playing(), "ABC_video");
  EXPECT_TRUE(room.Get<AudioSource>("FilmScreen/Film").IsPlaying()) << "with its sound";
  child.Wait(2);
  // Three seconds have passed since the tap that shut the tray, so the film may take up to 1.5
  // seconds to start and still pass.
  EXPECT_GT(film().Time(), 1.5F);

  child.Tap("Player");
  child.Wait(1);
  EXPECT_EQ(playing(), "");
  child.Drag("FilmDisc", kFloor);
  child.Drag("SecondFilmDisc", "Player");
  child.Tap("Player");
  child.Wait(1);
  EXPECT_EQ(playing(), "123_video");

  child.LeaveAndReturn();
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("SecondFilmDisc", "Player"));
  // The disc was kept in the shut tray, so the first tap opens it and the second shuts it.
  // Shutting is what starts the film, with no need to drag the disc again.
  child.Tap("Player");
  child.Wait(1);
  child.Tap("Player");
  child.Wait(1);
  EXPECT_EQ(playing(), "123_video");

  // A start-up still waiting for its film is stopped by the next, and all by a stop.
  auto& screen = room.Get<services::ProjectorPlayer>("FilmScreen");
  // No time is waited between these three calls, so StopVideo must deal with starts that have not
  // finished. One that outlived it would have the following second to show itself.
  screen.PlayVideo(apartment::ClipID::One);
  screen.PlayVideo(apartment::ClipID::Two);
  screen.StopVideo();
  child.Wait(1);
  EXPECT_EQ(playing(), "");
  EXPECT_FALSE(room.Find("FilmScreen/Film", Search::All).IsActive());
}

TEST_F(LivingRoom, TheDiscoColoursTheRoomAndLeavesItsOverlayAlone) {
  const Node& overlay = room.Find("Overlay", Search::All);
  // The overlay is compared with its own state before the disco, so the test does not depend on
  // whether the room begins with it shown.
  const bool overlayShown = overlay.IsActive();
  child.Tap("Player");
  child.Wait(1);
  child.Drag("DiscoDisc", "Player");
  child.Wait(1);
  child.Tap("Player");
  child.Wait(1);
  // The sheet must still be off one second after the tap that shuts the tray, and on after 2.5
  // seconds. Opening the tray must put it out within 0.6 seconds.
  EXPECT_FALSE(room.Find("DiscoSheet", Search::All).IsActive()) << "a moment after the tray has shut";
  child.Wait(1.5F);
  EXPECT_TRUE(room.Find("DiscoSheet").IsActive());
  EXPECT_EQ(Playing("DiscoSheet"), "anim1");
  EXPECT_EQ(overlay.IsActive(), overlayShown) << "what tints the room, such as coloured glasses, keeps its sheet";

  child.Tap("Player");
  child.Wait(0.6F);
  EXPECT_FALSE(room.Find("DiscoSheet", Search::All).IsActive());
  child.Drag("DiscoDisc", kFloor);
  child.Wait(1);
  EXPECT_TRUE(DiscInPlayer()) << "the disco disc leaves the player lit";
}

TEST_F(LivingRoom, TheRemoteStepsTheTelevisionWhereverItWasLeft) {
  const auto channel = [&] { return room.Get<apartment::IOTV>("TV").currentState; };
  child.Tap("TV");
  child.Wait(0.5F);
  ASSERT_EQ(channel(), 1);
  // Taken after the set's own tap, so the remote is checked against this number and not against
  // zero.
  const int tvClicks = room.TimesHeard("click");
  child.Tap("TVRemote");
  EXPECT_EQ(channel(), 2);
  EXPECT_EQ(room.TimesHeard("beep"), 1);
  EXPECT_EQ(room.TimesHeard("click"), tvClicks) << "the set itself stays quiet";

  child.Drag("TVRemote", kFloor);
  child.Wait(1);
  EXPECT_EQ(room.TimesHeard("beep"), 1) << "picking it up makes no sound";
  child.LeaveAndReturn();
  EXPECT_EQ(channel(), 2);
  child.Tap("TVRemote");
  child.Tap("TVRemote");
  // One tap took the channel from 1 to 2, so two taps from the kept 2 that end at 0 pass through 3
  // and then wrap round.
  EXPECT_EQ(channel(), 0);

  child.Drag("Football", "TV");
  child.Wait(1.5F);
  EXPECT_NEAR(room.Get<core::IObject>("Football").Bottom(), room.Get<core::IObject>("TV").Bottom(), 0.05F);
  // A smaller z is nearer to the viewer.
  EXPECT_LT(room.Find("Football").Position().z, room.Find("TV").Position().z) << "stood in front of the set";
}

TEST_F(LivingRoom, AParcelComesWhileTheFrontDoorIsShutAndTheMatIsEmpty) {
  const auto parcels = [&] { return room.Count("Present") + room.Count("VioletPresent"); };
  // The parcel may be of either kind, so it is looked up afresh at each call. Call this only when
  // parcels() is 1: with none there is nothing to find, and with two a Present would hide the
  // violet one.
  const auto parcel = [&]() -> Node& {
    return room.Count("Present") ? room.Find("Present") : room.Find("VioletPresent");
  };
  OpenAndShutTheFrontDoor();
  child.Wait(9.5F);
  EXPECT_EQ(room.TimesHeard("doorbell"), 0) << "not before ten seconds";
  // Together with the wait above, this lets the bell ring between 9.5 and 14.5 seconds after the
  // door was shut, and exactly once.
  child.Wait(5);
  EXPECT_EQ(room.TimesHeard("doorbell"), 1);
  ASSERT_EQ(parcels(), 1);
  EXPECT_TRUE(room.IsIn(parcel().Name(), "Spot"));
  EXPECT_FALSE(IsInReach(parcel().Name())) << "outside the shut door";

  // Left outside, it is not the child's: it is not kept, and the next visit brings one anew.
  child.LeaveAndReturn();
  EXPECT_EQ(parcels(), 0);
  OpenAndShutTheFrontDoor();
  child.Wait(15);
  ASSERT_EQ(parcels(), 1);

  child.Tap("FrontDoor/Door");
  child.Wait(1);
  ASSERT_TRUE(IsInReach(parcel().Name()));
  child.Drag(parcel().Name(), kFloor);
  child.Wait(1);
  EXPECT_FALSE(room.IsIn(parcel().Name(), "Spot"));
  child.Tap("FrontDoor/Door");
  child.Wait(15);
  EXPECT_EQ(parcels(), 2) << "the mat is empty again, so the next parcel comes";

  child.LeaveAndReturn();
  // Of the two parcels, the one still on the mat outside is lost and the one on the floor stays,
  // so 2 becomes 1.
  EXPECT_EQ(parcels(), 1) << "the one brought in is the child's";
}

TEST_F(LivingRoom, AParcelGoneWithinItsFirstSecondLeavesTheMatFreeForTheNext) {
  const auto parcels = [&] { return room.Count("Present") + room.Count("VioletPresent"); };
  OpenAndShutTheFrontDoor();
  // Small steps end the wait within about a tenth of a second of the bell, so the parcel can be
  // destroyed during its first second. The limit is 200 steps of 0.1, or 20 seconds.
  for (int step = 0; step < 200 && room.TimesHeard("doorbell") == 0; ++step) child.Wait(0.1F);
  ASSERT_EQ(parcels(), 1);
  (room.Count("Present") ? room.Find("Present") : room.Find("VioletPresent")).Destroy();
  // Long enough to pass the parcel's first second, so anything due in that time has to cope with
  // the parcel being gone.
  child.Wait(1.5F);
  EXPECT_EQ(parcels(), 0);
  OpenAndShutTheFrontDoor();
  child.Wait(15);
  EXPECT_EQ(parcels(), 1) << "the spot was not left holding the one that went";
}

TEST_F(LivingRoom, OpeningTheFrontDoorCallsTheParcelOff) {
  OpenAndShutTheFrontDoor();
  child.Wait(5);
  child.Tap("FrontDoor/Door");
  child.Wait(12);
  EXPECT_EQ(room.TimesHeard("doorbell"), 0);
  child.Tap("FrontDoor/Door");
  // The first wait had already run for 5 seconds. Had it been resumed instead of begun afresh, the
  // bell would have rung by now, as 5 and 9.5 make 14.5.
  child.Wait(9.5F);
  EXPECT_EQ(room.TimesHeard("doorbell"), 0) << "a fresh wait";
  child.Wait(5);
  EXPECT_EQ(room.TimesHeard("doorbell"), 1);
}

TEST_F(LivingRoom, FishSwimEndToEndInTheTankAndAreKeptInIt) {
  auto& tank = room.Get<apartment::IOFishTank>("Tank");
  for (const char* fish : {"Goldfish", "BlueFish", "PufferFish"}) ASSERT_TRUE(room.IsIn(fish, "Tank")) << fish;
  // Dropped in afresh, the goldfish faces right and heads for the right end first; the blue one faces left.
  const float middle = room.Find("Tank").Position().x;
  for (const char* fish : {"Goldfish", "BlueFish"}) {
    // Starting from the middle leaves a fish room on both sides, so its first direction shows
    // within a second.
    child.Drag(fish, Vec2(middle, room.Find("Tank").Position().y + 1));
    ASSERT_TRUE(room.IsIn(fish, "Tank")) << fish;
  }
  const float goldfishFrom = room.Position("Goldfish").x;
  const float blueFrom = room.Position("BlueFish").x;
  child.Wait(1);
  EXPECT_GT(room.Position("Goldfish").x, goldfishFrom);
  EXPECT_LT(room.Position("BlueFish").x, blueFrom);
  child.Wait(10);
  for (const char* fish : {"Goldfish", "BlueFish", "PufferFish"}) {
    // A fish's position stays half a unit inside each limit, and the 0.01 allows for rounding.
    EXPECT_LE(room.Position(fish).x, tank.rightlimit - 0.5F + 0.01F) << fish;
    EXPECT_GE(room.Position(fish).x, tank.leftLimit + 0.5F - 0.01F) << fish;
  }

  // Out of the middle of three, and back in at the end of the line.
  child.Drag("BlueFish", kFloor);
  child.Wait(1);
  // child and swims must shrink together when a fish is taken out, even from the middle of the
  // line.
  EXPECT_EQ(tank.child.size(), 2U);
  EXPECT_EQ(tank.swims.size(), 2U);
  const float puffer = room.Position("PufferFish").x;
  child.Wait(1);
  EXPECT_NE(room.Position("PufferFish").x, puffer) << "the others swim on";
  child.Drag("BlueFish", "Tank");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("BlueFish", "Tank"));
  // Compares the object itself, not just its name: a fish put back joins at the end and does not
  // return to its old place.
  EXPECT_EQ(tank.child.back(), &room.Get<core::IObject>("BlueFish"));

  child.LeaveAndReturn();
  for (const char* fish : {"Goldfish", "BlueFish", "PufferFish"}) {
    EXPECT_TRUE(room.IsIn(fish, "Tank")) << fish;
    EXPECT_EQ(room.Count(fish), 1) << fish;
  }
  const float again = room.Position("Goldfish").x;
  child.Wait(1);
  EXPECT_NE(room.Position("Goldfish").x, again) << "they swim again after the visit";
}

TEST_F(LivingRoom, OnlyFishGoIntoTheTankAndOnlyWhollyInsideIt) {
  child.Drag("Football", "Tank");
  child.Wait(1.5F);
  EXPECT_FALSE(room.IsIn("Football", "Tank"));

  // Half over the tank's side, a fish is set down in front of it.
  auto& tank = room.Get<core::IObject>("Tank");
  // The fish is let go with its middle on the tank's right edge, so half of it sticks out.
  child.Drag("BlueFish", Vec2(tank.Bounds().max.x, tank.Bounds().Center().y));
  child.Wait(1.5F);
  EXPECT_FALSE(room.IsIn("BlueFish", "Tank"));
  EXPECT_LT(room.Find("BlueFish").Position().z, tank.Position().z);
}

TEST_F(LivingRoom, TheRadioTunesTheRoomAndKeepsItsStation) {
  // The music belongs to the room's hub, not to the radio, so the clip is read there.
  const auto playing = [&] { return room.Hub().GetNode().Get<AudioSource>()->clip.Key(); };
  ASSERT_EQ(playing(), "music living room");
  for (const char* station : {"music beach", "music living room", "music disco"}) {
    child.Tap("Radio");
    EXPECT_EQ(playing(), station);
  }
  EXPECT_EQ(Playing("Radio"), "anim1");

  // Kept on its station, it leaves the room's music on until the next tap, which moves on from there.
  child.LeaveAndReturn();
  // The radio was left on disco, yet the room opens with its own music. The next tap goes on from
  // disco, so it wraps to beach and does not repeat the living room's tune.
  EXPECT_EQ(playing(), "music living room");
  child.Tap("Radio");
  EXPECT_EQ(playing(), "music beach");

  const struct {
    const char* state;
    const char* next;
  } damaged[] = {{"-1", "music disco"}, {"7", "music living room"}, {"loud", "music beach"}};
  // The expected stations fit a state counted round three: -1 acts as 2, which is followed by
  // disco, and 7 acts as 1, followed by the living room. The word cannot be read and leaves the 0
  // restored just before it, followed by beach.
  for (const auto& [state, next] : damaged) {
    room.Get<core::IObject>("Radio").Restore(Json::Object({{"state", "0"}}));
    room.Get<core::IObject>("Radio").Restore(Json::Object({{"state", state}}));
    child.Tap("Radio");
    EXPECT_EQ(playing(), next) << state;
  }
}

TEST_F(LivingRoom, TheDancersStopOnTheDecksQuietRecord) {
  const auto playing = [&] { return room.Hub().GetNode().Get<AudioSource>()->clip.Key(); };
  const struct {
    const char* music;
    const char* dance;
  } records[] = {{"music beach", "anim1"}, {"", "anim0"}, {"music living room", "anim1"}, {"music disco", "anim1"}};
  // Each row is one tap on the decks, so the order of the rows matters. The dancers must stop at
  // the second record and start again at the third.
  for (const auto& [music, dance] : records) {
    child.Tap("Decks");
    child.Wait(0.3F);
    EXPECT_EQ(playing(), music);
    EXPECT_EQ(Playing("Dancers"), dance) << music;
  }
}

TEST_F(LivingRoom, AFingerOnThePianoPlaysEachKeyItSlidesOverAndGoesWhenLifted) {
  const std::vector<std::string> keys{"KeyC", "KeyD", "KeyE", "KeyG", "KeyA"};
  const std::vector<std::string> notes{"piano C5", "piano D5", "piano E5", "piano G5", "piano A5"};
  child.PickUp("KeyC");
  ASSERT_EQ(room.Count("PianoFinger"), 1) << "a press on a key reaches the piano";
  const float height = room.Position("PianoFinger").y;
  for (const std::string& key : keys) {
    // The finger is sent three units above the keys to show that its height does not follow. The
    // first stop is KeyC, where it was pressed down, and that must not sound the note a second
    // time.
    child.CarryTo(Vec2(room.Position(key).x, height + 3));
    EXPECT_NEAR(room.Position("PianoFinger").y, height, 0.01F) << "it only slides sideways";
  }
  for (const std::string& note : notes) EXPECT_EQ(room.TimesHeard(note), 1) << note;
  child.LetGo();
  child.Wait(0.2F);
  EXPECT_EQ(room.Count("PianoFinger"), 0);

  // A finger held down while the child leaves is not kept.
  child.PickUp("KeyE");
  // The finger is deliberately not lifted first, so leaving the room has to clear it away.
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("PianoFinger"), 0);
}

TEST_F(LivingRoom, TheDusterUnfoldsInTheHandAndWipesTheDustAway) {
  auto& cloth = room.Get<core::IObject>("DustCloth");
  // Measured before the cloth is picked up, since the touch collider changes size with the
  // folding. Afterwards it must come back to exactly this size.
  const Vec2 folded = cloth.TouchCollider().Size();
  child.PickUp("DustCloth");
  EXPECT_GT(cloth.TouchCollider().Size().x, folded.x) << "unfolded while held";
  EXPECT_TRUE(room.Find("Unfolded").IsActive());
  child.CarryTo("Dust");
  child.Wait(3);
  child.LetGo();
  child.Wait(1);
  EXPECT_EQ(cloth.TouchCollider().Size(), folded);
  EXPECT_TRUE(room.Find("Folded").IsActive());
  EXPECT_GT(room.TimesHeard("wipe"), 0);

  // Both heaps are the room's dust, and the one it was held over has faded.
  const std::vector<Ref<Node>> dust = room.FindAll("Dust");
  ASSERT_EQ(dust.size(), 2U);
  // Both heaps have the same name, so the test does not ask which of them the cloth was carried
  // to. It counts the heaps whose alpha has dropped below 1 and expects one.
  int faded = 0;
  for (const Ref<Node>& heap : dust) {
    EXPECT_TRUE(heap->Get<apartment::IODust>());
    faded += heap->Get<library::DirtySpot>()->sp->color.a < 1 ? 1 : 0;
  }
  EXPECT_EQ(faded, 1);
}

TEST_F(LivingRoom, TheMirrorByTheDeckHidesACupcakeThatComesBackOnce) {
  // Names whatever is frontmost at the middle of the given thing, which is what a touch there
  // would meet. IsIn cannot tell this, since it is true behind the shut mirror too.
  const auto front = [&](std::string_view name) {
    const Ref<core::IObject> found = room.FrontAt(room.Get<core::IObject>(name).Bounds().Center());
    return found ? found->Name() : "";
  };
  ASSERT_TRUE(room.IsIn("Cupcake", "Hideout"));
  EXPECT_EQ(front("Cupcake"), "MirrorDoor") << "behind the shut mirror";
  child.Tap("MirrorDoor");
  child.Wait(1);
  ASSERT_EQ(front("Cupcake"), "Cupcake");
  child.Drag("Cupcake", kFloor);
  child.Wait(1);
  // The teddy takes the cupcake's place, so a hideout that filled itself again at a visit would
  // show up as a second cupcake or a missing teddy.
  child.Drag("Teddy", "Hideout");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Teddy", "Hideout"));
  child.Tap("MirrorDoor");
  child.Wait(1);
  for (int visit = 1; visit <= 2; ++visit) {
    if (visit == 1) child.LeaveAndReturn();
    if (visit == 2) child.Relaunch();
    EXPECT_TRUE(room.IsIn("Teddy", "Hideout")) << visit;
    EXPECT_EQ(room.Count("Teddy"), 1) << visit;
    EXPECT_EQ(room.Count("Cupcake"), 1) << visit;
    EXPECT_EQ(front("Teddy"), "MirrorDoor") << visit;
  }
}

TEST_F(LivingRoom, ColouredGlassesStillTintTheRoomAfterTheDisco) {
  Invite("Maya", 21);
  // The glasses are let go at the guest's EyeWear node, which is searched for deep among her child
  // nodes, so that she puts them on.
  child.Drag(room.Spawn("characters/PinkTintGlasses", {14, -6.5F}),
             Vec2(room.Find("Maya").FindDeep("EyeWear")->Position()));
  child.Wait(1);
  const auto tint = [&] { return room.Get<SpriteRenderer>("Overlay").color; };
  ASSERT_TRUE(room.Find("Overlay", Search::All).IsActive()) << "the glasses tint the room";
  // The colour is recorded, not written out as a number, so the test holds for whatever tint the
  // glasses give. Its alpha must be above 0, or there would be no tint to lose.
  const Color tinted = tint();
  ASSERT_GT(tinted.a, 0);

  child.Tap("Player");
  child.Wait(1);
  child.Drag("DiscoDisc", "Player");
  child.Wait(1);
  child.Tap("Player");
  child.Wait(2.5F);
  ASSERT_TRUE(room.Find("DiscoSheet").IsActive());
  EXPECT_EQ(tint(), tinted) << "during the disco";
  child.Tap("Player");
  child.Wait(1);
  ASSERT_FALSE(room.Find("DiscoSheet", Search::All).IsActive());
  // The colour alone would not be enough, because a sheet that was switched off could still have
  // it, so being active is checked as well.
  EXPECT_TRUE(room.Find("Overlay", Search::All).IsActive()) << "after it";
  EXPECT_EQ(tint(), tinted) << "after it";
}

}  // namespace
}  // namespace lumo
