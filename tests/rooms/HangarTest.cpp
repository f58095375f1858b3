#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "objects/library/paint/IOColor.h"
#include "objects/transport/hangar/Drone.h"
#include "objects/transport/hangar/Fuel.h"
#include "objects/transport/hangar/Helicopter.h"
#include "objects/transport/hangar/PaintSpray.h"
#include "objects/transport/hangar/Plane.h"
#include "objects/transport/hangar/Repairs.h"
#include "objects/transport/hangar/Sprays.h"
#include "objects/transport/hangar/Vehicles.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using namespace hangar;

struct Hangar : WithGuests {
  Hangar() : WithGuests("Airport_Hangar") {}

  IOAirplane& Plane() { return room.Get<IOAirplane>("Airplane"); }
  IoShutter& Shutter() { return room.Get<IoShutter>("Shutter"); }

  /// Holds a tool over something for a while, and lets it go there.
  void HoldOver(const play::At& tool, const play::At& over, float seconds) {
    child.PickUp(tool);
    child.CarryTo(over);
    child.Wait(seconds);
    child.LetGo();
    child.Wait(1);
  }

  /// Opens the door and waits until a new plane stands inside and the door takes taps again.
  void BringNewPlane() {
    child.Tap("Shutter");
    child.Wait(1);
    while (Shutter().IsRolling()) child.Wait(1);
  }

  /// The height of a spray's water in its tank, wherever the spray is.
  float Level(const char* station) { return room.Find(fmt::format("{}/Spray/Column", station)).LocalPosition().y; }

  /// How many steps the tank has sunk since it was full. The steps depend on how long the finger took to get there.
  static int Steps(float full, float level) {
    const float steps = (full - level) / 0.5F;
    EXPECT_NEAR(steps, std::round(steps), 0.02F + 0.03F * std::round(steps)) << "the tank moves by whole steps";
    return static_cast<int>(std::round(steps));
  }
};

TEST_F(Hangar, TheDoorSendsOutThePlaneInsideAndBringsInOneFreshPlane) {
  ASSERT_EQ(room.Count("Airplane"), 1) << "a plane is shipped in the hangar";
  const float home = room.Position("Airplane").x;

  // The shipped plane is the door's too: the first opening sends it out rather than bringing in a second one.
  child.Tap("Shutter");
  EXPECT_EQ(Playing("Shutter"), "anim1");
  child.Wait(3);
  EXPECT_GT(room.Position("Airplane").x, home + 2) << "it leaves towards the exit";
  child.Tap("Shutter");  // ignored while the door works
  BringNewPlane();
  EXPECT_EQ(room.Count("Airplane"), 1);
  EXPECT_EQ(Playing("Shutter"), "anim0");
  EXPECT_NEAR(room.Position("Airplane").x, room.Position("Shutter/End").x, 0.2F);
  EXPECT_FLOAT_EQ(Plane().DirtLevel(), 1) << "a new plane is dirty";

  // Leaving between openings, and coming back after a relaunch, still leaves one plane.
  child.LeaveAndReturn();
  BringNewPlane();
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Airplane"), 1);
  child.Relaunch();
  child.Wait(3);
  BringNewPlane();
  EXPECT_EQ(room.Count("Airplane"), 1);
  EXPECT_EQ(room.Count("Plane"), 1);
}

// A roll-in is not kept: left while a new plane waits outside or rolls in, the room has it standing inside.
TEST_F(Hangar, ANewPlaneLeftOnItsWayInStandsInsideOnReturn) {
  for (const float wait : {9.0F, 6.0F}) {
    child.Tap("Shutter");
    child.Wait(wait);  // the old plane has gone, and the new one waits outside or is on its way
    ASSERT_TRUE(Shutter().IsRolling());
    child.LeaveAndReturn();
    child.Wait(1);
    EXPECT_EQ(room.Count("Airplane"), 1);
    EXPECT_NEAR(room.Position("Airplane").x, room.Position("Shutter/End").x, 0.2F) << "after " << wait << " s";
    EXPECT_TRUE(IsInReach("Airplane"));
    EXPECT_EQ(Playing("Shutter"), "anim0") << "the door is shut behind it";
  }
}

