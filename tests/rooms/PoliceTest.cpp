/*
 * Plays through the police office and the hideout by touch and checks what each tap, drag or hold
 * changes there. Both fixtures name their room to WithGuests; the tests act through child, read
 * the result through room, and judge doors, hatch and lock by IsOpen. Many steps run twice or are
 * followed by LeaveAndReturn, so a state must be repeatable as well as kept, or dropped, across a
 * visit. The waits belong to the checks, since several results come only after a movement has
 * ended.
 */
#include "core/entities/IOSimpleTap.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "objects/library/bubbles/IOBubble.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

// Compares the state alone, so it says nothing of whether an opening movement has ended. Any value
// other than 1 counts as shut.
bool IsOpen(std::string_view door) { return play::Room::Get<core::IOSimpleTap>(door).currentState == 1; }

struct PoliceOffice : WithGuests {
  PoliceOffice() : WithGuests("Police_Office") {}

  // Taps by place because three of the pieces share the name BentPipe. The index must be 0 to 4
  // and is not checked.
  void TurnPipe(int piece) {
    constexpr Vec2 kPieces[] = {{51, 3.88F}, {52.1F, 3.88F}, {52.1F, 2.78F}, {53.2F, 2.78F}, {53.2F, 1.68F}};
    child.Tap(kPieces[piece]);
  }
};

TEST_F(PoliceOffice, TheHatchIsOpenOnlyWhileThePipesJoinUp) {
  for (int visit = 1; visit <= 2; ++visit) {
    child.Tap("Hatch");
    // Piece 1 needs two turns and pieces 2, 3 and 4 one each. After these four turns only piece 4
    // is still wrong, so the hatch must be shut until it is turned too.
    for (const int piece : {1, 1, 2, 3}) TurnPipe(piece);
    EXPECT_FALSE(IsOpen("Hatch"));
    TurnPipe(4);
    EXPECT_TRUE(IsOpen("Hatch"));
    TurnPipe(0);
    EXPECT_FALSE(IsOpen("Hatch"));
    TurnPipe(0);  // a straight pipe fits either way round
    EXPECT_TRUE(IsOpen("Hatch"));

    // Neither the open hatch nor the turned pipes may be kept: the second visit needs the very
    // same turns from the start.
    child.LeaveAndReturn();
    EXPECT_FALSE(IsOpen("Hatch"));
    EXPECT_EQ(room.Count("BentPipe"), 3);
  }
}

TEST_F(PoliceOffice, OnlyASitterWorksTheBookcase) {
  // A thing laid on the chair must not work the bookcase; it takes a person.
  child.Drag("Magnifier", "SecretChair");
  EXPECT_FALSE(IsOpen("Bookcase"));
  Invite("Rosa", 28);
  child.Drag("Rosa", "SecretChair");
  EXPECT_TRUE(IsOpen("Bookcase"));

  Invite("Max", 28, "KidsTab");
  child.Drag("Max", "SecretChair");
  EXPECT_TRUE(IsOpen("Bookcase")) << "the seat is taken, so he must not work the door";
  // Max goes first, so that the closing can only come from Rosa getting up.
  child.Drag("Max", {26, -4});
  child.Drag("Rosa", {22, -4});
  EXPECT_FALSE(IsOpen("Bookcase"));
}

TEST_F(PoliceOffice, TheStairsLeadToTheHideoutAndTheLadderBack) {
  // The bookcase is still shut, so a tap where the stairs are must leave the child in the office.
  child.Tap(room.Position("Stairs"));
  child.Wait(1);
  EXPECT_EQ(room.Name(), "Police_Office");

  Invite("Rosa", 28);
  child.Drag("Rosa", "SecretChair");
  for (int trip = 1; trip <= 2; ++trip) {
    child.Wait(1);
    // A failed trip could end in another room, where the next check would mean nothing, hence the
    // assertion. The second trip starts from the office as it was restored, with nobody seated
    // anew.
    ASSERT_TRUE(LeadsThereAndBack("Stairs", "Police_Hideout", "Ladder"));
    EXPECT_TRUE(IsOpen("Bookcase")) << "Rosa still sits there";
  }
}

