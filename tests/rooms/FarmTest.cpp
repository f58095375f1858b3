#include "core/systems/SceneItems.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/food_garden/garden/HiddenCompartment.h"
#include "objects/food_garden/garden/IEGrowableField.h"
#include "objects/food_garden/garden/IOFruits.h"
#include "objects/food_garden/garden/IOPlant.h"
#include "objects/food_garden/garden/IOTractor.h"
#include "objects/food_garden/garden/Irrigation.h"
#include "play/Watchman.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using garden::IEGrowableField;
using garden::IOPlant;

/// Edits the record of every plant that the plot's beds hold in a saved room.
void EachPlant(Json& file, const std::function<void(const std::string& bed, Json plant)>& edit) {
  for (const Json& item : file["items"].Items()) {
    if (item["guid"].AsString() != "garden/FarmPlot") continue;
    for (const auto& [bed, record] : item["children"].Members()) {
      if (!record["child"].IsNull()) edit(bed, record["child"]);
    }
  }
}

struct Farm : WithGuests {
  Farm() : WithGuests("Garden_Farm") {}

  IEGrowableField& Bed(int n) { return room.Get<IEGrowableField>(fmt::format("FarmPlot/Bed{}", n)); }
  std::string BedName(int n) { return fmt::format("FarmPlot/Bed{}", n); }

  /// Carries a tool so that its reach lies over the target, and holds it there. A point is where the origin goes.
  void HoldOver(const std::string& tool, const play::At& target, float seconds) {
    child.PickUp(tool);
    child.Wait(0.3F);
    const auto& held = room.Get<core::IObject>(tool);
    const Vec2 reach = held.InteracteeCollider().Bounds().Center();
    child.CarryTo(target.Middle() + (Vec2(held.Position()) - reach));
    child.Wait(seconds);
  }
  void Put(Vec2 where) {
    child.CarryTo(where);
    child.LetGo();
    child.Wait(0.5F);
  }

  void Dig(int bed) {
    HoldOver("Shovel", BedName(bed), 0.6F);
    Put({8.4F, -6.5F});
  }
  void Plant(const std::string& packet, int bed) {
    const Vec2 home = room.Position(packet);
    HoldOver(packet, BedName(bed), 1);
    Put(home + Vec2(0, 0.5F));
  }
  void Water(int bed, float seconds) {
    HoldOver("FarmCan", BedName(bed), seconds);
    Put({10.6F, -6.5F});
  }
  int Hanging(int bed) { return Bed(bed).Growable() ? Bed(bed).Growable()->Hanging() : 0; }
};

TEST_F(Farm, ADugBedGrowsTheSeedIntoAPlantThatBearsAndWithersWhenPicked) {
  EXPECT_FALSE(Bed(1).IsFieldReady());
  child.Drag("SeedPacket", BedName(1));
  child.Wait(1);
  EXPECT_FALSE(Bed(1).Growable()) << "no plant goes into undug ground";

  Dig(1);
  ASSERT_TRUE(Bed(1).IsFieldReady());
  EXPECT_GE(room.TimesHeard("dig"), 1);
  Plant("SeedPacket", 1);
  ASSERT_TRUE(Bed(1).Growable());
  EXPECT_TRUE(room.IsIn("TomatoPlant", BedName(1)));
  Plant("SeedPacket", 1);
  EXPECT_EQ(room.Count("TomatoPlant"), 1) << "a planted bed takes no second plant";

  Water(1, 10);
  ASSERT_TRUE(Bed(1).IsPlantReady());
  EXPECT_EQ(Bed(1).Growable()->CurrentState(), 3);
  EXPECT_EQ(room.Count("FarmTomato"), 3);
  EXPECT_EQ(Hanging(1), 3);

  // Two are picked; the plant stays until the last is taken, then shrinks away and the ground is undug again.
  child.Drag("FarmTomato", {18, -6.5F});
  child.Drag("FarmTomato", {19, -6.5F});
  EXPECT_TRUE(Bed(1).Growable());
  EXPECT_EQ(Hanging(1), 1);
  child.Drag("FarmTomato", {20, -6.5F});
  EXPECT_FALSE(Bed(1).Growable());
  child.Wait(2);
  EXPECT_EQ(room.Count("TomatoPlant"), 0);
  EXPECT_FALSE(Bed(1).IsFieldReady());
  EXPECT_EQ(room.Count("FarmTomato"), 3);
}

