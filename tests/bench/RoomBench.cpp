#include <numeric>

#include "Stage.h"
#include "characters/CharacterBehaviour.h"
#include "dev/Bench.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "play/Room.h"
#include "play/Town.h"
#include "shell/storage/StorageManager.h"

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
  const double few = MillisecondsPerStep(quietest, 100);
  const double many = MillisecondsPerStep(quietest, 1000);
  dev::PrintFigure("step_100_ms", few, "ms");
  dev::PrintFigure("step_1000_ms", many, "ms");
  dev::PrintFigure("step_1000_vs_100", many / few, "ratio");
}

const dev::Measurement kScaling("step_1000_vs_100", MeasureScaling);

/// By what it brings: its scene and its items.
std::size_t SizeOf(const std::string& room) {
  const Assets& assets = Service<Assets>();
  return assets.Read(ScenePath(room)).value_or("").size() +
         assets.Read(shell::StorageManager::ShippedPath(room + ".json")).value_or("").size();
}

/// From the smallest room to the largest, stepped as fast as it goes so that no waits of the game's own count, and then
/// its first picture, which unpacks what is in sight.
void MeasureRoomLoad() {
  const TemporaryDir dataDir;
  play::Game game = MakeGame(dataDir.Path());
  std::vector<std::string> rooms = play::AllRooms();
  if (rooms.empty()) throw std::runtime_error("there are no rooms");
  std::ranges::sort(rooms, {}, SizeOf);
  game.Open(rooms.front());
  game.draw = [] { Service<Graphics>().DrawUnseen(); };
  game.Step();
  game.draw = nullptr;
  fmt::print(stderr, "the largest room: {}\n", rooms.back());

  const int stepsBefore = game.StepsTaken();
  const double steps = TimeOf([&] { game.Open(rooms.back()); });
  const int stepCount = game.StepsTaken() - stepsBefore;
  game.draw = [] { Service<Graphics>().DrawUnseen(); };
  const double picture = TimeOf([&] { game.Step(); });
  dev::PrintFigure("room_load_steps_ms", steps, "ms");
  dev::PrintFigure("room_load_steps", stepCount, "steps");
  dev::PrintFigure("room_first_picture_ms", picture, "ms");
  dev::PrintFigure("room_load_ms", steps + picture, "ms");
  if (!game.TakeErrors().empty()) throw std::runtime_error("the engine reported errors in " + rooms.back());
}

const dev::Measurement kRoomLoad("room_load_ms", MeasureRoomLoad);

}  // namespace
}  // namespace lumo::bench
