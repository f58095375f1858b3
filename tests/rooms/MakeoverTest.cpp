// Two machines that change a look: the salon's face-paint platform and the clothes shop's changing cabin.

#include "characters/CharacterBehaviour.h"
#include "objects/care_home/babycare_spa_salon/Makeover.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using care_home::RandomClothChangerState;
using care_home::RandomFaceTattooMachine;

struct FacePaint : WithGuests {
  FacePaint() : WithGuests("HairSalon_Studio") {}

  // Counts the nodes named Tattoo that lie directly under a node named Tattoos and whose character
  // above them is the one asked for, so a layer on another guest's face is not counted. The
  // character is used straight from the lookup, so a node of that name in this room has to sit
  // somewhere below a character.
  int Layers(std::string_view who) {
    int layers = 0;
    for (const Ref<Node>& layer : room.FindAll("Tattoo")) {
      if (layer->GetInParents<characters::CharacterBehaviour>()->Name() == who &&
          layer->Parent()->Name() == "Tattoos") {
        ++layers;
      }
    }
    return layers;
  }
};

TEST_F(FacePaint, EachVisitAddsOneLayerThatThePaintButtonRepaintsAndTheSpongeWipesAll) {
  Invite("Rose", 62);
  // The face may arrive with layers of its own, so the counts below are taken relative to this
  // number.
  const int own = Layers("Rose");
  auto& machine = room.Get<RandomFaceTattooMachine>("TattooMachine");
  child.Tap(room.Find("TattooMachine/Paint"));
  EXPECT_EQ(Layers("Rose"), own) << "nobody stands there";

  // Two visits of three presses make six presses but two layers: the count is own + 1 after the
  // first visit and own + 2 after the second. The first press of a visit adds a layer and the next
  // two repaint it.
  for (int visit = 1; visit <= 2; ++visit) {
    child.Drag("Rose", "TattooMachine");
    child.Wait(1);
    ASSERT_TRUE(room.IsIn("Rose", "TattooMachine")) << visit;
    EXPECT_EQ(machine.State(), RandomClothChangerState::CharacterID);
    for (int press = 0; press < 3; ++press) child.Tap(room.Find("TattooMachine/Paint"));
    EXPECT_EQ(Layers("Rose"), own + visit) << "three presses of one visit paint one layer";
    // Stepping off is what ends a visit. The machine has to be Empty again before the next drag,
    // or the following presses would still belong to the old visit.
    child.Drag("Rose", {60, -6});
    child.Wait(1);
    EXPECT_EQ(machine.State(), RandomClothChangerState::Empty);
  }
  // A third visit in which nothing is painted, so the sponge has to take off the layers of both
  // earlier visits: from own + 2 back to own.
  child.Drag("Rose", "TattooMachine");
  child.Wait(1);
  child.Tap(room.Find("TattooMachine/Wipe"));
  child.Wait(0.1F);
  EXPECT_EQ(Layers("Rose"), own) << "only the face's own layer is left, and it is clean";

  // Whoever stands on it is still there after leaving and coming back, and the machine works for them.
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Rose"), 1);
  EXPECT_TRUE(room.IsIn("Rose", "TattooMachine"));
  child.Tap(room.Find("TattooMachine/Paint"));
  EXPECT_EQ(Layers("Rose"), own + 1);
}

struct Cabin : WithGuests {
  Cabin() : WithGuests("ClothShop_Floor") {}

  // Gives the template guid of what the character wears: slot 0 is the body, 1 the head and any
  // other number the eyes. A bare slot gives an empty string. The character is looked up at the
  // call, so this also works after the room has been left or the game relaunched.
  std::string Wearing(std::string_view who, int slot) {
    auto& slots = *room.Get<characters::CharacterBehaviour>(who).wearablesData;
    const Ref<core::IOSimple> worn = slot == 0   ? slots.bodyWearHandler.current
                                     : slot == 1 ? slots.headWearHandler.current
                                                 : slots.eyeWearHandler.current;
    return worn ? worn->templateGuid : "";
  }
};

