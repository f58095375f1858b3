/*
 * Plays the greenhouse as a child would, sending touches through `child` and reading the outcome
 * from `room`: the juice press and its belt, two fruit plants, and a niche shut behind a photo. A
 * test acts, waits for the machine or plant to finish, then checks, and leaves the room or
 * relaunches the game to see what was kept. Where `core::RescuedSoFar()` is compared before and
 * after, an unchanged count shows that the things came back through their holders' own records.
 * Objects are looked up again after a reload instead of reusing an earlier reference.
 */
#include "core/systems/SceneItems.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/food_garden/garden/IOFruits.h"
#include "objects/food_garden/garden/IOHiddenShelf.h"
#include "objects/food_garden/garden/IOJuiceMachine.h"
#include "objects/library/liquids/IORotatingFiller.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using garden::IOJuiceMachine;
using garden::IOMagicalPlant;
using garden::IOWeirdPlant;

struct GreenhouseJuice : WithGuests {
  GreenhouseJuice() : WithGuests("Garden_Greenhouse") {}

  IOJuiceMachine& Press() { return room.Get<IOJuiceMachine>("JuiceStation/Press"); }
};

TEST_F(GreenhouseJuice, ThePressBottlesAFruitsJuiceAtTheLeverAndTheBeltTakesItToTheBasket) {
  // Read before anything happens and compared at the end, so the check is about this visit's
  // change and not about an absolute count.
  const int rescued = core::RescuedSoFar();
  child.Tap("JuiceStation/Press");
  EXPECT_EQ(room.Count("BottledApple"), 0) << "nothing to squeeze";
  child.Drag("GardenApple", "JuiceStation/Press");
  ASSERT_TRUE(Press().Food());
  child.Wait(1);
  EXPECT_EQ(room.Count("BottledApple"), 0) << "it waits for the lever";

  // Taken back out, it is no longer there to squeeze.
  child.Drag("GardenApple", {39, -6.5F});
  EXPECT_FALSE(Press().Food());
  child.Tap("JuiceStation/Press");
  child.Wait(1.5F);
  EXPECT_EQ(room.Count("BottledApple"), 0);

  child.Drag("GardenApple", "JuiceStation/Press");
  child.Tap("JuiceStation/Press");
  // Only a lower bound: the press was also tapped twice while empty, and the test does not say
  // whether those taps sounded.
  EXPECT_GE(room.TimesHeard("ratchet"), 1);
  child.Wait(1.5F);
  ASSERT_EQ(room.Count("BottledApple"), 1);
  const auto& bottle = room.Get<library::IORotatingFiller>("BottledApple");
  EXPECT_EQ(bottle.liquidColor, room.Get<SpriteRenderer>("JuiceStation/Press/Juice").color)
      << "the bottle has the juice's colour";
  // Bottling was over after 1.5 s; this longer wait is for the ride along the belt into the
  // basket.
  child.Wait(6);
  EXPECT_TRUE(room.IsIn("BottledApple", "JuiceStation/EndBasket"));

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("BottledApple"), 1);
  EXPECT_TRUE(room.IsIn("BottledApple", "JuiceStation/EndBasket"));
  EXPECT_EQ(core::RescuedSoFar(), rescued) << "all kept by the holders' own records";
}

// The hopper takes one fruit at a time: a second one was taken too, and the first was then held by the press with no
// record of it.
TEST_F(GreenhouseJuice, ThePressTakesOneFruitAtATimeAndKeepsItAfterLeaving) {
  const int rescued = core::RescuedSoFar();
  child.Drag("GardenApple", "JuiceStation/Press");
  ASSERT_TRUE(Press().Food());
  // Let go over a press that is already full. The apple has to stay the only fruit inside, because
  // the check after the return looks for it in the press.
  child.Drag("GardenOrange", "JuiceStation/Press");
  EXPECT_FALSE(room.IsIn("GardenOrange", "JuiceStation/Press")) << "the apple is in the hopper";
  child.Wait(1);

  child.LeaveAndReturn();
  EXPECT_TRUE(room.IsIn("GardenApple", "JuiceStation/Press"));
  EXPECT_EQ(core::RescuedSoFar(), rescued) << "all kept by the holders' own records";
}

