#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "minigames/MathsGames.h"
#include "minigames/NumberGame.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::IOMathsGameVault;
using minigames::IONumberGameVault;
using minigames::MathsGame_2;
using minigames::NumberGame;

// The strong room's two small vaults: one opens to its numbers tapped from 1 to 5, the other to a right sum.
struct StrongRoomSafes : WithGuests {
  StrongRoomSafes() : WithGuests("Bank_Vault") {}

  bool IsOut(std::string_view panel) { return room.Find(panel, Search::All).IsActiveSelf(); }
  std::string Shown(std::string_view text) { return room.Find(text, Search::All).Get<Text>()->text; }

  // The number game
  IONumberGameVault& NumberDoor() { return room.Get<IONumberGameVault>("NumberDoor"); }
  NumberGame& Numbers() { return room.Get<NumberGame>("NumberPanel"); }
  std::string ButtonOf(int number) {
    for (int i = 1; i <= 5; ++i) {
      const std::string name = "Number" + std::to_string(i);
      if (Shown(name) == std::to_string(number)) return name;
    }
    return {};
  }
  Color RingOf(const std::string& button) {
    return room.Find(button, Search::All).FindDeep("Glow")->Get<SpriteRenderer>()->color;
  }

  // The sum safe
  IOMathsGameVault& SumDoor() { return room.Get<IOMathsGameVault>("SumDoor"); }
  MathsGame_2& Sums() { return room.Get<MathsGame_2>("SumPanel"); }
  std::string Answer(bool right) {
    for (int i = 1; i <= 5; ++i) {
      const std::string name = "SafeAnswer" + std::to_string(i);
      if ((Shown(name) == std::to_string(Sums().c)) == right) return name;
    }
    return {};
  }
};

TEST_F(StrongRoomSafes, TheNumbersTappedFromOneUpOpenTheirVault) {
  EXPECT_FALSE(IsOut("NumberPanel"));
  EXPECT_FALSE(NumberDoor().isOpen);
  EXPECT_FALSE(IsInReach("Medal"));
  Press("NumberDoor");
  ASSERT_TRUE(IsOut("NumberPanel"));

  // The five buttons show 1 to 5 once each.
  std::set<std::string> labels;
  for (int i = 1; i <= 5; ++i) labels.insert(Shown("Number" + std::to_string(i)));
  EXPECT_EQ(labels, (std::set<std::string>{"1", "2", "3", "4", "5"}));

  // One tapped out of turn turns red, and the numbers are dealt anew after a pause in which taps count for nothing.
  Press(ButtonOf(1), 0.1F);
  EXPECT_EQ(RingOf(ButtonOf(1)), (Color{0, 1, 0, 1}));
  const std::string third = ButtonOf(3);
  Press(third, 0.1F);
  EXPECT_EQ(RingOf(third), (Color{1, 0, 0, 1}));
  Press(ButtonOf(2), 0.1F);
  EXPECT_EQ(Numbers().checkNumber, 2);
  child.Wait(2.2F);
  EXPECT_EQ(Numbers().checkNumber, 1);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(RingOf("Number" + std::to_string(i)).a, 0);

  for (int number = 1; number <= 5; ++number) Press(ButtonOf(number), 0.1F);
  EXPECT_FALSE(NumberDoor().isOpen);
  child.Wait(1);
  EXPECT_TRUE(NumberDoor().isOpen);
  EXPECT_EQ(Playing("NumberDoor"), "anim1");
  EXPECT_FALSE(IsOut("NumberPanel"));
  child.Wait(1.2F);
  EXPECT_TRUE(IsInReach("Medal"));
  child.Drag("Medal", {27, -6});
  EXPECT_FALSE(room.IsIn("Medal", "NumberSafe"));

  // Shut again, it asks for the numbers again, dealt afresh.
  Press("NumberDoor");
  EXPECT_FALSE(NumberDoor().isOpen);
  EXPECT_FALSE(IsInReach("Coin"));
  Press("NumberDoor");
  ASSERT_TRUE(IsOut("NumberPanel"));
  EXPECT_EQ(Numbers().checkNumber, 1);
}

