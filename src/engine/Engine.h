#pragma once

#include <functional>

#include "engine/routines/Routine.h"
#include "engine/system/Environment.h"

namespace lumo {

/// One run of the game, from launch to quit. There is one at a time; all services and objects go with it.
class Engine {
 public:
  /// Mounts the asset packages. Throws PackageError.
  explicit Engine(Environment environment);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Ends the run as a power cut would. Call Close first for an orderly end.
  ~Engine();

  /// Loads the game's first scene. Throws PackageError when that or any package is missing.
  void Launch();

  /// One frame of a sixtieth of a second. `draw` is called when the frame is ready to be shown.
  void Step(const std::function<void()>& draw = {});

  void SetPaused(bool paused);

  /// Whether the game called Quit.
  bool WantsToQuit() const;

  /// Runs the components' OnQuit hooks and steps until what they started has finished.
  void Close();

 private:
  void RunFixedSteps();

  int fixedStepsDone = 0;
};

/// Asks the program to close.
void Quit();

/// From OnQuit: keeps the game stepping until the routine has ended, for a bounded time.
void FinishBeforeQuit(RoutineHandle routine);

/// Has every frame of this run call `action`, after the late updates. For services.
void EveryFrame(std::function<void()> action);

}  // namespace lumo
