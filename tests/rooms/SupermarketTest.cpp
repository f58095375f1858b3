// The supermarket's aisles: the greengrocer's scale, the till's receipt printer, the trolley and the standing mat.

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "objects/town_services/shop/ShopFittings.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

constexpr Vec2 kFloor{9, -6.8F};

struct Supermarket : WithGuests {
  Supermarket() : WithGuests("Supermarket_Aisles") {}

  std::string Total() { return room.Get<Text>("ProduceScale/Total").text; }
  float Weight(std::string_view food) {
    return services::ObjectsWeighingmachine::MeasureWeight(room.Get<core::IObject>(food));
  }
  static std::string Shown(float total) {
    std::string text = fmt::format("{:.2f}", total);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
  }
};

TEST_F(Supermarket, TheScaleShowsTheWeightOfTheFoodOnItAndNothingElseStays) {
  EXPECT_EQ(Total(), "...");
  const float pineapple = Weight("Pineapple");
  const float baguette = Weight("Baguette");
  child.Drag("Pineapple", "ProduceScale");
  child.Drag("Baguette", "ProduceScale");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Pineapple", "ProduceScale"));
  EXPECT_EQ(Total(), Shown(pineapple + baguette));
  EXPECT_EQ(room.TimesHeard("ding"), 2);

  child.Drag("Stowaway", "ProduceScale");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Stowaway", "ProduceScale")) << "no food";
  EXPECT_EQ(Total(), Shown(pineapple + baguette));

  // What came back with the room is weighed, and taking it off never goes below nothing.
  child.Drag("Baguette", kFloor);
  for (int visit = 0; visit < 2; ++visit) {
    child.LeaveAndReturn();
    child.Wait(1);
    EXPECT_TRUE(room.IsIn("Pineapple", "ProduceScale"));
    EXPECT_EQ(Total(), Shown(pineapple)) << visit;
  }
  child.Drag("Pineapple", kFloor);
  child.Wait(1);
  EXPECT_EQ(Total(), "...");
  EXPECT_EQ(room.Get<services::ObjectsWeighingmachine>("ProduceScale").totalweight, 0);
}

TEST_F(Supermarket, ThePrinterGivesOneReceiptAtATimeAndKeepsTheOneWaiting) {
  // A receipt is named so in the printer; loose, it comes back by the name of its template.
  const auto receipts = [&] {
    return room.FindAll("Receipt", Search::All).size() + room.FindAll("TillReceipt", Search::All).size();
  };
  child.Tap("ReceiptPrinter");
  child.Wait(0.5F);
  EXPECT_EQ(receipts(), 0U) << "it prints first";
  child.Wait(1);
  EXPECT_EQ(receipts(), 1U);
  EXPECT_TRUE(room.IsIn("Receipt", "ReceiptPrinter"));
  EXPECT_EQ(room.TimesHeard("printer"), 1);
  child.Tap("ReceiptPrinter");
  child.Wait(2);
  EXPECT_EQ(receipts(), 1U) << "the receipt waiting must be taken first";

  child.LeaveAndReturn();
  child.Wait(1);
  EXPECT_EQ(receipts(), 1U);
  EXPECT_TRUE(room.IsIn("Receipt", "ReceiptPrinter"));
  child.Tap("ReceiptPrinter");
  child.Wait(2);
  EXPECT_EQ(receipts(), 1U);

  child.Drag("Receipt", {50, -6.8F});
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Receipt", "ReceiptPrinter"));
  child.Tap("ReceiptPrinter");
  child.Wait(2);
  EXPECT_EQ(receipts(), 2U);
  child.Relaunch();
  child.Wait(1);
  EXPECT_EQ(receipts(), 2U);
  EXPECT_TRUE(room.IsIn("Receipt", "ReceiptPrinter"));
}

TEST_F(Supermarket, TheTrolleyFacesTheWayItIsPushedAndRattlesMeanwhile) {
  auto& trolley = room.Get<services::IOSimpleTrolley>("Trolley");
  const float start = trolley.Position().x;
  const float width = std::abs(trolley.GetNode().LocalScale().x);
  child.ScrollTo(start);
  child.PickUp("Trolley");
  child.CarryTo({start + 2, -6.8F});
  EXPECT_TRUE(trolley.isPointingRight);
  EXPECT_EQ(trolley.GetNode().LocalScale().x, -width);
  EXPECT_TRUE(trolley.Get<AudioSource>()->IsPlaying());
  child.CarryTo({start - 2, -6.8F});
  EXPECT_FALSE(trolley.isPointingRight);
  EXPECT_EQ(trolley.GetNode().LocalScale().x, width);
  child.LetGo();
  EXPECT_FALSE(trolley.Get<AudioSource>()->IsPlaying());
}

TEST_F(Supermarket, OneCharacterStandsOnTheMat) {
  characters::CharacterBehaviour& maya = Invite("Maya", 45);
  characters::CharacterBehaviour& mia = Invite("Mia", 47, "KidsTab");
  child.Drag("Mia", "StandingMat");
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("Mia", "StandingMat"));
  EXPECT_NEAR(mia.Bottom(), room.Get<core::IObject>("StandingMat").Position().y + 0.12F, 0.1F);
  child.Drag("Maya", "StandingMat");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Maya", "StandingMat"));
  EXPECT_TRUE(maya.GetNode().IsActive());
}

}  // namespace
}  // namespace lumo
