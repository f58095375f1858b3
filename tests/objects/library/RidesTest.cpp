/*
 * Ends a ride by calling its animation callback directly, and checks that the slide's collider
 * stays off for a moment and then comes back.
 */
#include "characters/Parlour.h"
#include "core/entities/IEBed.h"
#include "engine/physics/Collider.h"
#include "objects/library/movers/EscalatorChildObject.h"

namespace lumo::library {
namespace {

using Rides = characters::Parlour;

TEST_F(Rides, TheSlideTakesNobodyForAMomentAfterTheRideThoughTheRideIsGone) {
  auto& slide = Make<core::IEBed>("Slide", {22, -2, 20});
  Node& ride = Node::Create("Ride", Hub().GetNode());
  ride.SetPosition({24, 2, 0});
  auto& carrier = ride.Add<EscalatorChildObject>();
  carrier.ch = Tom();
  carrier.slide = slide;
  Tom().GetNode().SetParent(ride);
  game.Step();

  carrier.OnAnimationEnd();
  child.Wait(0.3F);
  // The ride goes 0.3 seconds in, while the collider is still off, so switching it on again must
  // not depend on the ride's node.
  ride.Destroy();
  EXPECT_EQ(room.HolderOf("Tom"), "");
  EXPECT_FALSE(slide.MainCollider().IsEnabled());
  child.Wait(1);
  EXPECT_TRUE(slide.MainCollider().IsEnabled());
}

}  // namespace
}  // namespace lumo::library
