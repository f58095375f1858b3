#include <chrono>

#include "dev/Bench.h"
#include "engine/system/Files.h"
#include "engine/ui/Button.h"
#include "play/Room.h"
#include "play/ScriptedEnvironment.h"

namespace lumo {
namespace {

/// The longest step, without drawing, while every page of both age groups is turned to for the first time.
void MeasurePaging() {
  const TemporaryDir dataDir;
  play::Game game(play::ScriptedEnvironment(dataDir.Path()));
  game.Open("Apartment_Kitchen");
  std::chrono::duration<double, std::milli> longest{0};
  const auto press = [&](std::string_view button) {
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      if (frame == 0) play::Room::Get<Button>(button).Click();
      game.Step();
      longest = std::max<decltype(longest)>(longest, std::chrono::steady_clock::now() - start);
    }
  };
  press("DrawerButton");
  for (const std::string_view tab : {"AdultsTab", "KidsTab"}) {
    press(tab);
    while (play::Room::Has("NextPage")) press("NextPage");
  }
  dev::PrintFigure("drawer_paging_longest_step_ms", longest.count(), "ms");
}

const dev::Measurement kPaging("drawer_paging", MeasurePaging);

}  // namespace
}  // namespace lumo
