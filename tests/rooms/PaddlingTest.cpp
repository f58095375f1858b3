// The end of the pool deck: a paddling pool that keeps what floats in it, swim rings to wear and water guns to hold.

#include "characters/CharacterBehaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/care_home/playground_pool/IOSwimmingPool.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

// Each test reaches the paddling pool through this fixture, which loads the pool deck with guests
// to invite. Pool() finds the water by its path on every call, so it also works after the room has
// been left or relaunched.
struct Paddling : WithGuests {
  Paddling() : WithGuests("Pool_Deck") {}

  care_home::IOSwimmingPool& Pool() { return room.Get<care_home::IOSwimmingPool>("PaddlingPool/Paddle"); }
  // Hands bear the same name on different characters, so a plain lookup by name could give someone
  // else's. This goes through the nodes with that name and takes the one whose character above it
  // is called as asked. The part must be one that sits under a character, as the owner's name is
  // read from there. With no match it throws, naming both.
  Node& PartOf(std::string_view someone, std::string_view part) {
    for (const Ref<Node>& node : play::Room::FindAll(part)) {
      if (node->GetInParents<characters::CharacterBehaviour>()->Name() == someone) return *node;
    }
    throw play::PlayError(fmt::format("{} has no {}", someone, part));
  }
};

TEST_F(Paddling, ToysBobInThePaddlingPoolAndAreThereOnceAfterLeavingAndRelaunching) {
  child.Drag("SwimRing", "PaddlingPool/Paddle");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("SwimRing", "PaddlingPool"));
  ASSERT_TRUE(Pool().IsFloating(room.Get<core::IObject>("SwimRing")));
  for (int visit = 1; visit <= 2; ++visit) {
    // The second round starts from what the first one brought back, so a ring doubled by leaving
    // would still be seen after the relaunch.
    if (visit == 1) child.LeaveAndReturn();
    if (visit == 2) child.Relaunch();
    child.Wait(1);
    EXPECT_EQ(room.Count("SwimRing"), 1) << visit;
    EXPECT_TRUE(Pool().IsFloating(room.Get<core::IObject>("SwimRing"))) << visit;
  }
  // The later reading must be higher than this one. That depends on where in its bob the ring is,
  // so a change to either wait can turn the result round.
  const float low = room.Position("SwimRing").y;
  child.Wait(1.5F);
  EXPECT_GT(room.Position("SwimRing").y, low) << "it bobs";
}

TEST_F(Paddling, ABatherWearsTheRingRoundTheWaistWithoutLegsInTheWater) {
  Invite("Tom", 60);
  child.Drag("SwimRing", "Tom");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("SwimRing", "Tom"));
  EXPECT_EQ(room.Get<SpriteRenderer>("SwimRing/Front").sortingOrder, 3) << "Tom shows between the halves";
  EXPECT_EQ(room.Get<SpriteRenderer>("SwimRing").sortingOrder, -20);

  child.Drag("Tom", "PaddlingPool/Paddle");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Tom", "PaddlingPool"));
  EXPECT_FALSE(room.Get<characters::CharacterBehaviour>("Tom").leftLeg->IsActive());
  child.Drag("Tom", {56, -6});
  child.Wait(1);
  EXPECT_TRUE(room.Get<characters::CharacterBehaviour>("Tom").leftLeg->IsActive());
  EXPECT_TRUE(room.IsIn("SwimRing", "Tom")) << "the ring stays on";
}

TEST_F(Paddling, AWaterGunSquirtsTheWayTheHandPointsUntilItIsTakenAway) {
  Invite("Tom", 58);
  auto& jet = room.Get<ParticleSystem>("WaterGun/Jet");
  EXPECT_FALSE(jet.IsEmitting());
  for (const char* hand : {"LeftHand", "RightHand"}) {
    // Counted anew for each hand, so the squirt of the first round does not count in the second.
    const int heard = room.TimesHeard("squirt");
    child.Drag("WaterGun", PartOf("Tom", hand));
    child.Wait(1);
    ASSERT_TRUE(room.IsIn("WaterGun", "Tom")) << hand;
    EXPECT_TRUE(jet.IsEmitting()) << hand;
    EXPECT_EQ(room.TimesHeard("squirt"), heard + 1);
    // Both sides must agree: in the left hand the gun is mirrored, with a negative x scale, and in
    // the right hand it is not. The string_view makes this a comparison of letters, not of
    // pointers.
    EXPECT_EQ(room.Find("WaterGun").LocalScale().x < 0, std::string_view(hand) == "LeftHand") << hand;
    child.Drag("WaterGun", {55, -6.5F});
    child.Wait(1);
    EXPECT_FALSE(jet.IsEmitting()) << hand;
  }
}

}  // namespace
}  // namespace lumo
