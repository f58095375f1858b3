#include <numeric>
#include <thread>
#include <tuple>

#include "Stage.h"
#include "characters/CharacterBehaviour.h"
#include "dev/Bench.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "play/Child.h"
#include "play/Room.h"
#include "play/Town.h"
#include "shell/GameManager_2.h"
#include "shell/GameSceneDataScriptable.h"
#include "shell/SceneBuilder.h"

namespace lumo::bench {
namespace {

constexpr int kCharacters = 12;
constexpr int kFingers = 10;
constexpr int kWarmUpFrames = 60;
constexpr int kFrames = 600;
constexpr int kDrawnFrames = 300;

std::vector<double> StepTimes(Fingers& fingers, int frames) {
  for (int frame = 0; frame < kWarmUpFrames; ++frame) fingers.Step();
  std::vector<double> times;
  for (int frame = 0; frame < frames; ++frame) times.push_back(TimeOf([&] { fingers.Step(); }));
  return times;
}

/// The busiest room with twelve characters and ten fingers dragging: first only stepped, then also drawn.
void MeasureBusiestRoom() {
  const TemporaryDir dataDir;
  play::Game game = MakeGame(dataDir.Path());
  const Survey survey = SurveyRooms(game);
  game.Open(survey.busiest);
  fmt::print(stderr, "the busiest room: {}\n", survey.busiest);
  FillWithCharacters(game, kCharacters);
  Fingers fingers(game, kFingers);
  fmt::print(stderr, "{} characters, {} fingers down\n", FindAllOfType<characters::CharacterBehaviour>().size(),
             Service<Input>().PointerCount());
  dev::PrintFigure("step_p99_ms", dev::Percentile(StepTimes(fingers, kFrames), 0.99), "ms");

  int drawCalls = 0;
  game.draw = [&] {
    Service<Graphics>().DrawUnseen();
    drawCalls = std::max(drawCalls, Service<Graphics>().DrawCalls());
  };
  const std::vector<double> frames = StepTimes(fingers, kDrawnFrames);
  dev::PrintFigure("frame_median_ms", dev::Percentile(frames, 0.5), "ms");
  dev::PrintFigure("frame_p99_ms", dev::Percentile(frames, 0.99), "ms");
  dev::PrintFigure("draw_calls", drawCalls, "calls");
  if (!game.TakeErrors().empty()) throw std::runtime_error("the engine reported errors in " + survey.busiest);
}

const dev::Measurement kBusiestRoom("busiest_room", MeasureBusiestRoom);

/// The mean cost of a step with that many loose things strewn over the quietest room, ten of them dragged.
double MillisecondsPerStep(const std::string& room, int things) {
  const TemporaryDir dataDir;
  play::Game game = MakeGame(dataDir.Path());
  game.Open(room);
  Scatter(game, "common/Apple", things);
  Fingers fingers(game, kFingers);
  const std::vector<double> times = StepTimes(fingers, kFrames);
  fmt::print(stderr, "{} apples in the room\n", play::Room::Count("Apple"));
  return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

void MeasureScaling() {
  std::string quietest;
  {
    const TemporaryDir dataDir;
    play::Game game = MakeGame(dataDir.Path());
    quietest = SurveyRooms(game).quietest;
  }
  fmt::print(stderr, "the quietest room: {}\n", quietest);
  // In turns, so that whatever else the machine does weighs on both alike; the median of each counts.
  constexpr int kRounds = 3;
  std::vector<double> fewTimes, manyTimes;
  for (int round = 0; round < kRounds; ++round) {
    fewTimes.push_back(MillisecondsPerStep(quietest, 1000));
    manyTimes.push_back(MillisecondsPerStep(quietest, 10000));
  }
  const double few = dev::Percentile(fewTimes, 0.5);
  const double many = dev::Percentile(manyTimes, 0.5);
  dev::PrintFigure("step_1000_ms", few, "ms");
  dev::PrintFigure("step_10000_ms", many, "ms");
  dev::PrintFigure("step_10000_vs_1000", many / few, "ratio");
}

const dev::Measurement kScaling("step_10000_vs_1000", MeasureScaling);

bool IsListed(const std::string& room) {
  const auto& listed = shell::GameManager_2::Instance().GameSceneData().gameScenesData;
  return std::ranges::count(listed, room, &shell::GameSceneData::sceneName) > 0;
}

/// From the home screen to the island's screen, where the room's card is.
void GoToTheCardOf(play::Game& game, const std::string& room) {
  play::Child child(game);
  game.draw = nullptr;
  game.Open("HomeScreen");
  child.GoThrough("Canvas/Play");
  child.GoThrough(fmt::format("Islands/{}", NameOf(play::IslandOf(room))));
  // A card beyond the screen's edge is scrolled to first, as a child would: tapped where it would be, the tap found
  // another room's card, and the measurement waited for ever.
  child.ScrollTo(play::Room::Position(room).x);
}

/// From a tap on the room's card to its first frame that a finger can play in, stepped 60 times a second in real time
/// and drawn as the program draws: a frame that is late is stepped without being drawn. In seconds.
double SecondsToOpen(play::Game& game, const std::string& room) {
  using Clock = std::chrono::steady_clock;
  constexpr double kMostSeconds = 600;
  constexpr int kTapAgainAfter = 2 * kFramesPerSecond;  // as a child would, if nothing happens
  const Vec2 card = play::Child::PixelOf(room);
  Input& input = Service<Input>();
  auto start = Clock::now();
  const auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  bool began = false;
  int steps = 0;
  for (int sinceTap = 0;; ++steps, ++sinceTap) {
    if (!began && sinceTap == kTapAgainAfter) {
      fmt::print(stderr, "{}: tapped its card again\n", room);
      std::tie(start, steps, sinceTap) = std::tuple(Clock::now(), 0, 0);
    }
    std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000LL * steps / kFramesPerSecond));
    if (sinceTap == 0) input.Press(0, card);
    if (sinceTap == 2) input.Lift(0, card);
    const int due = static_cast<int>(seconds() * kFramesPerSecond);
    for (; steps < due && sinceTap > 2; ++steps, ++sinceTap) game.Step();  // late: undrawn, as the program does
    game.draw = [] { Service<Graphics>().DrawUnseen(); };
    game.Step();
    game.draw = nullptr;
    began |= shell::SceneBuilder::IsSceneLoading();
    const bool isOpen = began && shell::SceneBuilder::Instance()->IsAtRest() && play::Room::Name() == room;
    if (isOpen) return seconds();
    if (seconds() > kMostSeconds) throw std::runtime_error(room + " never opened");
  }
}

/// Every room that has a card, opened as a child opens it; the slowest counts.
void MeasureRoomOpening() {
  const TemporaryDir dataDir;
  play::Game game = MakeGame(dataDir.Path());
  game.Open("HomeScreen");
  std::string slowest;
  double most = 0;
  for (const std::string& room : play::AllRooms()) {
    if (!IsListed(room)) continue;
    GoToTheCardOf(game, room);
    const double seconds = SecondsToOpen(game, room);
    fmt::print(stderr, "{}: {:.2f} s\n", room, seconds);
    if (seconds > most) slowest = room;
    most = std::max(most, seconds);
  }
  fmt::print(stderr, "the slowest to open: {}\n", slowest);
  dev::PrintFigure("room_open_s", most, "s");
  if (!game.TakeErrors().empty()) throw std::runtime_error("the engine reported errors");
}

const dev::Measurement kRoomOpening("room_open_s", MeasureRoomOpening);

/// The kitchen, left with a thousand apples in it, and opened again.
void MeasureRestore() {
  constexpr int kApples = 1000;
  const std::string room = "Apartment_Kitchen";
  const TemporaryDir dataDir;
  play::Game game = MakeGame(dataDir.Path());
  GoToTheCardOf(game, room);
  fmt::print(stderr, "without apples: {:.2f} s\n", SecondsToOpen(game, room));
  Scatter(game, "common/Apple", kApples);
  GoToTheCardOf(game, room);  // which saves the room
  const double seconds = SecondsToOpen(game, room);
  fmt::print(stderr, "{} apples in the {}\n", play::Room::Count("Apple"), room);
  dev::PrintFigure("restore_1000_s", seconds, "s");
  if (!game.TakeErrors().empty()) throw std::runtime_error("the engine reported errors");
}

const dev::Measurement kRestore("restore_1000_s", MeasureRestore);

}  // namespace
}  // namespace lumo::bench