TEST_F(Farm, WhatWasGrownAndPickedIsThereOnceAfterLeavingAndRelaunching) {
  const int rescued = core::RescuedSoFar();
  Dig(1);
  Plant("SeedPacket", 1);
  Water(1, 10);
  ASSERT_TRUE(Bed(1).IsPlantReady());
  child.Drag("FarmTomato", {18, -6.5F});
  Dig(2);
  Plant("StrawberrySeeds", 2);
  Water(2, 1.9F);

  child.LeaveAndReturn();
  // A plant that had borne comes back with fresh fruit at once; the one picked lies where it was left.
  ASSERT_TRUE(Bed(1).Growable());
  EXPECT_TRUE(Bed(1).IsPlantReady());
  EXPECT_EQ(Hanging(1), 3);
  EXPECT_EQ(room.Count("FarmTomato"), 4);
  ASSERT_TRUE(Bed(2).Growable());
  EXPECT_TRUE(room.IsIn("StrawberryPlant", BedName(2)));
  EXPECT_FALSE(Bed(2).IsPlantReady());
  EXPECT_EQ(room.Get<SpriteRenderer>(BedName(2)).sprite, Bed(2).cultivated) << "the bed is dug under its plant";

  child.Relaunch();
  EXPECT_EQ(room.Count("TomatoPlant"), 1);
  EXPECT_EQ(room.Count("StrawberryPlant"), 1);
  EXPECT_EQ(room.Count("FarmTomato"), 4);
  Water(2, 10);
  EXPECT_TRUE(Bed(2).IsPlantReady()) << "it grows on from where it was";
  EXPECT_EQ(core::RescuedSoFar(), rescued) << "all kept by the holders' own records";
}

TEST_F(Farm, ACarrotIsPulledOutAtATouchAndCarriedAway) {
  Dig(3);
  Plant("CarrotSeeds", 3);
  child.Tap("CarrotPlant");
  EXPECT_EQ(room.Count("FarmCarrot"), 0) << "nothing to pull before it is grown";
  Water(3, 8);
  ASSERT_TRUE(Bed(3).IsPlantReady());
  EXPECT_EQ(room.Get<IOPlant>("CarrotPlant").CurrentState(), 2);

  child.PickUp("CarrotPlant");
  child.CarryTo({30, -6.5F});
  child.LetGo();
  child.Wait(2);
  EXPECT_EQ(room.Count("FarmCarrot"), 1);
  EXPECT_FALSE(room.IsIn("FarmCarrot", BedName(3)));
  EXPECT_NEAR(room.Position("FarmCarrot").x, 30, 1);
  EXPECT_EQ(room.Count("CarrotPlant"), 0);

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("FarmCarrot"), 1);
  EXPECT_FALSE(Bed(3).Growable());
}

TEST_F(Farm, TheHandSprinklerLetsGoOfABedWhosePlantIsComplete) {
  Dig(4);
  Plant("SeedPacket", 4);
  HoldOver("HandSprinkler", BedName(4), 10);
  EXPECT_TRUE(Bed(4).IsPlantReady());
  EXPECT_FALSE(room.Get<core::IObject>("HandSprinkler").hoverInteractor) << "it let go when the plant was complete";
  Put({12.6F, -6.5F});
  EXPECT_EQ(Hanging(4), 3);
}