TEST_F(Cabin, DressesWhoeverStepsInAndKeepsWhatTheyWoreWithoutPilingUpItsOwn) {
  Invite("Rose", 62);
  const std::string ownClothes = Wearing("Rose", 0);
  ASSERT_FALSE(ownClothes.empty());
  auto& changer = room.Get<care_home::IOChangingRoom>("Changer");
  // Asks whether a guid is in one of the cabin's lists. The test looks for membership and not for
  // one certain garment, so it holds whichever entry the cabin picks.
  const auto isTheCabins = [](const auto& list, const std::string& guid) {
    return std::ranges::any_of(list, [&](const auto& each) { return each.Guid() == guid; });
  };

  for (int visit = 1; visit <= 2; ++visit) {
    child.Drag("Rose", "ChangingCabin/Floor");
    // At 0.8 seconds the door is shut and Rose is out of reach; 1.5 seconds later, 2.3 in all, it
    // has opened and she is dressed.
    child.Wait(0.8F);
    EXPECT_EQ(Playing("ChangingCabin/Door"), "anim0") << "the door shuts";
    EXPECT_FALSE(IsInReach("Rose"));
    child.Wait(1.5F);
    EXPECT_EQ(Playing("ChangingCabin/Door"), "anim1");
    EXPECT_TRUE(isTheCabins(changer.bodyWear, Wearing("Rose", 0))) << Wearing("Rose", 0);
    EXPECT_TRUE(isTheCabins(changer.headWear, Wearing("Rose", 1))) << Wearing("Rose", 1);
    EXPECT_TRUE(isTheCabins(changer.eyeWear, Wearing("Rose", 2))) << Wearing("Rose", 2);
    child.Drag("Rose", {60, -6});
    child.Wait(1);
  }
  // Her own clothes wait on the cabin's floor; the cabin's first outfit went when the second came.
  EXPECT_EQ(room.HolderOf(ownClothes.substr(ownClothes.find('/') + 1)), "ChangingCabin");
  // Rose now stands outside in the second outfit, so a garment from the cabin's own list found
  // inside would be one that it had put down and not cleared away.
  int leftInTheCabin = 0;
  for (const auto& each : changer.bodyWear) {
    for (const Ref<Node>& found : room.FindAll(each.Guid().substr(each.Guid().find('/') + 1))) {
      leftInTheCabin += found->IsWithin(room.Find("ChangingCabin")) ? 1 : 0;
    }
  }
  EXPECT_EQ(leftInTheCabin, 0);

  const std::string outfit = Wearing("Rose", 0);
  const std::string own = ownClothes.substr(ownClothes.find('/') + 1);
  const Vec2 lying = room.Position(own);
  // The relaunch comes after the leaving and not instead of it. Both rounds are compared with the
  // outfit and position taken before either, so a small shift at one of them cannot become the new
  // norm.
  for (const bool relaunch : {false, true}) {
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    EXPECT_EQ(Wearing("Rose", 0), outfit) << relaunch;
    EXPECT_EQ(room.Count(own), 1) << relaunch;
    EXPECT_EQ(room.HolderOf(own), "ChangingCabin") << relaunch;
    EXPECT_THAT(room.Position(own), IsNear(lying)) << relaunch;
  }
}

TEST_F(Cabin, ABabyThatStepsInComesOutAsItWentAndTheCabinDressesWhoeverComesNext) {
  for (const std::string baby : {"Bo"}) {
    Invite(baby, 62, "KidsTab", 1);  // after the shop's and the castle's own
    child.Drag(baby, "ChangingCabin/Floor");
    child.Wait(0.5F);
    ASSERT_TRUE(room.IsIn(baby, "ChangingCabin"));
    // This makes 2.5 seconds since the baby stepped in, longer than the 2.3 after which the door
    // was open again for Rose.
    child.Wait(2);
    EXPECT_TRUE(IsInReach(baby)) << baby << ": a baby has none of the cabin's clothes, and is not kept in for them";
    child.Drag(baby, {58, -6});
    child.Wait(1);
  }
  Invite("Rose", 62, "AdultsTab");
  const std::string ownClothes = Wearing("Rose", 0);
  child.Drag("Rose", "ChangingCabin/Floor");
  child.Wait(2.5F);
  EXPECT_EQ(Playing("ChangingCabin/Door"), "anim1");
  EXPECT_NE(Wearing("Rose", 0), ownClothes) << "the cabin still dresses";
  EXPECT_TRUE(IsInReach("Rose"));
}

}  // namespace
}  // namespace lumo
