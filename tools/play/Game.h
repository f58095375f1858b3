#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace lumo::core {
class InteractiveSystem;
}

namespace lumo::play {

/// A step of a script or test could not be played, such as a tap on something that is not there.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The game without a window, stepped as fast as it goes.
class Game {
 public:
  class Observer {
   public:
    virtual ~Observer() = default;

    /// The frame is complete, but what it destroys is still there.
    virtual void OnFrame() = 0;

    /// The game has saved itself and is about to go.
    virtual void AfterClose() = 0;
  };

  /// No scene is loaded until Launch or Open.
  explicit Game(Environment environment);

  /// Starts from the first scene, as the real program does.
  void Launch();

  /// Has the game manager go straight to a room or menu, and waits until it can be played. Back leads to its island.
  void Open(const std::string& sceneId);

  /// Closes the game in good order and starts it again, in the scene that was last opened.
  void Relaunch();

  /// Ends the run, in good order or as a power cut would, and begins a new one without a scene. Where the clock is the
  /// environment's, the new run starts a little after the old one ended, as a device's would, unless the environment
  /// has been given another launch time meanwhile.
  void Restart(bool orderly = true);

  void Step(int frames = 1);
  void Wait(float seconds);

  /// In all runs.
  int StepsTaken() const { return stepsTaken; }

  /// Steps until the condition holds. Throws PlayError, naming `what`, when it never does.
  void WaitUntil(const std::function<bool()>& condition, const std::string& what, float maxSeconds = 60);

  /// Steps until the intro is over and no scene is being loaded: the transition has gone, and any advertisement too.
  /// Throws PlayError when that takes longer than LoadAllowance.
  void WaitForScene();

  /// The seconds of game time that the load under way may take: a minute, and more for each saved thing that its room
  /// brings back.
  float LoadAllowance();

  /// What the engine has reported, in all runs, since the last call.
  std::vector<std::string> TakeErrors();

  Engine& GetEngine() { return *engine; }

  /// For the next run.
  Environment environment;

  /// Called in each step where a window would draw.
  std::function<void()> draw;

  Observer* observer = nullptr;

 private:
  /// As a child whose parents have given their consent, and without the film.
  void SkipToHome();
  void CollectErrors();

  std::optional<Engine> engine;
  std::optional<DateTime> launchedAt;  // as the environment gave it to this run
  std::string openedScene;
  Ref<core::InteractiveSystem> countedRoom;  // the last whose saved things were counted, with how long they may take
  float countedAllowance = 0;
  int stepsTaken = 0;
  std::vector<std::string> errors;
};

}  // namespace lumo::play
