#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/system/Files.h"
#include "engine/system/Math.h"
#include "play/Game.h"

namespace lumo::bench {

/// What the shipped rooms hold once loaded, found by opening each.
struct Survey {
  std::string busiest;  // the most things that answer a touch
  std::string quietest;
  std::vector<std::string> rooms;
};
Survey SurveyRooms(play::Game& game);

/// Brings characters from the cast into view until the room has that many, and lets them land.
void FillWithCharacters(play::Game& game, int characters);

/// Spreads copies of a template over the whole room, and lets them land.
void Scatter(play::Game& game, const std::string& guid, int copies);

/// Fingers that each hold a thing in view and draw small circles with it, all moving in every frame.
class Fingers {
 public:
  /// Picks up the things nearest the middle of the view.
  Fingers(play::Game& game, int count);

  /// Moves every finger a little, and takes one step.
  void Step();

  int Count() const { return static_cast<int>(starts.size()); }

 private:
  play::Game& game;
  std::vector<Vec2> starts;  // pixels
  int frame = 0;
};

/// Milliseconds of wall time.
template <class Work>
double TimeOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The game's own device: see ScriptedEnvironment.
play::Game MakeGame(const std::string& dataDir);

}  // namespace lumo::bench
