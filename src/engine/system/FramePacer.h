#pragma once

#include <chrono>

namespace lumo {

/// Keeps the game at sixty steps a second, however often the display shows a picture.
class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  /// After a longer stall the rest of the lost time is given up, so that the game never races.
  static constexpr int kMaxStepsPerPicture = 5;

  explicit FramePacer(Time start) : due(start) {}

  /// When the next step is due.
  Time Due() const { return due; }

  /// The number of steps to take before the next picture.
  int TakeSteps(Time now);

 private:
  Time due;
};

}  // namespace lumo
