/*
 * Sets up the services of a run, drives them frame by frame and takes them down again. A frame
 * delivers input first, then runs fixed steps, updates, due routines and late updates, draws, and
 * only then destroys what is doomed. Quit merely sets a flag for WantsToQuit to report; Close
 * makes the orderly end by stepping on.
 */
#include "engine/Engine.h"

#include <deque>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/World.h"

namespace lumo {
namespace {

constexpr int kFixedStepsPerSecond = 50;
constexpr int kMaxFramesToClose = 10 * kFramesPerSecond;

struct Run {
  bool wantsToQuit = false;
  std::vector<RoutineHandle> beforeQuit;
  // A deque, because adding at its end leaves the other elements where they are: an action that
  // adds another is itself still running from here.
  std::deque<std::function<void()>> everyFrame;
};

}  // namespace

Engine::Engine(Environment environment) {
  detail::DestroyServices();
  Env() = std::move(environment);
  Service<Assets>();
  Service<World>();
  Service<Scheduler>();
  Service<Physics>();
}

Engine::~Engine() {
  // The objects go first, while the services that they may call still exist.
  Service<World>().Clear();
  detail::DestroyServices();
}

void Engine::Launch() {
  Service<Assets>().CheckComplete();
  if (!LoadScene(SceneNameAt(0))) throw PackageError("The game's asset packages are missing. Please install it again.");
}

void Engine::Step(const std::function<void()>& draw) {
  World& world = Service<World>();
  Scheduler& scheduler = Service<Scheduler>();
  detail::AdvanceFrame();
  Service<Input>().Dispatch();
  RunFixedSteps();
  world.RunStartHooks();
  world.Run(Phase::Update);
  scheduler.ResumeDue();
  world.Run(Phase::Animate);
  world.Run(Phase::LateUpdate);
  // By index: an action may add another.
  const auto& actions = Service<Run>().everyFrame;
  for (std::size_t i = 0; i < actions.size(); ++i) actions[i]();  // NOLINT(modernize-loop-convert)
  if (draw) draw();
  scheduler.ResumeAtEndOfFrame();
  world.DestroyDoomed();
  Service<Assets>().GiveBackPagesRead();
}

void Engine::RunFixedSteps() {
  // Worked out from the whole frame count, so that no rounding builds up: at 60 frames a second,
  // frame 1 owes 0 steps, frame 2 owes 1 and frame 6 owes 5.
  const std::int64_t due = std::int64_t{FrameCount()} * kFixedStepsPerSecond / kFramesPerSecond;
  for (; fixedStepsDone < due; ++fixedStepsDone) {
    Service<World>().Run(Phase::FixedUpdate);
    Service<Physics>().ReportContacts();
    Service<Scheduler>().ResumeAfterFixedStep();
  }
}

void Engine::SetPaused(bool paused) {
  Service<Audio>().SetPaused(paused);
  Service<World>().Broadcast("OnPause", [paused](Component& component) { component.OnPause(paused); });
}

bool Engine::WantsToQuit() const { return Service<Run>().wantsToQuit; }

void Engine::Close() {
  Service<World>().Broadcast("OnQuit", &Component::OnQuit);
  // Held by reference, so that a routine added during these last frames is waited for too, within
  // the same limit.
  const auto& routines = Service<Run>().beforeQuit;
  const auto isRunning = [](const RoutineHandle& routine) { return static_cast<bool>(routine); };
  for (int frame = 0; frame < kMaxFramesToClose && std::ranges::any_of(routines, isRunning); ++frame) Step();
}

void Quit() { Service<Run>().wantsToQuit = true; }

void FinishBeforeQuit(RoutineHandle routine) { Service<Run>().beforeQuit.push_back(std::move(routine)); }

void EveryFrame(std::function<void()> action) { Service<Run>().everyFrame.push_back(std::move(action)); }

}  // namespace lumo
