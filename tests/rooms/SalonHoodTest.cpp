// The hair salon's hood and sprays: pulled down over somebody seated, the hood gives them the style and colour it
// shows; sprays tint hair while they are held over it, and the rainbow one leaves it going round its colours.

#include "characters/CharacterBehaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/care_home/babycare_spa_salon/HairSalon.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using care_home::HairStyleMachine;

// Opens the studio and gives the tests the hood, and each person's hair as a sprite, a colour or a
// node to aim at.
struct Salon : WithGuests {
  Salon() : WithGuests("HairSalon_Studio") {}

  HairStyleMachine& Hood() { return room.Get<HairStyleMachine>("HoodStation/Rail/Hood"); }
  // Returns the live sprite by reference. Whoever compares before and after must copy it first, or
  // both sides would show the new hair.
  const Sprite& Hair(std::string_view who) {
    return room.Get<characters::CharacterBehaviour>(who).skinData.hairHandler.hairWear->sprite;
  }
  Color HairColor(std::string_view who) {
    return room.Get<characters::CharacterBehaviour>(who).skinData.hairHandler.GetHairColor();
  }
  // Every person has a node called HairTarget, so the name alone is not enough: this picks the one
  // whose character is called who, and throws if there is none, instead of letting a spray be
  // aimed at somebody else.
  Node& HairOf(std::string_view who) {
    for (const Ref<Node>& node : play::Room::FindAll("HairTarget")) {
      if (node->GetInParents<characters::CharacterBehaviour>()->Name() == who) return *node;
    }
    throw play::PlayError("no hair");
  }
};

TEST_F(Salon, TheHoodStylesWhoeverSitsUnderItOnlyWhenItIsAllTheWayDown) {
  Invite("Rose", 52);
  child.Drag("Rose", "HoodStation/Seat");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Rose", "HoodStation"));
  const float top = room.Position("HoodStation/Rail/Hood").y;
  const float x = room.Position("HoodStation/Rail/Hood").x;

  // Sideways it does not go, and above its top it stops.
  child.Drag("HoodStation/Rail/Hood", {x - 3, top + 3});
  child.Wait(0.5F);
  EXPECT_NEAR(room.Position("HoodStation/Rail/Hood").x, x, 0.01F);
  EXPECT_NEAR(room.Position("HoodStation/Rail/Hood").y, Hood().max, 0.01F);

  // Not quite down, nothing happens; all the way down, the new hair comes half a second later.
  const Sprite before = Hair("Rose");
  // Stops 0.03 above the lowest point, which must not count as down.
  child.Drag("HoodStation/Rail/Hood", {x, Hood().min + 0.03F - 0.0F});
  child.Wait(1);
  EXPECT_EQ(Hair("Rose"), before);
  child.Tap(room.Find("HoodStation/Rail/Hood/Right"));
  child.Tap(room.Find("HoodStation/Rail/Hood/Left"));
  // One step right and two left make one step left in all, so the preview has moved on from the
  // style it began with.
  child.Tap(room.Find("HoodStation/Rail/Hood/Left"));
  child.Wait(0.2F);
  // Copied while the hood is still up, since this is the style and colour that she is to have
  // afterwards.
  const Sprite shown = room.Get<SpriteRenderer>("HoodStation/Rail/Hood/Preview").sprite;
  const Color colour = Hood().DisplayColor();
  const int heard = room.TimesHeard("poof");
  // Pulled 2 beyond its lowest point, the hood must stop there; reaching that point is what sets
  // off the styling.
  child.Drag("HoodStation/Rail/Hood", {x, Hood().min - 2});
  EXPECT_NEAR(room.Position("HoodStation/Rail/Hood").y, Hood().min, 0.01F);
  child.Wait(1);
  EXPECT_EQ(room.TimesHeard("poof"), heard + 1);
  EXPECT_EQ(Hair("Rose"), shown) << "she has the style that the hood showed";
  EXPECT_EQ(HairColor("Rose").r, colour.r);
  EXPECT_EQ(HairColor("Rose").g, colour.g);
  EXPECT_TRUE(IsInReach("Rose")) << "she can be touched again";

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Rose"), 1);
  // The style belongs to her and is kept with her, not only shown while she sits there.
  EXPECT_EQ(Hair("Rose"), shown);
}