TEST_F(Farm, ThePickerPlucksFruitOffThePlantAndTheShovelDigsUpWhatWasBuried) {
  Dig(2);
  Plant("SeedPacket", 2);
  Water(2, 10);
  ASSERT_EQ(Hanging(2), 3);
  HoldOver("FruitPicker", "FarmTomato", 0.5F);
  Put({22.6F, -6.5F});
  const int plucked = 3 - Hanging(2);
  EXPECT_GE(plucked, 1) << "the plant no longer holds what was plucked";
  EXPECT_EQ(room.Count("FarmTomato"), 3);
  child.Wait(1);
  const auto fallen = std::ranges::count_if(room.FindAll("FarmTomato"), [](const Ref<Node>& tomato) {
    return !tomato->GetInParents<IOPlant>() && tomato->Position().y < -4;
  });
  EXPECT_EQ(fallen, plucked) << "what was plucked falls to the ground";

  EXPECT_EQ(room.Count("Bone"), 0);
  HoldOver("Shovel", "Pit", 1);
  Put({8.4F, -6.5F});
  EXPECT_EQ(Playing("Pit"), "anim1");
  EXPECT_EQ(room.Count("Bone"), 1);
  child.Drag("Bone", {29, -6.5F});
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Bone"), 1) << "what was dug up and taken is kept";
  EXPECT_EQ(room.Count("FarmTomato") - Hanging(2), plucked) << "what was plucked is kept where it fell";
}

TEST_F(Farm, TheTractorGathersAFullGrownPlantIntoABasketThatIsKept) {
  const int rescued = core::RescuedSoFar();
  Dig(4);
  Plant("SeedPacket", 4);
  Water(4, 10);
  ASSERT_TRUE(Bed(4).IsPlantReady());

  auto& tractor = room.Get<garden::IOTractor>("Tractor");
  EXPECT_TRUE(tractor.isPointingRight);
  HoldOver("Tractor", "TomatoPlant", 1.5F);
  EXPECT_EQ(Playing("Tractor"), "anim1");
  child.LetGo();
  child.Wait(2);
  EXPECT_EQ(Playing("Tractor"), "anim0");
  ASSERT_EQ(room.Count("HarvestBasket"), 1);
  EXPECT_EQ(room.Count("FarmTomato"), 3);
  EXPECT_TRUE(room.IsIn("FarmTomato", "HarvestBasket"));
  EXPECT_EQ(room.Count("TomatoPlant"), 0) << "the plant shrank away once its last fruit left";
  EXPECT_FALSE(Bed(4).Growable());

  // Driven left it turns to face left.
  child.PickUp("Tractor");
  child.CarryTo({5, -6.5F});
  EXPECT_FALSE(tractor.isPointingRight);
  EXPECT_LT(room.Find("Tractor").LocalScale().x, 0);
  child.LetGo();

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("HarvestBasket"), 1);
  EXPECT_EQ(room.Count("FarmTomato"), 3);
  EXPECT_TRUE(room.IsIn("FarmTomato", "HarvestBasket"));
  EXPECT_EQ(core::RescuedSoFar(), rescued) << "all kept by the holders' own records";
}

TEST_F(Farm, FruitFromTheMuddyCrateComesOutMuddy) {
  child.Drag("MuddyCrate", {27, -6.5F});
  int muddy = 0;
  for (const char* name : {"GardenApple", "GardenPear", "GardenPeach", "GardenOrange"}) {
    for (const Ref<Node>& fruit : room.FindAll(name)) {
      const auto& garden = *fruit->Get<garden::IOFruits>();
      EXPECT_TRUE(garden.isMuddy) << name;
      ASSERT_TRUE(garden.mud.mask) << name;
      EXPECT_EQ(garden.mud.mask->sprite, fruit->Get<SpriteRenderer>()->sprite) << "the mud shows only within the fruit";
      ++muddy;
    }
  }
  EXPECT_EQ(muddy, 1);
}