TEST_F(PoliceOffice, SwitchesWorkTheirFollowersAndAreRemembered) {
  child.Tap("Siren");
  child.Tap("Switch");
  EXPECT_TRUE(Service<Audio>().IsPlaying("siren"));
  child.LeaveAndReturn();
  // These look at what the switches control, not at the switches that were tapped, and only after
  // the return.
  EXPECT_EQ(Playing("Siren/Rays"), "anim1");
  EXPECT_EQ(Playing("StationLights/Left"), "anim0");
  EXPECT_EQ(Playing("StationLights/Right"), "anim0");
}

TEST_F(PoliceOffice, TheMegaphoneGoesOnWithItsNextSound) {
  child.Tap("Megaphone");
  EXPECT_EQ(room.TimesHeard("whistle"), 1);
  // The place in the row of sounds has to outlast the visit: starting over would give a second
  // whistle instead of the horn.
  child.LeaveAndReturn();
  child.Wait(3);
  child.Tap("Megaphone");
  EXPECT_EQ(room.TimesHeard("horn"), 1);

  // An index out of range is brought within it, to the first or the last sound; one that is no number is skipped.
  const struct {
    const char* state;
    const char* next;
  } damaged[] = {{"-7", "whistle"}, {"99", "announcement"}, {"loud", "whistle"}};
  for (const auto& [state, next] : damaged) {
    // Each case starts from index 0, because a skipped state leaves the former one in place. So
    // "loud" must still play the whistle, sound 0, and not the announcement that "99" led to just
    // before.
    room.Get<core::IObject>("Megaphone").Restore(Json::Object({{"state", "0"}}));
    const int times = room.TimesHeard(next);
    room.Get<core::IObject>("Megaphone").Restore(Json::Object({{"state", state}}));
    child.Tap("Megaphone");
    EXPECT_EQ(room.TimesHeard(next), times + 1) << state;
  }
}

TEST_F(PoliceOffice, TheExtinguisherSpraysWhileHeldAndStaysInMidAir) {
  child.PickUp("Extinguisher");
  child.CarryTo({13.6F, 2});
  EXPECT_TRUE(room.Has("Foam"));
  child.LetGo();
  child.Wait(1);
  EXPECT_FALSE(room.Has("Foam"));
  // Where it hangs is read only after a second without a hand on it, so a fall would show in the
  // height check below.
  const Vec2 left = room.Position("Extinguisher");
  EXPECT_GT(left.y, 0.5F);
  child.LeaveAndReturn();
  EXPECT_THAT(room.Position("Extinguisher"), IsNear(left));

  // Not above the room, though, where it could be neither seen nor reached.
  child.Drag("Extinguisher", {13.6F, 7.5F});
  // Let go at 7.5, it is brought down until its upper edge meets the top of the room.
  EXPECT_NEAR(room.Get<core::IEntity>("Extinguisher").Top(), room.Hub().Extent().max.y, 0.05F);
}

TEST_F(PoliceOffice, TheBanditPuffsOnceWhenFound) {
  const ParticleSystem& puff = room.Get<ParticleSystem>("Bandit");
  // Looks 0.3 s after the tap, while a puff would still be playing, then waits another second so
  // that this puff cannot be taken for one of the next tap.
  const auto puffsAtTap = [&] {
    child.Tap("PawDoor");
    child.Wait(0.3F);
    const bool puffs = puff.IsPlaying();
    child.Wait(1);
    return puffs;
  };
  EXPECT_TRUE(puffsAtTap());
  EXPECT_FALSE(puffsAtTap());
  EXPECT_FALSE(puffsAtTap());
}

struct Hideout : WithGuests {
  Hideout() : WithGuests("Police_Hideout") {}

  void FindTheKey() {
    child.Tap("Brick");
    child.Wait(0.5F);
  }
  void CloseTheBox() {
    // The place is reckoned from the lock, 1.3 to its left and 0.8 below, so that the tap meets
    // the box and not the lock itself.
    child.Tap(room.Position("Lock") - Vec2(1.3F, 0.8F));
    child.Wait(1);
  }
};

