#pragma once

#include "engine/scene/Component.h"

namespace lumo::core {
class InteractiveSystem;
}

namespace lumo::platform {

/// Counts the time played in rooms, and after three minutes asks for a rating at a quiet moment.
class LovingTheGame : public Component {
  LUMO_COMPONENT(LovingTheGame, Component)

 public:
  static constexpr const char* RATE_THE_APP = "RATE_THE_APP";

  static bool IsRated();
  static void SetRated(bool rated);

  /// After each load of a room.
  void tryShowDialog();

  /// When any other scene starts loading.
  void StopTimer();

  Ref<core::InteractiveSystem> interactiveSystem;

 private:
  Routine CountDown();
  bool IsQuiet();
  void OnAnswer(bool rated);

  float time = 0;  // seconds
  RoutineHandle tryShowDialogRoutine;
};

}  // namespace lumo::platform