TEST_F(StrongRoomSafes, ARightSumOpensTheSumSafe) {
  // It stood open while the room was built, and shuts at once after.
  EXPECT_FALSE(SumDoor().isOpen);
  EXPECT_FALSE(IsInReach("GoldCoin"));
  EXPECT_TRUE(room.IsIn("GoldCoin", "SumSafe"));
  Press("SumDoor");
  ASSERT_TRUE(IsOut("SumPanel"));
  EXPECT_FALSE(IsOut("SafeRight"));

  Press(Answer(false), 0.2F);
  EXPECT_TRUE(IsOut("SafeWrong"));
  child.Wait(2);
  EXPECT_FALSE(IsOut("SafeWrong"));
  Press(Answer(true), 0.2F);
  EXPECT_TRUE(IsOut("SafeRight"));
  child.Wait(2);
  EXPECT_TRUE(SumDoor().isOpen);
  EXPECT_FALSE(IsOut("SumPanel"));
  child.Wait(1.2F);
  EXPECT_TRUE(IsInReach("GoldCoin"));
}

TEST_F(StrongRoomSafes, PutAwayMidwayBothStayShutAndEachOpeningStartsAfresh) {
  // Put away during the second before the win, the vault stays shut.
  Press("NumberDoor");
  for (int number = 1; number <= 5; ++number) Press(ButtonOf(number), 0.1F);
  Press("NumberClose", 2);
  EXPECT_FALSE(NumberDoor().isOpen);
  EXPECT_FALSE(IsOut("NumberPanel"));
  Press("SumDoor");
  Press(Answer(true), 0.5F);
  Press("SafeClose", 3);
  EXPECT_FALSE(SumDoor().isOpen);
  EXPECT_FALSE(IsOut("SumPanel"));

  // A tap on the shut door while its panel is out puts it away.
  Press("NumberDoor");
  Press("NumberDoor");
  EXPECT_FALSE(IsOut("NumberPanel"));

  child.LeaveAndReturn();
  child.Wait(2);
  EXPECT_FALSE(NumberDoor().isOpen);
  EXPECT_FALSE(SumDoor().isOpen);
  EXPECT_FALSE(IsOut("NumberPanel"));
  EXPECT_FALSE(IsOut("SumPanel"));
  EXPECT_FALSE(IsInReach("Medal"));
  EXPECT_FALSE(IsInReach("GoldCoin"));
  EXPECT_EQ(room.Count("Medal"), 1);
  ReturnWithEditedFile(game, [](Json& file) {
    const std::string text = file.Dump();
    for (const char* piece : {"Number1", "Number5", "NumberClose", "SafeAnswer1", "SafeClose", "SafeRight"}) {
      EXPECT_EQ(text.find(fmt::format("\"{}\"", piece)), std::string::npos) << piece;
    }
  });
  child.Wait(2);

  const int things = static_cast<int>(room.Touchables().size());
  for (int time = 0; time < 20; ++time) {
    Press("NumberDoor");
    ASSERT_TRUE(IsOut("NumberPanel"));
    ASSERT_EQ(Numbers().checkNumber, 1);
    Press(ButtonOf(1), 0.1F);
    ASSERT_EQ(Numbers().checkNumber, 2) << time;
    Press("NumberClose");
    ASSERT_FALSE(IsOut("NumberPanel"));

    Press("SumDoor");
    ASSERT_TRUE(IsOut("SumPanel"));
    ASSERT_FALSE(IsOut("SafeWrong"));
    Press(Answer(false), 0.1F);
    ASSERT_TRUE(IsOut("SafeWrong")) << time;
    Press("SafeClose");
    ASSERT_FALSE(IsOut("SumPanel"));
  }
  EXPECT_EQ(static_cast<int>(room.Touchables().size()), things);
}

}  // namespace
}  // namespace lumo
