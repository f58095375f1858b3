#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"

namespace lumo {

class Component;

/// One started routine, with the routines it is waiting for stacked on top.
class Task final : public Object {
 public:
  Task(Component& owner, Routine routine, std::uint64_t startOrder);
  ~Task() override;

  bool IsStopped() const { return stopped; }
  void Stop();

  /// Runs up to the next wait, which it answers; none when the routine has ended.
  std::optional<Wait> Resume();

  const std::uint64_t startOrder;

  /// Set for a delayed call, which goes on while its owner is inactive. Empty if the call has no name.
  std::optional<std::string> delayedCall;

 private:
  std::optional<Wait> Run();
  void DropOrphans();
  void Unwind(std::size_t depth);

  Ref<Component> owner;
  std::vector<Routine> stack;
  bool running = false;
  bool stopped = false;
};

/// Keeps the waiting routines and resumes each when it is due.
class Scheduler {
 public:
  /// Runs the routine up to its first wait. Answers none if it ended before that.
  Ref<Task> Start(Component& owner, Routine routine, std::optional<std::string> delayedCall = std::nullopt);

  /// Resumes those that wait for a frame, then those whose time is up, each group in start order.
  void ResumeDue();
  void ResumeAfterFixedStep() { ResumeAll(afterFixedStep); }
  void ResumeAtEndOfFrame() { ResumeAll(atEndOfFrame); }

 private:
  struct Sleeper {
    std::int64_t dueFrame;
    Wait::Kind kind;
    std::unique_ptr<Task> task;
  };

  static bool WakesLater(const Sleeper& a, const Sleeper& b);
  void Resume(std::unique_ptr<Task> task);
  void ResumeAll(std::vector<std::unique_ptr<Task>>& waiting);

  std::uint64_t started = 0;
  std::vector<Sleeper> sleepers;  // a heap
  std::vector<std::unique_ptr<Task>> afterFixedStep;
  std::vector<std::unique_ptr<Task>> atEndOfFrame;
};

}  // namespace lumo