TEST_F(Farm, DamagedRecordsOfBedsAndPlantsLeaveTheFarmPlayable) {
  Dig(1);
  Plant("SeedPacket", 1);
  Dig(2);
  Plant("CarrotSeeds", 2);
  const struct {
    const char* stage;
    int tomato;
    int carrot;
  } damaged[] = {{"99", 3, 2}, {"-7", 1, 0}, {"tall", 1, 0}};
  for (const auto& [stage, tomato, carrot] : damaged) {
    ReturnWithEditedFile(game, [stage](Json& file) {
      EachPlant(file, [stage](const std::string& /*bed*/, Json plant) { plant.Set("CurrentState", stage); });
    });
    ASSERT_TRUE(Bed(1).Growable()) << stage;
    EXPECT_EQ(Bed(1).Growable()->CurrentState(), tomato) << stage;
    ASSERT_TRUE(Bed(2).Growable()) << stage;
    EXPECT_EQ(Bed(2).Growable()->CurrentState(), carrot) << stage;
  }

  // A plant of no known kind, and a thing that is no plant, leave their beds empty and diggable.
  ReturnWithEditedFile(game, [](Json& file) {
    EachPlant(file, [](const std::string& bed, Json plant) {
      plant.Set("guid", bed == "Bed1" ? "garden/NoSuchPlant" : "garden/Bucket");
    });
  });
  EXPECT_FALSE(Bed(1).Growable());
  EXPECT_FALSE(Bed(2).Growable());
  Dig(1);
  Plant("SeedPacket", 1);
  EXPECT_TRUE(Bed(1).Growable());
}

using garden::GroundSprinkler;
using garden::IOPipe;
using garden::IOPipeConnector;
using garden::IOPipeLine;

struct FarmWater : Farm {
  IOPipeLine& Pipe() { return room.Get<IOPipeLine>("FarmPipe"); }
  GroundSprinkler& Sprinkler(int n) { return room.Get<GroundSprinkler>(fmt::format("FarmPipe/Sprinkler{}", n)); }
  float Leak() { return room.Get<ParticleSystem>("FarmPipe/Leak").rate; }
  Vec2 Joint() { return room.Position("FarmPipe/Joint"); }
  IOPipe& Nozzle() { return room.Get<IOPipe>("Nozzle"); }
  IOPipe& Coupling() { return room.Get<IOPipe>("Coupling"); }
  IOPipeConnector& Tap() { return room.Get<IOPipeConnector>("GardenTap"); }
  Vec2 Spout() { return room.Position("GardenTap/Spout") + Vec2(0, 0.5F); }
};

