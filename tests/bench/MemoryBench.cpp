#include <fstream>

#include "Stage.h"
#include "dev/Bench.h"
#include "engine/render/Graphics.h"
#include "play/Town.h"

namespace lumo::bench {
namespace {

constexpr int kTours = 10;
constexpr int kDrawnFramesPerPlace = 30;

/// A line of /proc/self/status, such as VmRSS, in megabytes.
double StatusMegabytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ':') continue;
    return std::stod(line.substr(key.size() + 1)) / 1024;  // given in kB
  }
  throw std::runtime_error("/proc/self/status has no " + std::string(key));
}

/// Every room and both creators, each loaded as the game would and drawn for a while, ten times over.
void MeasureTours() {
  const TemporaryDir dataDir;
  play::Game game = MakeGame(dataDir.Path());
  const std::vector<std::string> places = play::AllPlaces();
  fmt::print(stderr, "{} places on each tour\n", places.size());
  std::vector<double> afterTour;
  for (int tour = 0; tour < kTours; ++tour) {
    for (const std::string& place : places) {
      game.Open(place);
      game.draw = [] { Service<Graphics>().DrawUnseen(); };
      game.Step(kDrawnFramesPerPlace);
      game.draw = nullptr;
    }
    afterTour.push_back(StatusMegabytes("VmRSS"));
    fmt::print(stderr, "after tour {}: {:.1f} MB\n", tour + 1, afterTour.back());
  }
  dev::PrintFigure("peak_rss_mb", StatusMegabytes("VmHWM"), "MB");
  dev::PrintFigure("rss_growth_mb", afterTour.back() - afterTour[1], "MB");
  if (!game.TakeErrors().empty()) throw std::runtime_error("the engine reported errors on the tour");
}

const dev::Measurement kTours_("peak_rss_mb", MeasureTours);

/// Launched as the program is, into the home screen, and drawn there for a while.
void MeasureHome() {
  const TemporaryDir dataDir;
  play::Game game = MakeGame(dataDir.Path());
  game.draw = [] { Service<Graphics>().DrawUnseen(); };
  game.Launch();
  game.Open("HomeScreen");
  game.Step(kDrawnFramesPerPlace);
  dev::PrintFigure("home_rss_mb", StatusMegabytes("VmHWM"), "MB");
}

const dev::Measurement kHome("home_rss_mb", MeasureHome);

}  // namespace
}  // namespace lumo::bench
