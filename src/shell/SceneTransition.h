#pragma once

#include "engine/scene/Component.h"

namespace lumo::shell {

/// The loading screen. Its animations "EnterLoop" and "ExitLoop" end by calling OnEnterFinish and OnExitFinish.
class SceneTransition : public Component {
  LUMO_COMPONENT(SceneTransition, Component, OnEnterFinish, OnExitFinish)

 public:
  /// Ends when the screen is covered.
  Routine OnEnter();

  /// Ends when the screen is clear again.
  Routine OnExit();

  void OnEnterFinish() { enterFinished = true; }
  void OnExitFinish() { exitFinished = true; }

  void OnCreate() override;

 private:
  bool enterFinished = false;
  bool exitFinished = false;
};

}  // namespace lumo::shell