TEST_F(FarmWater, TheWrenchMendsTheLeakStepByStepAndTheSprinklersThenWaterTheBeds) {
  Dig(1);
  Plant("SeedPacket", 1);
  const float leak = Leak();
  ASSERT_GT(leak, 0);

  // A valve turned before the pipe is mended only turns.
  child.Tap("FarmPipe/Sprinkler1/Valve");
  child.Wait(0.5F);
  EXPECT_FALSE(Sprinkler(1).IsOn());
  EXPECT_GE(room.TimesHeard("valve"), 1);
  child.Tap("FarmPipe/Sprinkler1/Valve");

  // Less than a second on the joint, taken off and put back: the count starts again.
  child.PickUp("Wrench");
  child.Wait(0.3F);
  auto& wrench = room.Get<garden::IOWrench>("Wrench");
  const Vec2 offset = Vec2(wrench.Position()) - wrench.InteracteeCollider().Bounds().Center();
  const Vec2 onJoint = Joint() + offset;
  const Vec2 away = onJoint + Vec2(0, 4);
  child.CarryTo(away);
  child.Wait(0.2F);
  child.Move(0, onJoint);
  child.Wait(0.6F);
  EXPECT_EQ(Playing("Wrench"), "anim1");
  EXPECT_GT(wrench.rotationTime, 0.2F);
  child.Move(0, away);
  child.Wait(0.2F);
  EXPECT_EQ(Playing("Wrench"), "anim0");
  EXPECT_EQ(wrench.rotationTime, 0);
  child.Move(0, onJoint);
  child.Wait(0.6F);
  EXPECT_EQ(Pipe().StepsDone(), 0);

  // Each full second is a step: the joint changes and the leak thins by a third.
  child.Wait(0.7F);
  EXPECT_EQ(Pipe().StepsDone(), 1);
  EXPECT_NEAR(Leak(), leak * 2 / 3, 1e-3F);
  EXPECT_EQ(room.Get<SpriteRenderer>("FarmPipe/Joint").sprite.Name(), "JointFix1");
  EXPECT_FALSE(Pipe().IsFixed());
  child.Wait(6);
  EXPECT_EQ(Pipe().StepsDone(), 3);
  EXPECT_TRUE(Pipe().IsFixed());
  EXPECT_NEAR(Leak(), 0, 1e-3F);
  EXPECT_EQ(room.Get<SpriteRenderer>("FarmPipe/Joint").sprite.Name(), "JointFixed");
  EXPECT_GE(room.TimesHeard("pipe mended"), 1);
  child.CarryTo({19, -6});
  child.LetGo();

  // Both sprinklers spray at once, and the first waters the young plant in the bed under its spray.
  EXPECT_TRUE(Sprinkler(1).IsOn());
  EXPECT_TRUE(Sprinkler(2).IsOn());
  EXPECT_TRUE(room.Get<ParticleSystem>("FarmPipe/Sprinkler1/Spray").IsPlaying());
  EXPECT_EQ(Sprinkler(1).Watered().growingFields().size(), 2U) << "the beds on either side";
  child.Wait(12);
  EXPECT_TRUE(Bed(1).IsPlantReady());

  // Its valve still looks shut; its next turn stops the water, and the one after starts it again.
  child.Tap("FarmPipe/Sprinkler1/Valve");
  child.Wait(0.2F);
  EXPECT_FALSE(Sprinkler(1).IsOn());
  EXPECT_TRUE(Sprinkler(1).Watered().growingFields().empty());
  child.Tap("FarmPipe/Sprinkler1/Valve");
  child.Wait(0.2F);
  EXPECT_TRUE(Sprinkler(1).IsOn());

  // The water is not kept: at the next visit the pipe leaks again and the grown plant is still there, once.
  child.LeaveAndReturn();
  EXPECT_EQ(Pipe().StepsDone(), 0);
  EXPECT_NEAR(Leak(), leak, 1e-3F);
  EXPECT_FALSE(Sprinkler(1).IsOn());
  EXPECT_EQ(room.Count("TomatoPlant"), 1);
  EXPECT_EQ(room.Count("Wrench"), 1);
}

TEST_F(FarmWater, TheHoseOnTheTapWatersABedAndSpringsBack) {
  Dig(1);
  Plant("SeedPacket", 1);

  // Water flows only while the coupling is on the tap and the tap is on.
  child.Tap("GardenTap/Handle");
  child.Wait(0.3F);
  EXPECT_FALSE(Nozzle().IsOn());
  child.Drag("Coupling", Spout());
  child.Wait(0.5F);
  ASSERT_TRUE(Tap().IsPlugged());
  EXPECT_TRUE(Nozzle().IsOn()) << "plugged while the tap is on, it flows at once";
  EXPECT_FALSE(room.Find("GardenTap/Hint", Search::All).IsActiveSelf());
  child.Tap("GardenTap/Handle");
  child.Wait(0.3F);
  EXPECT_FALSE(Nozzle().IsOn());
  child.Tap("GardenTap/Handle");
  child.Wait(0.3F);
  ASSERT_TRUE(Nozzle().IsOn());
  EXPECT_TRUE(room.Get<ParticleSystem>("Nozzle/Jet").IsPlaying());

  // The nozzle waters a bed as the can does, and springs back when it is let go.
  HoldOver("Nozzle", BedName(1), 10);
  EXPECT_TRUE(Bed(1).IsPlantReady());
  child.LetGo();
  child.Wait(1);
  EXPECT_THAT(room.Position("Nozzle"), IsNear(Vec2(Nozzle().RestPosition())));

  // It reaches no further than its hose.
  child.PickUp("Nozzle");
  child.CarryTo({Nozzle().RestPosition().x + 2 * Nozzle().pipeLength, -5});
  child.Wait(0.5F);
  EXPECT_NEAR(glm::length(Vec2(room.Position("Nozzle")) - Vec2(Nozzle().RestPosition())), Nozzle().pipeLength, 0.05F);
  child.LetGo();

  // Pulled off the tap, the coupling stops the water; let go away from it, it goes back to its place.
  child.PickUp("Coupling");
  child.Wait(0.2F);
  EXPECT_FALSE(Nozzle().IsOn());
  EXPECT_FALSE(Tap().IsPlugged());
  EXPECT_TRUE(room.Find("GardenTap/Hint", Search::All).IsActiveSelf());
  child.CarryTo({3, -6});
  child.LetGo();
  child.Wait(1);
  EXPECT_THAT(room.Position("Coupling"), IsNear(Vec2(Coupling().RestPosition())));

  // Nothing of the hose is kept; the bed keeps its plant.
  child.Drag("Coupling", Spout());
  child.LeaveAndReturn();
  EXPECT_FALSE(Tap().IsPlugged());
  EXPECT_THAT(room.Position("Coupling"), IsNear(Vec2(Coupling().RestPosition())));
  EXPECT_EQ(room.Count("TomatoPlant"), 1);
}