// The door takes a held plane out of the finger, and a plane that it moves takes no finger: held, it stayed behind its
// wrapper, which was then left empty at its place and came back whole beside the new plane, left waiting outside.
TEST_F(Hangar, APlaneHeldWhenTheDoorOpensGoesOutWholeAndTheNewOneTakesNoFingerOnItsWay) {
  child.PickUp("Airplane");
  child.Down(1, "Shutter");
  child.Up(1);
  child.Wait(1);
  EXPECT_FALSE(Plane().IsSelected()) << "the door takes it from the finger";
  child.LetGo();
  child.Wait(7);  // the old plane has gone, and the new one is on its way in
  ASSERT_TRUE(Shutter().IsRolling());
  EXPECT_EQ(room.Count("Plane"), 1) << "nothing of the old plane is left";
  child.PickUp("Airplane");
  EXPECT_FALSE(Plane().IsSelected()) << "it rolls in on its own";
  child.LetGo();
  while (Shutter().IsRolling()) child.Wait(1);

  child.LeaveAndReturn();
  child.Wait(1);
  EXPECT_EQ(room.Count("Plane"), 1);
  EXPECT_EQ(room.Count("Airplane"), 1);
  EXPECT_NEAR(room.Position("Plane").x, room.Position("Shutter/End").x, 0.2F);
  EXPECT_TRUE(IsInReach("Airplane"));
  child.Drag("Airplane", Vec2(40, 3));
  EXPECT_GT(room.Position("Airplane").x, room.Position("Shutter/End").x + 2) << "inside, it takes fingers again";
}

TEST_F(Hangar, ThePlaneSlidesOnlySidewaysBetweenItsBounds) {
  const Vec3 start = room.Find("Airplane").Position();
  child.Drag("Airplane", Vec2(40, 3));
  const Vec3 moved = room.Find("Airplane").Position();
  EXPECT_NEAR(moved.x, start.x + 5, 0.05F) << "the right bound holds it";
  EXPECT_FLOAT_EQ(moved.y, start.y);
  EXPECT_FLOAT_EQ(moved.z, start.z);
  EXPECT_TRUE(room.IsIn("Airplane", "Plane")) << "let go, it is back in its wrapper";
  child.Drag("Airplane", Vec2(2, -6));
  EXPECT_NEAR(room.Find("Airplane").Position().x, start.x - 5, 0.05F);
  child.LeaveAndReturn();
  EXPECT_NEAR(room.Find("Airplane").Position().x, start.x - 5, 0.05F) << "the room keeps where it was left";
}

TEST_F(Hangar, TheWaterSprayWashesThePlaneAndItsTankSinksAndFills) {
  const float full = Level("SprayStation");
  HoldOver("SprayStation/Spray", "Airplane", 6);
  EXPECT_LT(Plane().DirtLevel(), 1) << "the dirt fades while it sprays";
  EXPECT_TRUE(room.IsIn("SprayStation/Spray", "SprayStation")) << "let go, it is back at its station";
  child.Wait(10);
  const float drained = Level("SprayStation");
  const int steps = Steps(full, drained);
  EXPECT_GE(steps, 1) << "five seconds of spraying lower the tank a step";

  child.LeaveAndReturn();
  EXPECT_NEAR(Level("SprayStation"), drained, 0.02F) << "the room keeps the tank's level";
  EXPECT_EQ(room.Count("Spray"), 3) << "each station has its one spray";

  for (int tap = 0; tap <= steps && Level("SprayStation") < full - 0.03F; ++tap) {
    child.Tap("SprayStation/Faucet");
    EXPECT_TRUE(room.Find("SprayStation/Pouring").IsActive()) << "the tap pours while it fills";
    child.Wait(5);
  }
  const float filled = Level("SprayStation");
  EXPECT_GE(filled, full - 0.03F);
  EXPECT_FALSE(room.Find("SprayStation/Pouring", Search::All).IsActive());
  child.Tap("SprayStation/Faucet");  // a full tank takes no more
  child.Wait(5);
  EXPECT_FLOAT_EQ(Level("SprayStation"), filled);
}

