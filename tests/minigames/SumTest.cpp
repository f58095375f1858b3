/*
 * Deals 400 sums in each of two modes and works out every answer again from the printed question.
 * The repeats are there to meet the different signs and operands that a deal can give.
 */
#include <regex>

#include "engine/ui/Text.h"
#include "minigames/MathsGames.h"
#include "support/EngineTest.h"

namespace lumo::minigames {
namespace {

struct Sums : EngineTest {
  Text& question = Make<Text>();
  std::vector<Ref<Text>> options;

  Sums() {
    for (int i = 0; i < 5; ++i) options.emplace_back(Make<Text>());
  }
};

TEST_F(Sums, EveryQuestionIsAskedRightAndOffersItsAnswer) {
  // The whole text must match, spaces included: "  3 X 4 = " yields 3, X and 4. The minus comes
  // first in its brackets so that it stands for itself and not for a range.
  const std::regex asked(R"(  (\d) ([-+X]) (\d) = )");
  for (const bool smallTimes : {true, false}) {
    for (int time = 0; time < 400; ++time) {
      const Sum sum = Sum::Deal(&question, options, smallTimes);
      std::smatch parts;
      ASSERT_TRUE(std::regex_match(question.text, parts, asked)) << question.text;
      const int first = std::stoi(parts[1]);
      const int second = std::stoi(parts[3]);
      const std::string sign = parts[2];
      if (sign == "+") EXPECT_EQ(sum.c, first + second);
      if (sign == "-") {
        // Taking away starts with the larger number and never reaches nought.
        EXPECT_GT(first, second);
        EXPECT_EQ(sum.c, first - second);
        EXPECT_GE(sum.c, 1);
      }
      if (sign == "X") {
        EXPECT_EQ(sum.c, first * second);
        if (smallTimes) EXPECT_TRUE(first <= 3 && second <= 5) << question.text;
      }
      // The answer is among the five labels, and its neighbours are offered too.
      int shown = 0;
      for (const Ref<Text>& option : options) shown += option->text == std::to_string(sum.c) ? 1 : 0;
      EXPECT_GE(shown, 1);
      // With an answer of 7 the last two labels would read 9 and 8. One of them may read
      // otherwise, which leaves room for the answer to sit there, but not both.
      const int changed = options[3]->text == std::to_string(sum.c + 2) ? 0 : 1;
      EXPECT_LE(changed + (options[4]->text == std::to_string(sum.c + 1) ? 0 : 1), 1);
    }
  }
}

}  // namespace
}  // namespace lumo::minigames