struct FarmSecret : Farm {
  garden::HiddenCompartment& Crate() { return room.Get<garden::HiddenCompartment>("SecretCrate/Crate"); }
  float CrateY() { return room.Position("SecretCrate/Crate").y; }
  MaskInteraction Clip(std::string_view thing) { return room.Get<SpriteRenderer>(thing).maskInteraction; }
};

TEST_F(FarmSecret, TheCrateSinksWhenTheSeatIsSatOnAndItsThingsCannotBeTakenWhileItIsDown) {
  const float up = CrateY();
  ASSERT_TRUE(Crate().IsVisible());
  EXPECT_TRUE(room.IsIn("TreasureCoin", "SecretCrate/Crate/Basket"));
  EXPECT_TRUE(room.IsIn("Trowel", "SecretCrate/Crate/Rack"));
  EXPECT_EQ(Clip("Trowel"), MaskInteraction::VisibleInsideMask) << "what hangs in it is seen only within the opening";

  // Something seated sends it down a moment later, out of sight.
  child.Drag("Hen", "SecretCrate/Seat/Top");
  EXPECT_NEAR(CrateY(), up, 0.05F) << "not yet";
  EXPECT_TRUE(room.IsIn("Hen", "SecretCrate/Seat/Top"));
  child.Wait(4);
  EXPECT_FALSE(Crate().IsVisible());
  EXPECT_NEAR(CrateY(), up - Crate().moveDistance, 1e-3F);
  EXPECT_GE(room.TimesHeard("crate slide"), 1);

  // Down, its coin cannot be taken and its button does nothing.
  child.Drag("TreasureCoin", {8, -6.5F});
  EXPECT_TRUE(room.IsIn("TreasureCoin", "SecretCrate/Crate/Basket"));
  child.Tap(Vec2(room.Position("SecretCrate/Crate/Button")) + Vec2(0, 0.3F));
  child.Wait(4);
  EXPECT_FALSE(Crate().IsVisible());

  // The next thing seated brings it up, and then its coin comes out, drawn as anything else.
  child.Drag("Hen", {7, -6.5F});
  child.Drag("Rooster", "SecretCrate/Seat/Top");
  child.Wait(4.5F);
  ASSERT_TRUE(Crate().IsVisible());
  EXPECT_NEAR(CrateY(), up, 1e-3F);
  child.Drag("TreasureCoin", {8, -6.5F});
  EXPECT_FALSE(room.IsIn("TreasureCoin", "SecretCrate/Crate/Basket"));
  EXPECT_EQ(Clip("TreasureCoin"), MaskInteraction::None);

  // Up, its button sends it down too; what is seated does not move it when the room comes back.
  child.Tap("SecretCrate/Crate/Button");
  child.Wait(4.5F);
  EXPECT_FALSE(Crate().IsVisible());
  child.LeaveAndReturn();
  child.Wait(4);
  EXPECT_TRUE(Crate().IsVisible()) << "every visit it starts up";
  EXPECT_NEAR(CrateY(), up, 1e-3F);
  EXPECT_TRUE(room.IsIn("Rooster", "SecretCrate/Seat/Top"));
  EXPECT_TRUE(room.IsIn("LuckyClover", "SecretCrate/Crate/Basket"));
  EXPECT_TRUE(room.IsIn("Trowel", "SecretCrate/Crate/Rack"));
  EXPECT_EQ(Clip("Trowel"), MaskInteraction::VisibleInsideMask);
  EXPECT_EQ(room.Count("TreasureCoin"), 1);
  EXPECT_EQ(room.Count("Trowel"), 1);

  // A trowel taken off its rack is drawn as anything else, and hung back, within the opening again.
  child.Drag("Trowel", {9, -6.5F});
  EXPECT_EQ(Clip("Trowel"), MaskInteraction::None);
  child.Drag("Trowel", "SecretCrate/Crate/Rack");
  EXPECT_TRUE(room.IsIn("Trowel", "SecretCrate/Crate/Rack"));
  EXPECT_EQ(Clip("Trowel"), MaskInteraction::VisibleInsideMask);
}