TEST_F(Hangar, AnEmptyTankSpraysNothingAndTheEndOfAHoverSilencesIt) {
  const float full = Level("SprayStation");
  HoldOver("SprayStation/Spray", "Airplane", 20);
  child.Wait(5);
  ASSERT_EQ(Steps(full, Level("SprayStation")), 3) << "three steps empty the tank";
  const float dirt = Plane().DirtLevel();
  const int heard = room.TimesHeard("water jet");
  HoldOver("SprayStation/Spray", "Airplane", 3);
  EXPECT_EQ(room.TimesHeard("water jet"), heard);
  EXPECT_FLOAT_EQ(Plane().DirtLevel(), dirt);
  EXPECT_EQ(Playing("SprayStation/Spray"), "anim0");
}

TEST_F(Hangar, TheFoamSprayFoamsThePlaneAndTheWaterWashesTheFoamAway) {
  HoldOver("FoamStation/Spray", "Airplane", 3);
  EXPECT_GT(Plane().FoamLevel(), 0);
  SpriteRenderer& foam = room.Get<SpriteRenderer>("Foam1");
  const float thick = foam.color.a;
  EXPECT_GT(thick, 0.1F);
  EXPECT_TRUE(room.IsIn("FoamStation/Spray", "FoamStation"));
  HoldOver("SprayStation/Spray", "Airplane", 3);
  EXPECT_LT(foam.color.a, thick) << "the water washes the foam away";
  child.LeaveAndReturn();
  EXPECT_FALSE(room.Find("Foam1", Search::All).IsActive()) << "a restored plane shows no foam";
}

TEST_F(Hangar, ThePaintSprayTakesTheColourOfTheLastSwatchAndPaintsThePlane) {
  auto& spray = room.Get<IOColorSpray>("PaintStation/Spray");
  auto chosen = [&](const char* swatch) { return room.Find(fmt::format("{}/Ring", swatch), Search::All).IsActive(); };
  child.Tap("Red");
  EXPECT_EQ(spray.Colour(), room.Get<library::IOColor>("Red").colour);
  EXPECT_TRUE(chosen("Red")) << "the swatch that gave the colour stays marked";
  child.Wait(3);
  const Node& paint = room.Find("PaintStation/Spray/Paint");
  EXPECT_NEAR(paint.Position().y, room.Position("PaintStation/Spray/Top").y, 0.1F)
      << "the window fills from the bottom";
  EXPECT_LT(paint.Position().z, room.Find("PaintStation/Spray/Window").Position().z) << "in front of the window";
  EXPECT_EQ(paint.Get<SpriteRenderer>()->color, room.Get<library::IOColor>("Red").colour);

  HoldOver("PaintStation/Spray", "Fin", 7);
  const Color fin = room.Get<SpriteRenderer>("Fin").color;
  EXPECT_GT(fin.r, fin.b + 0.5F) << "the fin turns red";
  EXPECT_EQ(Playing("PaintStation/Spray"), "anim0");
  EXPECT_TRUE(room.IsIn("PaintStation/Spray", "PaintStation"));

  child.Tap("Blue");
  EXPECT_FALSE(chosen("Red"));
  EXPECT_TRUE(chosen("Blue"));
  child.LeaveAndReturn();
  EXPECT_EQ(room.Get<SpriteRenderer>("Fin").color, fin) << "the room keeps the paint";
  EXPECT_EQ(room.Get<IOColorSpray>("PaintStation/Spray").Colour().b, room.Get<library::IOColor>("Blue").colour.b);
  EXPECT_TRUE(chosen("Blue"));

  // A swatch chosen at an earlier visit is unmarked by the next one, and the chosen one tapped again takes its colour
  // out.
  child.Tap("Lime");
  EXPECT_FALSE(chosen("Blue"));
  child.Tap("Lime");
  EXPECT_FALSE(chosen("Lime"));
  EXPECT_EQ(room.Get<IOColorSpray>("PaintStation/Spray").Colour(), kWhite);
}

TEST_F(Hangar, TheRollerPaintsAPartItsOwnColour) {
  HoldOver("Roller", "Nose", 7);
  const Color nose = room.Get<SpriteRenderer>("Nose").color;
  EXPECT_GT(nose.r, nose.b + 0.3F) << "towards orange";
}

