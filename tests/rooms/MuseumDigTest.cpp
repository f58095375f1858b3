/*
 * Plays the museum's dig room as a child would and checks four of its props: the rolling pottery
 * frame, the digging brush, the roaring dinosaur and the crate with a dinosaur inside. Each test
 * acts through child, lets game time pass with child.Wait, and then reads component fields,
 * positions, animations and sound counts back through room. The waits belong to the checks, as a
 * prop is caught in the middle of its action or after it depending on their length.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "objects/town_services/classroom/PotteryProps.h"
#include "objects/town_services/museum/Exhibits.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using services::IOPotteryFrame;

/// Stands in for a buried piece of the pottery dig.
struct BuriedPiece : core::IOHoverModify {
  LUMO_COMPONENT(BuriedPiece, IOHoverModify)

 protected:
  void InitID() override { selfID = core::ID::POT_MUD; }
};
LUMO_DEFINE(BuriedPiece);

struct MuseumDig : WithGuests {
  MuseumDig() : WithGuests("Museum_Dig") {}

  bool IsRolledDown() { return room.Get<IOPotteryFrame>("PotteryFrame").states == 1; }
  float TouchHeight() { return room.Get<IOPotteryFrame>("PotteryFrame").TouchCollider().Bounds().Height(); }
};

TEST_F(MuseumDig, TheFrameRollsUpAndDownAndStaysSo) {
  EXPECT_TRUE(IsRolledDown());
  const float downHeight = TouchHeight();
  child.Tap("PotteryFrame");
  child.Wait(0.7F);
  EXPECT_FALSE(IsRolledDown());
  EXPECT_EQ(Playing("PotteryFrame"), "anim0");
  EXPECT_LT(TouchHeight(), downHeight / 2);
  EXPECT_GT(room.TimesHeard("page turn"), 0);

  // The height is checked again after the return because the restored state has to reach the touch
  // collider too, not only the states field.
  child.LeaveAndReturn();
  EXPECT_FALSE(IsRolledDown());
  EXPECT_LT(TouchHeight(), downHeight / 2);
  child.Tap("PotteryFrame");
  child.Wait(0.7F);
  EXPECT_TRUE(IsRolledDown());

  // What is not rolled up in a damaged record is rolled down.
  for (const auto& [saved, rolledDown] : {std::pair{"0", false}, {"5", true}, {"-3", true}}) {
    // IsRolledDown compares with exactly 1, so 5 and -3 pass only if Restore turns them into 1
    // instead of keeping them as read.
    room.Get<IOPotteryFrame>("PotteryFrame").Restore(Json::Object({{"States", saved}}));
    EXPECT_EQ(IsRolledDown(), rolledDown) << saved;
  }
}

TEST_F(MuseumDig, AToolDigsOnlyAtAPieceThatIsStillBuried) {
  Node& node = Node::Create("Piece", room.Hub().GetNode());
  node.SetPosition({20, -5.2F, 10});
  node.Add<Collider>().SetSize(Vec2(1.2F));
  auto& piece = node.Add<BuriedPiece>();
  piece.isStatic = true;
  piece.SetISystem();

  // The same piece is tried both ways, so isStatic alone decides between anim1 and anim0.
  for (const bool buried : {true, false}) {
    piece.isStatic = buried;
    child.PickUp("DigBrush");
    child.CarryTo(piece);
    child.Wait(0.3F);
    EXPECT_EQ(Playing("DigBrush"), buried ? "anim1" : "anim0") << buried;
    // The brush is carried off the piece before it is let go, so the second pass starts with it at
    // rest.
    child.CarryTo(Vec2(12, -6));
    child.LetGo();
    EXPECT_EQ(Playing("DigBrush"), "anim0");
  }
}

TEST_F(MuseumDig, TheModelDinosaurRoarsAtATapButNotAgainUntilItsRoarIsOver) {
  const int roars = room.TimesHeard("roar");
  child.Tap("RoaringDino");
  child.Wait(0.2F);
  EXPECT_EQ(room.TimesHeard("roar"), roars + 1);
  EXPECT_EQ(Playing("RoaringDino"), "anim1");
  child.Tap("RoaringDino");
  child.Wait(0.2F);
  EXPECT_EQ(room.TimesHeard("roar"), roars + 1) << "a tap during the roar does nothing";
  child.Wait(2);
  EXPECT_EQ(Playing("RoaringDino"), "anim0");
  child.Tap("RoaringDino");
  child.Wait(0.2F);
  EXPECT_EQ(room.TimesHeard("roar"), roars + 2);

  // A record made in the middle of a roar does not leave it deaf to taps.
  child.Wait(2);
  // The count stands at roars + 2 here. Ending at roars + 3 shows that the tap roared and that
  // restoring state 1 made no roar of its own.
  room.Get<core::IObject>("RoaringDino").Restore(Json::Object({{"state", "1"}}));
  child.Wait(2);
  child.Tap("RoaringDino");
  child.Wait(0.2F);
  EXPECT_EQ(room.TimesHeard("roar"), roars + 3);
}

TEST_F(MuseumDig, TheCratesDinosaurRisesAtATapAndGoesBackInAfterAWhile) {
  const float down = room.Position("DinoCrate/Longneck").y;
  // Search::All also finds inactive nodes, which the same lookup needs once the tail is hidden.
  EXPECT_TRUE(room.Find("DinoCrate/TailTip", Search::All).IsActive());
  child.Tap("DinoCrate");
  EXPECT_FALSE(room.Find("DinoCrate/TailTip", Search::All).IsActive()) << "its tail goes in";
  EXPECT_EQ(Playing("DinoCrate/Lid"), "anim1");
  child.Wait(4);
  EXPECT_GT(room.Position("DinoCrate/Longneck").y, down + 2);
  EXPECT_GT(room.TimesHeard("squeak"), 0);

  const int opened = room.TimesHeard("lid open");
  child.Tap("DinoCrate");
  EXPECT_EQ(room.TimesHeard("lid open"), opened) << "a tap while it is up does nothing";

  child.Wait(10);
  EXPECT_EQ(Playing("DinoCrate/Lid"), "anim0");
  EXPECT_NEAR(room.Position("DinoCrate/Longneck").y, down, 0.05F);
  EXPECT_TRUE(room.Find("DinoCrate/TailTip", Search::All).IsActive());

  child.Tap("DinoCrate");
  child.Wait(2);
  // Leaves two seconds after the tap, before the dinosaur has gone back in by itself.
  child.LeaveAndReturn();
  child.Wait(1);
  EXPECT_NEAR(room.Position("DinoCrate/Longneck").y, down, 0.05F) << "at each visit it starts in its crate";
  EXPECT_EQ(room.Count("Longneck"), 1);
}

}  // namespace
}  // namespace lumo
