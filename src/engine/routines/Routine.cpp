/*
 * Turns seconds into whole frames and builds the routines that poll once a frame. A handle is
 * awaited through a WaitWhile routine, so it stacks on the waiting routine like any other.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/Scheduler.h"
#include "engine/system/Clock.h"

namespace lumo {

Wait Seconds(float seconds) {
  constexpr float kRoundingSlack = 0.001F;  // frames; 0.05 s is three frames, not four
  constexpr float kLongestWait = 1e9F;      // frames
  const float frames = std::ceil(seconds * kFramesPerSecond - kRoundingSlack);
  // Zero, negative and NaN lengths all give one frame; the cap comes before the cast, which is
  // undefined beyond the range of int.
  return {Wait::Kind::Time, frames > 1 ? static_cast<int>(std::min(frames, kLongestWait)) : 1};
}

RoutineHandle::operator bool() const { return task && !task->IsStopped(); }

void RoutineHandle::Stop() {
  if (const Ref<Task> stopped = std::exchange(task, nullptr)) stopped->Stop();
}

Routine WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

Routine WaitWhile(std::function<bool()> condition) {
  while (condition()) co_await NextFrame();
}

Routine Over(float seconds, std::function<void(float)> step) {
  const int frames = Seconds(seconds).frames;
  for (int frame = 1; frame <= frames; ++frame) {
    // Three frames give 1/3 at once, then 2/3 and 1 after two waits.
    if (frame > 1) co_await NextFrame();
    step(static_cast<float>(frame) / static_cast<float>(frames));
  }
}

std::suspend_always Routine::Promise::await_transform(const RoutineHandle& other) {
  // The lambda copies the handle, since it outlives this call.
  return await_transform(WaitWhile([other] { return static_cast<bool>(other); }));
}

}  // namespace lumo
