#include <malloc.h>

#include <cstdlib>
#include <fstream>

#include "Stage.h"
#include "dev/Bench.h"
#include "engine/render/Atlas.h"
#include "engine/render/Graphics.h"
#include "play/Town.h"
#include "shell/SceneBuilder.h"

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

/// What was alive in one frame of a tour.
struct Sample {
  int tour = 0;
  std::string place;
  int frame = 0;  // since the place began to open
  bool loading = false;
  double peak = 0, resident = 0, files = 0, heap = 0, heapHeld = 0, atlas = 0;  // MB
};

/// Samples every frame of the tours, to tell the frame in which the peak was reached and what was alive then.
class Sampler : public play::Game::Observer {
 public:
  void Begin(int tour, std::string place) {
    current.tour = tour;
    current.place = std::move(place);
    current.frame = 0;
  }

  void OnFrame() override {
    const struct mallinfo2 heap = mallinfo2();
    constexpr double kMegabyte = 1 << 20;
    current.loading = shell::SceneBuilder::IsSceneLoading();
    current.peak = StatusMegabytes("VmHWM");
    current.resident = StatusMegabytes("VmRSS");
    current.files = StatusMegabytes("RssFile");
    current.heap = static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
    current.heapHeld = static_cast<double>(heap.arena + heap.hblkhd) / kMegabyte;
    current.atlas = Service<Graphics>().AtlasHeight() * Atlas::kWidth * 4 / kMegabyte;
    if (current.peak > highest.peak) highest = current;
    if (trace) {
      fmt::print(trace, "{},{},{},{},{:.1f},{:.1f},{:.1f},{:.1f},{:.1f},{:.1f}\n", current.tour, current.place,
                 current.frame, current.loading, current.peak, current.resident, current.files, current.heap,
                 current.heapHeld, current.atlas);
    }
    ++current.frame;
  }

  void AfterClose() override {}

  /// The frame in which the peak was last raised (somewhere between the sample before and this one).
  const Sample& Highest() const { return highest; }

  /// With LUMO_BENCH_TRACE naming a file, every frame's sample goes there as a line of comma-separated values.
  std::FILE* trace = nullptr;

 private:
  Sample current;
  Sample highest;
};

/// Every room and both creators, each loaded as the game would and drawn for a while, ten times over.
void MeasureTours() {
  const TemporaryDir dataDir;
  play::Game game = MakeGame(dataDir.Path());
  const std::vector<std::string> places = play::AllPlaces();
  fmt::print(stderr, "{} places on each tour\n", places.size());
  std::vector<double> afterTour;
  Sampler sampler;
  const char* tracePath = std::getenv("LUMO_BENCH_TRACE");
  if (tracePath) sampler.trace = std::fopen(tracePath, "w");
  if (sampler.trace) fmt::print(sampler.trace, "tour,place,frame,loading,peak,resident,files,heap,heap held,atlas\n");
  game.observer = &sampler;
  for (int tour = 0; tour < kTours; ++tour) {
    for (const std::string& place : places) {
      sampler.Begin(tour + 1, place);
      game.Open(place);
      game.draw = [] { Service<Graphics>().DrawUnseen(); };
      game.Step(kDrawnFramesPerPlace);
      game.draw = nullptr;
    }
    afterTour.push_back(StatusMegabytes("VmRSS"));
    fmt::print(stderr, "after tour {}: {:.1f} MB\n", tour + 1, afterTour.back());
  }
  game.observer = nullptr;
  if (sampler.trace) std::fclose(sampler.trace);
  const Sample& peak = sampler.Highest();
  fmt::print(stderr,
             "the peak came in tour {} at {}, frame {} since it began to open ({}): {:.1f} MB resident at the frame's "
             "end, {:.1f} MB of it mapped from files, {:.1f} MB in use of a heap of {:.1f} MB, an atlas of {:.1f} MB\n",
             peak.tour, peak.place, peak.frame, peak.loading ? "loading" : "open", peak.resident, peak.files, peak.heap,
             peak.heapHeld, peak.atlas);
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
