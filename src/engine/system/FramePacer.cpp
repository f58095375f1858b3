#include "engine/system/FramePacer.h"

#include "engine/system/Clock.h"

namespace lumo {
namespace {

constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;

}  // namespace

int FramePacer::TakeSteps(Time now) {
  if (now < due) return 0;
  // Catching up only when half a step further behind keeps a display's jitter from doubling steps now and then.
  const auto steps = 1 + (now - due - kStep / 2) / kStep;
  if (steps > kMaxStepsPerPicture) {
    due = now + kStep;
    return kMaxStepsPerPicture;
  }
  due += steps * kStep;
  return static_cast<int>(steps);
}

}  // namespace lumo