// The tractor is driven about by its own root: seated, it sits on the seat and not where it stood before, and so it
// comes back.
TEST_F(FarmSecret, TheTractorSeatedOnTheSpareSeatSitsOnItAndComesBackThere) {
  child.Drag("Tractor", "SecretCrate/Seat/Top");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Tractor", "SecretCrate/Seat/Top"));
  const Vec2 seat = room.Position("SecretCrate/Seat/Top");
  EXPECT_THAT(room.Position("Tractor"), IsNear(seat));
  child.LeaveAndReturn();
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Tractor", "SecretCrate/Seat/Top"));
  EXPECT_THAT(room.Position("Tractor"), IsNear(seat));
}

// Down, the crate keeps what the child put in it inside the room's picture, out of sight behind the ground, as a shut
// cupboard does, however long it stays down; and up again, it is all there to take.
TEST_F(FarmSecret, WhatTheSunkCrateHidesStaysInTheRoom) {
  play::Watchman watchman{game};
  child.Drag("LuckyClover", {8, -6.5F});
  child.Drag("LuckyClover", "SecretCrate/Crate/Basket");
  ASSERT_TRUE(room.IsIn("LuckyClover", "SecretCrate/Crate/Basket"));
  child.Tap("SecretCrate/Crate/Button");
  child.Wait(4.5F);
  ASSERT_FALSE(Crate().IsVisible());
  EXPECT_NO_THROW(child.Wait(35));
  child.Drag("Hen", "SecretCrate/Seat/Top");
  child.Wait(4.5F);
  ASSERT_TRUE(Crate().IsVisible());
  child.Drag("LuckyClover", {8, -6.5F});
  EXPECT_FALSE(room.IsIn("LuckyClover", "SecretCrate/Crate/Basket"));

  // Left sunk, it is there once on the next visit and after a relaunch, in the crate, which starts up.
  for (const bool relaunch : {false, true}) {
    child.Drag("LuckyClover", "SecretCrate/Crate/Basket");
    const Vec2 lying = room.Position("LuckyClover");
    child.Tap("SecretCrate/Crate/Button");
    child.Wait(4.5F);
    ASSERT_FALSE(Crate().IsVisible()) << relaunch;
    EXPECT_NO_THROW(relaunch ? child.Relaunch() : child.LeaveAndReturn()) << relaunch;
    EXPECT_NO_THROW(child.Wait(2)) << relaunch;
    ASSERT_TRUE(Crate().IsVisible()) << relaunch;
    EXPECT_EQ(room.Count("LuckyClover"), 1) << relaunch;
    EXPECT_TRUE(room.IsIn("LuckyClover", "SecretCrate/Crate/Basket")) << relaunch;
    EXPECT_THAT(room.Position("LuckyClover"), IsNear(lying)) << relaunch;
    child.Drag("LuckyClover", {8, -6.5F});
    EXPECT_FALSE(room.IsIn("LuckyClover", "SecretCrate/Crate/Basket")) << relaunch;
  }
}

}  // namespace
}  // namespace lumo