TEST_F(Hangar, TheRepairToolMendsACrackStageByStageAndStaysWhereItIsPut) {
  auto& crack = room.Get<IOCrack>("FrontCrack");
  ASSERT_TRUE(room.IsIn("RepairTool", "ToolStand"));
  HoldOver("RepairTool", "FrontCrack", 7);
  EXPECT_EQ(crack.Stage(), 1);
  EXPECT_FALSE(room.IsIn("RepairTool", "ToolStand")) << "it does not go home by itself";
  child.Drag("RepairTool", "Holder");
  EXPECT_TRUE(room.IsIn("RepairTool", "ToolStand")) << room.Find("RepairTool").Path();

  child.LeaveAndReturn();
  EXPECT_EQ(room.Get<IOCrack>("FrontCrack").Stage(), 1);
  EXPECT_EQ(room.Count("RepairTool"), 1);
  EXPECT_TRUE(room.IsIn("RepairTool", "ToolStand")) << "the stand keeps its tool";

  HoldOver("RepairTool", "FrontCrack", 8);
  EXPECT_TRUE(room.Get<IOCrack>("FrontCrack").IsRepaired()) << "it goes on from the work done";
  EXPECT_EQ(room.Get<IOCrack>("FrontCrack").Stage(), 2);
  EXPECT_EQ(room.Get<IOCrack>("BackCrack").Stage(), 0);

  // The stand takes one tool only.
  child.Drag("RepairTool", "Holder");
  child.Drag("Wrench", "ToolStand");
  EXPECT_FALSE(room.IsIn("Wrench", "ToolStand"));
}

TEST_F(Hangar, ThePumpFillsATyreUntilItBurstsAndShowsThePressure) {
  auto gauge = [&] { return room.Get<Text>("PumpStation/Pump/Gauge").text; };
  EXPECT_EQ(gauge(), "0 0 0 0");
  HoldOver("PumpStation/Pump", "FrontTyre", 6);
  auto& tyre = room.Get<IOTire>("FrontTyre");
  const float pressure = tyre.Pressure();
  EXPECT_GT(pressure, 10);
  EXPECT_EQ(tyre.State(), static_cast<int>(pressure / 5));
  EXPECT_EQ(gauge(), IOAirPump::Gauge(pressure));
  EXPECT_EQ(Playing("FrontTyre"), fmt::format("anim{}", tyre.State()));
  EXPECT_TRUE(room.IsIn("PumpStation/Pump", "PumpStation"));

  child.LeaveAndReturn();
  EXPECT_EQ(room.Get<IOTire>("FrontTyre").Pressure(), std::floor(pressure)) << "the fraction is dropped";
  EXPECT_EQ(gauge(), IOAirPump::Gauge(pressure));

  // On to the burst: the tyre starts again from empty, and the burst is heard once.
  HoldOver("PumpStation/Pump", "FrontTyre", 12);
  EXPECT_EQ(room.TimesHeard("tyre burst"), 1);
  EXPECT_LT(room.Get<IOTire>("FrontTyre").Pressure(), 10);

  const struct {
    float pressure;
    const char* reads;
  } gauges[] = {{0, "0 0 0 0"}, {7, "0 0 0 7"}, {9.5F, "0 0 1 0"}, {23, "0 0 2 3"}, {30, "0 0 3 0"}};
  for (const auto& [value, reads] : gauges) EXPECT_EQ(IOAirPump::Gauge(value), reads) << value;
}

// A station's tool is a part of the station, which makes it anew: a hand that holds it keeps no record of it.
TEST_F(Hangar, AStationsToolInSomeonesHandIsBackAtItsStationOnReturn) {
  characters::CharacterBehaviour& someone = Invite("Elena", 25, "AdultsTab");
  child.Drag("PumpStation/Pump", Vec2(someone.GetNode().FindDeep("RightHand")->Position()));
  ASSERT_TRUE(room.IsIn("Pump", "Elena"));
  int nameless = 0;
  std::function<void(const Json&)> count = [&](const Json& value) {
    if (value["child"].IsObject() && value["child"]["guid"].AsString().empty()) ++nameless;
    for (const Json& item : value.Items()) count(item);
    for (const auto& [key, member] : value.Members()) count(member);
  };
  // The people out of the drawer are kept in the drawer's file.
  ReturnWithEditedFile(game, [&](Json&) {
    count(Json::Parse(shell::StorageManager::ReadNow("CharacterPalette.json")).value_or(Json()));
  });
  EXPECT_EQ(nameless, 0) << "a record that could not be made again";
  EXPECT_EQ(room.Count("Pump"), 1);
  EXPECT_TRUE(room.IsIn("Pump", "PumpStation"));
}

