#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"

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

  /// Ends the run, in good order or as a power cut would, and begins a new one without a scene.
  void Restart(bool orderly = true);

  void Step(int frames = 1);
  void Wait(float seconds);

  /// In all runs.
  int StepsTaken() const { return stepsTaken; }

  /// Steps until the condition holds. Throws PlayError, naming `what`, when it never does.
  void WaitUntil(const std::function<bool()>& condition, const std::string& what, float maxSeconds = 60);

  /// Steps until the intro is over and no scene is being loaded: the transition has gone, and any advertisement too.
  void WaitForScene();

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
  std::string openedScene;
  int stepsTaken = 0;
  std::vector<std::string> errors;
};

}  // namespace lumo::play