TEST_F(Salon, ABabyUnderTheHoodIsLeftAsItWasAndTheHoodStylesWhoeverComesNext) {
  Invite("Bo", 52, "KidsTab");
  child.Drag("Bo", "HoodStation/Seat");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Bo", "HoodStation"));
  const float x = room.Position("HoodStation/Rail/Hood").x;
  child.Drag("HoodStation/Rail/Hood", {x, Hood().min - 2});
  child.Wait(1.5F);
  EXPECT_TRUE(IsInReach("Bo")) << "a baby has no hair to style, and is not kept out of reach for it";
  // The hood goes up before Bo is taken out, so that it can come all the way down again over the
  // next person.
  child.Drag("HoodStation/Rail/Hood", {x, Hood().max + 2});
  child.Drag("Bo", {48, -6});
  child.Wait(1);

  Invite("Rose", 52, "AdultsTab");
  child.Drag("Rose", "HoodStation/Seat");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Rose", "HoodStation"));
  child.Tap(room.Find("HoodStation/Rail/Hood/Right"));
  child.Wait(0.2F);
  const Sprite shown = room.Get<SpriteRenderer>("HoodStation/Rail/Hood/Preview").sprite;
  child.Drag("HoodStation/Rail/Hood", {x, Hood().min - 2});
  child.Wait(1);
  // Having come down over a baby without effect, the hood must not be stuck waiting for that
  // styling to finish.
  EXPECT_EQ(Hair("Rose"), shown);
  EXPECT_TRUE(IsInReach("Rose"));
}

TEST_F(Salon, ThePreviewStepsBothWaysAndWrapsRound) {
  auto& hood = Hood();
  const int count = static_cast<int>(hood.displaySprites.size());
  // With a single style, stepping left from 0 would end at 0 again and the wrap could not be seen.
  ASSERT_GT(count, 1);
  // Goes back by its own index, from 3 by -3 for example, so the test starts at 0 whichever style
  // the hood shows first. With five styles, Left then leads to 4 and Right back to 0.
  hood.ChangeDisplaySprite(-hood.DisplayIndex());
  EXPECT_EQ(hood.DisplayIndex(), 0);
  child.Tap(room.Find("HoodStation/Rail/Hood/Left"));
  EXPECT_EQ(hood.DisplayIndex(), count - 1);
  child.Tap(room.Find("HoodStation/Rail/Hood/Right"));
  EXPECT_EQ(hood.DisplayIndex(), 0);
  EXPECT_EQ(room.Get<SpriteRenderer>("HoodStation/Rail/Hood/Preview").sprite, hood.displaySprites[0]);
}

TEST_F(Salon, ASprayTintsHairWhileItIsHeldOverItAndTheRainbowOneKeepsItChanging) {
  Invite("Rose", 56);
  const Color start = HairColor("Rose");
  child.PickUp("HairSpray");
  child.CarryTo(HairOf("Rose"));
  child.Wait(0.5F);
  EXPECT_EQ(Playing("HairSpray"), "anim1");
  child.CarryTo({56, 5});
  child.Wait(0.3F);
  EXPECT_EQ(Playing("HairSpray"), "anim0");
  child.LetGo();
  // Taken after the spray has left the hair. Two seconds later the value must be exactly the same,
  // so the tint may not run on by itself.
  const Color partway = HairColor("Rose");
  EXPECT_NE(partway.g, start.g) << "the hair has turned a little pinker";
  child.Wait(2);
  EXPECT_EQ(HairColor("Rose").g, partway.g) << "and stays as it was left";

  child.PickUp("RainbowSpray");
  child.CarryTo(HairOf("Rose"));
  child.Wait(0.5F);
  child.CarryTo({56, 5});
  child.LetGo();
  // The spray has already been let go, so whatever changes from here on is done by the hair and
  // not by the spray.
  const Color first = HairColor("Rose");
  child.Wait(3);
  EXPECT_NE(HairColor("Rose").r + HairColor("Rose").g + HairColor("Rose").b, first.r + first.g + first.b)
      << "it goes on changing";
}

}  // namespace
}  // namespace lumo