TEST_F(Hideout, TheTreasureBoxKeepsItsKeyUntilItIsClosed) {
  FindTheKey();
  child.Tap("Lock");
  EXPECT_FALSE(IsOpen("Lock"));
  for (int round = 1; round <= 2; ++round) {
    child.Drag("TreasureKey", "Lock");
    child.LeaveAndReturn();
    EXPECT_TRUE(IsOpen("Lock"));
    // The key is used up while the box is open, and closing must give back exactly one, which the
    // next round then drags to the lock again.
    EXPECT_EQ(room.Count("TreasureKey"), 0);

    CloseTheBox();
    child.LeaveAndReturn();
    EXPECT_FALSE(IsOpen("Lock"));
    ASSERT_EQ(room.Count("TreasureKey"), 1);
    EXPECT_EQ(room.HolderOf("StolenGem"), "TreasureBox");
  }
}

// Only the chest's own record may put a key into its lock while the room comes back.
TEST_F(Hideout, AKeyLeftAtTheFootOfTheChestStaysThere) {
  const core::IEntity& lock = room.Get<core::IEntity>("Lock");
  const Vec2 foot(lock.Position().x, lock.Bottom());
  FindTheKey();
  child.Drag("TreasureKey", {26, -6.5F});
  ASSERT_EQ(room.HolderOf("TreasureKey"), "");
  // Dragging the key to this spot could put it into the lock, so its place is changed in the saved
  // file between leaving and coming back.
  ReturnWithEditedFile(game, [&](Json& file) { MoveItems(file, "common/TreasureKey", foot); });
  child.Wait(1);
  EXPECT_FALSE(IsOpen("Lock"));
  ASSERT_EQ(room.Count("TreasureKey"), 1);
  EXPECT_NEAR(room.Position("TreasureKey").x, foot.x, 0.05F);
}

TEST_F(Hideout, TheTreasureBoxRefusesASecondKeyAndClosesWithoutAny) {
  // Opens the box by its state alone, with no key ever put in; it must still close.
  room.Get<core::IObject>("Lock").Restore(Json::Object({{"state", "1"}}));
  CloseTheBox();
  EXPECT_FALSE(IsOpen("Lock"));

  FindTheKey();
  child.Drag("TreasureKey", "Lock");
  Node& spare = room.Spawn("common/TreasureKey", {26, -6.5F});
  // Asked directly, the spare must be turned away while the first key is in. The count of 2 below
  // is the key given back plus this spare, so neither was swallowed.
  EXPECT_FALSE(spare.Get<core::IObject>()->SettleOn(room.Get<core::IEntity>("Lock")));
  CloseTheBox();
  EXPECT_EQ(room.Count("TreasureKey"), 2);
}

TEST_F(Hideout, BubblesComeWhileTheMachineRunsAndAreNeverSaved) {
  child.Tap("BubbleMachine");
  child.Wait(0.6F);
  ASSERT_EQ(room.Count("SoapBubble"), 2);
  // A Ref, because the bubble is destroyed during the test and the Ref then turns false.
  const Ref<library::IOBubble> bubble = room.Get<library::IOBubble>("SoapBubble");
  for (int tap = 0; tap < 2; ++tap) bubble->OnTap({}, 0);
  EXPECT_EQ(bubble->currentState, 1) << "a second tap must not mend it";
  child.Wait(0.3F);
  EXPECT_FALSE(bubble);

  room.Get<core::IObject>("BubbleMachine").MainCollider().SetEnabled(false);  // as a closing door does
  // Long enough for the bubbles already in the air to vanish; one left over would mean that the
  // machine had gone on blowing.
  child.Wait(15.5F);
  EXPECT_EQ(room.Count("SoapBubble"), 0);

  child.Tap("BubbleMachine");
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("SoapBubble"), 0);
}

TEST_F(Hideout, TheCartGoesToTheBankAndBackLeadsToItsIsland) {
  child.Tap("MineCart");
  child.Tap("MineCart");
  child.Wait(2);
  game.WaitForScene();
  EXPECT_EQ(room.Name(), "Bank_Hall");
  child.Back();
  game.WaitForScene();
  // The way back from the bank does not return to the hideout that the cart came from.
  EXPECT_EQ(room.Name(), "Bank_Selection");
}

}  // namespace
}  // namespace lumo
