/*
 * Drives started routines from wait to wait. The scheduler owns every waiting task in one of three
 * lists, takes it out to resume it, and files it again by the kind of its next wait. A task runs
 * the top of its stack, pushes what that awaits and pops what ends; one that answers no wait is
 * destroyed on return.
 */
#include "engine/routines/Scheduler.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"

namespace lumo {

Task::Task(Component& owner, Routine routine, std::uint64_t startOrder) : startOrder(startOrder), owner(owner) {
  stack.push_back(std::move(routine));
}

Task::~Task() {
  stopped = true;
  Unwind(0);
}

void Task::Stop() {
  if (std::exchange(stopped, true)) return;
  // A running coroutine must not be destroyed from within, so Resume unwinds it once it suspends.
  if (!running) Unwind(0);
}

std::optional<Wait> Task::Resume() {
  std::optional<Wait> wait;
  if (!stopped && owner) {
    running = true;
    // If Run throws, `wait` stays empty and the whole task ends below; awaiting routines don't get
    // to catch the error.
    Guard(*owner, "a routine", [&] { wait = Run(); });
    running = false;
  }
  if (wait && !stopped) return wait;
  stopped = true;
  Unwind(0);
  return std::nullopt;
}

std::optional<Wait> Task::Run() {
  while (true) {
    DropOrphans();
    if (stack.empty()) return std::nullopt;
    const Routine::Frame frame = stack.back().frame;
    Routine::Promise& promise = frame.promise();
    frame.resume();
    if (promise.error) std::rethrow_exception(promise.error);
    if (frame.done()) {
      // The loop then resumes the awaiting routine in the same frame.
      stack.pop_back();
    } else if (std::exchange(promise.awaitsInner, false)) {
      stack.push_back(std::move(promise.inner));
    } else {
      return promise.wait;
    }
  }
}

// A routine whose `this` is gone goes, and with it those it waits for: they may use its locals.
void Task::DropOrphans() {
  const auto orphan = std::ranges::find_if(
      stack, [](const Routine& routine) { return !routine.frame || routine.frame.promise().self.IsExpired(); });
  // With the second of three orphaned, the depth is 1 and only the outermost goes on. With no
  // orphan it equals the size, and nothing goes.
  Unwind(orphan - stack.begin());
}

void Task::Unwind(std::size_t depth) {
  while (stack.size() > depth) {
    const Routine innermost = std::move(stack.back());
    stack.pop_back();
  }
}

Ref<Task> Scheduler::Start(Component& owner, Routine routine, std::optional<std::string> delayedCall) {
  auto task = std::make_unique<Task>(owner, std::move(routine), started++);
  task->delayedCall = std::move(delayedCall);
  Ref<Task> handle = *task;
  // The owner must know the task before it runs, since its first step may hide the owner.
  owner.Adopt(handle);
  Resume(std::move(task));
  return handle;
}

bool Scheduler::WakesLater(const Sleeper& a, const Sleeper& b) {
  // Reversed, because a standard heap keeps its greatest element in front: the earliest frame
  // comes first, then Frames before Time, then start order.
  return std::tie(a.dueFrame, a.kind, a.task->startOrder) > std::tie(b.dueFrame, b.kind, b.task->startOrder);
}

void Scheduler::Resume(std::unique_ptr<Task> task) {
  const std::optional<Wait> wait = task->Resume();
  if (!wait) return;
  if (wait->kind == Wait::Kind::FixedStep) {
    afterFixedStep.push_back(std::move(task));
  } else if (wait->kind == Wait::Kind::EndOfFrame) {
    atEndOfFrame.push_back(std::move(task));
  } else {
    // At least one frame ahead, so that ResumeDue cannot meet the same task twice in one pass.
    sleepers.push_back({std::int64_t{FrameCount()} + std::max(wait->frames, 1), wait->kind, std::move(task)});
    std::push_heap(sleepers.begin(), sleepers.end(), WakesLater);
  }
}

void Scheduler::ResumeDue() {
  const int frame = FrameCount();
  while (!sleepers.empty() && sleepers.front().dueFrame <= frame) {
    std::pop_heap(sleepers.begin(), sleepers.end(), WakesLater);
    std::unique_ptr<Task> task = std::move(sleepers.back().task);
    // Off the heap before it runs, since its step may start routines that push here.
    sleepers.pop_back();
    Resume(std::move(task));
  }
}

void Scheduler::ResumeAll(std::vector<std::unique_ptr<Task>>& waiting) {
  // Tasks that ask for the same wait again land in the emptied list, for the next round.
  std::vector<std::unique_ptr<Task>> due = std::exchange(waiting, {});
  std::ranges::sort(due, {}, [](const std::unique_ptr<Task>& task) { return task->startOrder; });
  for (std::unique_ptr<Task>& task : due) Resume(std::move(task));
}

}  // namespace lumo