TEST_F(GreenhouseJuice, TheMagicalPlantOpensForAFruitAndGivesItBackChanged) {
  auto& plant = room.Get<IOMagicalPlant>("MagicalPlant");
  // The bee is the counterexample: it is carried like the pear and given the same 0.2 s, so the
  // plant must react to what is carried and not to carrying as such.
  child.PickUp("Bee");
  child.Wait(0.2F);
  EXPECT_FALSE(plant.IsOpen()) << "a bee is no fruit";
  child.LetGo();
  child.PickUp("GardenPear");
  child.Wait(0.2F);
  EXPECT_TRUE(plant.IsOpen());
  child.CarryTo({50, -6.5F});
  child.LetGo();
  child.Wait(0.2F);
  EXPECT_FALSE(plant.IsOpen()) << "it closes when nothing is carried";

  child.PickUp("GardenPear");
  child.CarryTo("MagicalPlant");
  child.LetGo();
  // Shut directly after the fruit is let go, then open by itself once the change is done; the 3.5
  // s in between covers the whole change.
  EXPECT_FALSE(plant.IsOpen());
  child.Wait(3.5F);
  ASSERT_TRUE(plant.MagicalFruit());
  EXPECT_TRUE(plant.IsOpen());
  EXPECT_EQ(room.Count("GardenPear"), 1) << "the same fruit comes back, changed";

  const Vec2 given = room.Position("MagicalPlant/GardenPear");
  // The second pass starts from what the first one restored, so a fruit that shifted a little on
  // each reload would drift away from `given`.
  for (const bool relaunch : {false, true}) {
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    auto& back = room.Get<IOMagicalPlant>("MagicalPlant");
    ASSERT_TRUE(back.MagicalFruit()) << relaunch << ": what it gave is still in it";
    EXPECT_TRUE(back.IsOpen()) << relaunch;
    EXPECT_EQ(room.Count("GardenPear"), 1) << relaunch;
    EXPECT_THAT(room.Position("MagicalPlant/GardenPear"), IsNear(given)) << relaunch;
  }
  auto& again = room.Get<IOMagicalPlant>("MagicalPlant");
  child.Drag("MagicalPlant/GardenPear", {50, -6.5F});
  EXPECT_FALSE(again.MagicalFruit());
  EXPECT_FALSE(again.IsOpen());

  // Left while it changes, the fruit is in it once on return or after a relaunch, changes all the same, and nothing
  // needed the net.
  for (const bool relaunch : {false, true}) {
    const int rescued = relaunch ? 0 : core::RescuedSoFar();  // a game started anew counts from nothing
    child.PickUp("GardenPear");
    child.CarryTo("MagicalPlant");
    child.LetGo();
    // The change is cut off half a second in. The 3 s waited after the return must be enough to
    // finish it.
    child.Wait(0.5F);
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    EXPECT_EQ(room.Count("GardenPear"), 1) << relaunch;
    child.Wait(3);
    auto& back = room.Get<IOMagicalPlant>("MagicalPlant");
    EXPECT_TRUE(back.MagicalFruit()) << relaunch;
    EXPECT_EQ(room.Count("GardenPear"), 1) << relaunch;
    EXPECT_EQ(core::RescuedSoFar(), rescued) << relaunch;
    // Takes the changed pear out again, so that the next pass starts with an empty plant and a
    // loose fruit.
    child.Drag("MagicalPlant/GardenPear", {50, -6.5F});
  }
}

TEST_F(GreenhouseJuice, TheWeirdPlantsFruitIsPickedOnlyOnceItIsTappedOpen) {
  auto& plant = room.Get<IOWeirdPlant>("WeirdPlant");
  child.Wait(1.2F);
  ASSERT_TRUE(plant.Fruit());
  // The fruit already exists here, as the line before asserts; being grown and being in reach are
  // separate, and only the open pod gives the second.
  EXPECT_FALSE(IsInReach("PodFruit")) << "shut in its pod";
  child.Tap("WeirdPlant");
  EXPECT_EQ(plant.currentState, 1);
  EXPECT_TRUE(IsInReach("PodFruit"));
  child.Drag("PodFruit", {55.6F, -6.5F});
  EXPECT_EQ(plant.currentState, 0) << "it closes again";
  child.Wait(1.5F);
  EXPECT_TRUE(plant.Fruit()) << "and grows another";
  // The picked fruit and the newly grown one share a name, so both are counted here. The longer
  // path below asks only about the one still in the plant.
  EXPECT_EQ(room.Count("PodFruit"), 2);
  EXPECT_FALSE(IsInReach("WeirdPlant/PodFruit"));

  // Open when the room comes back, it grows one fruit, which can be picked.
  child.Tap("WeirdPlant");
  child.LeaveAndReturn();
  child.Wait(1.5F);
  EXPECT_EQ(room.Count("WeirdPlant/PodFruit"), 1);
  EXPECT_EQ(room.Get<IOWeirdPlant>("WeirdPlant").currentState, 1);
  EXPECT_TRUE(IsInReach("WeirdPlant/PodFruit"));
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

TEST_F(GreenhouseJuice, TakingThePhotoDownOpensTheNicheBehindItAndHangingItBackShutsIt) {
  // A lambda with a deduced return type would return a copy of the shelf, so `std::ref` carries
  // the reference out. The lookup runs at each call, which keeps it valid after the room has been
  // left and entered again.
  const auto shelf = [this] { return std::ref(room.Get<garden::IOHiddenShelf>("SecretPillar/Board")); };
  ASSERT_TRUE(room.IsIn("PhotoFrame", "SecretPillar/Board")) << "the photo hangs on the board";
  EXPECT_FALSE(shelf().get().IsOpen());
  EXPECT_FALSE(IsInReach("Trophy")) << "the prize is shut in";
  child.Tap("SecretPillar/Board");
  EXPECT_FALSE(shelf().get().IsOpen()) << "a tap does not open it";

  child.Drag("PhotoFrame", {16, -6.5F});
  EXPECT_TRUE(shelf().get().IsOpen());
  // `IsOpen()` turns true as soon as the photo is off, but the trophy is checked only after this
  // pause.
  child.Wait(0.6F);
  EXPECT_TRUE(IsInReach("Trophy"));

  // Hung back and taken down again at once, it stays open.
  child.Drag("PhotoFrame", "SecretPillar/Board");
  child.Drag("PhotoFrame", {16, -6.5F});
  // Hanging the photo starts a delayed closing. This waits past that delay, so a closing that was
  // not called off when the photo came down again would show.
  child.Wait(1.5F);
  EXPECT_TRUE(shelf().get().IsOpen());
  child.Drag("PhotoFrame", "SecretPillar/Board");
  child.Wait(1.5F);
  EXPECT_FALSE(shelf().get().IsOpen()) << "shut a moment after it is hung";

  child.LeaveAndReturn();
  child.Wait(1.5F);
  EXPECT_TRUE(room.IsIn("PhotoFrame", "SecretPillar/Board"));
  EXPECT_FALSE(shelf().get().IsOpen());
  EXPECT_EQ(room.Count("Trophy"), 1);
}

}  // namespace
}  // namespace lumo