TEST_F(Hangar, TheFuelNozzleAndTheOilCanFillTheFuelBoxWhileTheyAreHeldOverIt) {
  child.PickUp("FuelPump/Handle");
  child.CarryTo("FuelBox");
  child.Wait(1);
  EXPECT_EQ(Playing("FuelBox"), "anim1");
  EXPECT_GT(room.TimesHeard("fuelling"), 0);
  child.LetGo();
  child.Wait(1);
  EXPECT_EQ(Playing("FuelBox"), "anim0");
  EXPECT_TRUE(room.IsIn("FuelPump/Handle", "FuelPump")) << "the nozzle is back on its pump";

  child.PickUp("OilCan");
  child.Wait(0.5F);
  EXPECT_GT(room.Count("OilDrop"), 0) << "it drips while it is carried";
  child.CarryTo("FuelBox");
  child.Wait(1);
  EXPECT_EQ(Playing("FuelBox"), "anim1");
  child.CarryTo(Vec2(36, 0));
  child.LetGo();
  child.Wait(2);
  EXPECT_EQ(Playing("FuelBox"), "anim0");
  EXPECT_EQ(room.Count("OilDrop"), 0) << "the drops vanish";
  EXPECT_NEAR(room.Find("OilCan").Angle(), 0, 0.5F) << "put down, it stands upright";
  EXPECT_NEAR(room.Position("OilCan").x, 36, 1) << "it stays where it was put";
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("OilDrop"), 0);
  EXPECT_EQ(room.Count("OilCan"), 1);
}

TEST_F(Hangar, TheHelicopterFliesWithAPilotAndTheButtonSwapsIt) {
  characters::CharacterBehaviour& pilot = Invite("Elena", 50);
  child.Drag("Elena", "Pilot");
  ASSERT_TRUE(room.IsIn("Elena", "Pilot"));
  const float ground = room.Position("Body").y;
  child.Tap("Rotor");
  EXPECT_EQ(room.Get<IOFlyHeli>("Rotor").State(), 1);
  child.Wait(4);
  EXPECT_GT(room.Position("Body").y, ground + 1) << "it climbs with its pilot";
  EXPECT_FALSE(IsInReach("Elena")) << "no one gets out in the air";
  child.Wait(16);
  EXPECT_NEAR(room.Position("Body").y, ground, 0.15F);
  EXPECT_EQ(room.Get<IOFlyHeli>("Rotor").State(), 0);
  child.Wait(2);
  EXPECT_TRUE(IsInReach("Elena"));

  // The trip out takes whoever sits in it back to the drawer, and a new helicopter comes back.
  child.Tap("HeliButton");
  child.Wait(1);
  EXPECT_TRUE(room.Get<IOHangerButton>("HeliButton").IsGoing());
  child.Tap("HeliButton");  // ignored during the trip
  while (room.Get<IOHangerButton>("HeliButton").IsGoing()) child.Wait(1);
  EXPECT_EQ(room.Count("Helicopter"), 1);
  EXPECT_FALSE(room.IsIn("Elena", "Helicopter"));
  EXPECT_FALSE(pilot.GetNode().IsDoomed());

  // A rotor left on comes back on but silent, and takes off once someone sits at the controls.
  child.Tap("Rotor");
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Helicopter"), 1);
  EXPECT_EQ(room.Get<IOFlyHeli>("Rotor").State(), 1);
  EXPECT_EQ(Playing("Rotor"), "anim1");
  EXPECT_FALSE(room.Find("Rotor").Get<AudioSource>()->IsPlaying());
  Invite("Elena", 46, "AdultsTab");
  child.Drag("Elena", "Pilot");
  child.Wait(0.5F);
  EXPECT_TRUE(room.Get<IOFlyHeli>("Rotor").IsFlying());
  child.Wait(20);
  EXPECT_FALSE(room.Get<IOFlyHeli>("Rotor").IsFlying());

  child.Tap("HeliButton");
  child.Wait(1);
  EXPECT_TRUE(room.Get<IOHangerButton>("HeliButton").IsGoing()) << "the button knows the restored helicopter";
  while (room.Get<IOHangerButton>("HeliButton").IsGoing()) child.Wait(1);
  child.Relaunch();
  child.Wait(3);
  EXPECT_EQ(room.Count("Helicopter"), 1);
}

