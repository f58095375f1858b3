// Replays the fuzzing programs' starting inputs, and each input that once found a fault, through the same targets.

#include <filesystem>

#include "fuzz/Targets.h"
#include "play/ScriptedEnvironment.h"
#include "support/EngineTest.h"

namespace lumo::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> TargetNames() {
  std::vector<std::string> names;
  for (const Target& target : AllTargets()) names.emplace_back(target.name);
  return names;
}

// The parameter is a target's name, which is also the name of its input folder.
struct DamagedInput : testing::TestWithParam<std::string> {};

TEST_P(DamagedInput, IsBorneAndStaysInTheDataFolder) {
  std::vector<fs::path> inputs;
  for (const char* kind : {"seeds", "regressions"}) {
    const fs::path folder = fs::path(LUMO_FUZZ_INPUTS) / kind / GetParam();
    // A target may lack one of the two folders, which is then skipped.
    if (fs::is_directory(folder)) std::ranges::copy(fs::directory_iterator(folder), std::back_inserter(inputs));
  }
  // Without this, a wrong path would let the test pass having fed nothing.
  ASSERT_FALSE(inputs.empty()) << "no starting inputs for " << GetParam();
  // Directory order is unspecified; sorting makes every run feed the inputs in the same order.
  std::ranges::sort(inputs);

  const Sandbox sandbox;
  // One game and one sandbox serve all inputs, so each target has to clear away what the last
  // input left.
  play::Game game(TestEnvironment(sandbox.DataDir()));
  for (const fs::path& input : inputs) {
    const std::optional<std::string> bytes = ReadFile(input);
    ASSERT_TRUE(bytes) << input;
    EXPECT_NO_THROW(FindTarget(GetParam())->feed(game, *bytes)) << input;
    EXPECT_NO_THROW(sandbox.Check()) << input;
    (void)game.TakeErrors();
  }
}

// The target's name becomes part of the test's name, so it must be unique and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fuzzing, DamagedInput, testing::ValuesIn(TargetNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace lumo::fuzz