TEST_F(Hangar, TheDroneFliesWithTheScreenButtonsInsideItsAreaAndLands) {
  auto& controls = room.Get<IOFly>("FlightControls");
  EXPECT_FALSE(controls.ShowsButtons());
  child.Tap("Drone");
  ASSERT_TRUE(controls.ShowsButtons());
  EXPECT_EQ(Playing("Drone"), "anim1");
  const Vec2 start = room.Position("Drone");
  child.Down(1, "FlightControls/Buttons/Pad/Up");
  child.Wait(1);
  child.Up(1);
  EXPECT_NEAR(room.Position("Drone").y, start.y + 7, 0.3F);
  child.Down(1, "FlightControls/Buttons/Pad/Right");
  child.Wait(10);
  child.Up(1);
  EXPECT_FLOAT_EQ(room.Position("Drone").x, controls.rightLimit) << "it stays inside its area";
  child.Down(1, "FlightControls/Buttons/Pad/Up");
  child.Wait(3);
  child.Up(1);
  EXPECT_FLOAT_EQ(room.Position("Drone").y, controls.topLimit);

  child.Tap("FlightControls/Buttons/Stop");
  EXPECT_FALSE(controls.ShowsButtons());
  child.Wait(3);
  EXPECT_EQ(Playing("Drone"), "anim0");
  EXPECT_LT(room.Position("Drone").y, -3) << "it lands";

  child.LeaveAndReturn();
  EXPECT_FALSE(room.Get<IOFly>("FlightControls").ShowsButtons());
  child.Tap("Drone");
  EXPECT_TRUE(room.Get<IOFly>("FlightControls").ShowsButtons()) << "the restored drone is flown again";
  child.LeaveAndReturn();
  EXPECT_FALSE(room.Get<IOFly>("FlightControls").ShowsButtons()) << "no drone of the room is on after a visit";
}

TEST_F(Hangar, TheTugDrivesItsDriverAndLetsThemOut) {
  Invite("Arlo", 54, "KidsTab");
  child.Drag("Arlo", "Seat");
  ASSERT_TRUE(room.IsIn("Arlo", "Seat"));
  EXPECT_NEAR(room.Find("Arlo").LocalScale().x, 0.8F, 0.01F);
  child.Wait(2);
  EXPECT_EQ(Playing("Tug"), "anim1");
  child.Wait(9);
  EXPECT_EQ(Playing("Tug"), "anim0");
  EXPECT_FALSE(room.Get<IODriverSeat>("Seat").ISChild()) << "the seat is free after the drive";
  child.Drag("Arlo", Vec2(67, -6.5F));
  EXPECT_FALSE(room.IsIn("Arlo", "Seat"));

  // A driver seated while an earlier drive still runs gets a whole drive of their own.
  child.Drag("Arlo", "Seat");
  child.Wait(3);
  child.Drag("Arlo", Vec2(67, -6.5F));
  Invite("Elena", 54, "AdultsTab");
  child.Drag("Elena", "Seat");
  ASSERT_TRUE(room.IsIn("Elena", "Seat"));
  child.Wait(7);
  EXPECT_TRUE(room.Get<IODriverSeat>("Seat").ISChild()) << "the first drive's end does not let the new driver go";
  EXPECT_NEAR(room.Find("Elena").LocalScale().x, 0.8F, 0.01F);
  child.Wait(3);
  EXPECT_FALSE(room.Get<IODriverSeat>("Seat").ISChild());
  EXPECT_NEAR(room.Find("Arlo").LocalScale().x, 1, 0.01F) << "the one taken out is no longer resized";
}

TEST_F(Hangar, TheToyTruckRollsSidewaysOnly) {
  const Vec2 start = room.Position("ToyTruck");
  const float wheel = room.Find("ToyTruck/Front").LocalAngle();
  child.Drag("ToyTruck", Vec2(start.x + 3, start.y + 2));
  EXPECT_GT(room.Position("ToyTruck").x, start.x + 1);
  EXPECT_NEAR(room.Position("ToyTruck").y, start.y, 0.05F);
  EXPECT_NE(room.Find("ToyTruck/Front").LocalAngle(), wheel) << "its wheels roll";
}

}  // namespace
}  // namespace lumo
