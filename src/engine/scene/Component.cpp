/*
 * Brings a component's hooks in line with its node's activity, and runs its routines and delayed
 * calls through the Scheduler. The Sync steps compare the flags with the present state, so
 * repeating one is harmless. Each started task comes back through Adopt into `tasks`, where it can
 * be found and stopped; its `delayedCall` is unset for a routine, empty for an unnamed call, else
 * the method's name.
 */
#include "engine/scene/Component.h"

#include "engine/animation/Animator.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace lumo {
namespace {

Routine Delay(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void ReportCaught(const Component& component, std::string_view during, const std::exception& error) {
  ReportError("{} ({}), in {}: {}", component.GetNode().Path(), component.Type().name, during, error.what());
}

const TypeInfo& Component::StaticType() {
  static const TypeInfo type{.name = "Component"};
  return type;
}

Animator& Component::GetAnimator() const { return *node->GetInChildren<Animator>(Search::All); }

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) != value) RunActivityHooks({this});
}

void Component::Remove() { Service<World>().RemoveLater(*this); }

// Any hook may activate or deactivate anything, so each step looks at the present state, not at what changed.
void Component::RunActivityHooks(const std::vector<Ref<Component>>& changed) {
  for (const Ref<Component>& component : changed) {
    component->SyncDisabled();
    if (!component->Type().wakesFirst) continue;
    component->SyncCreated();
    component->SyncEnabled();
  }
  // All are created before the rest are enabled, so OnEnable can count on the others' OnCreate
  // having been run, save for those that wake first.
  for (const Ref<Component>& component : changed) component->SyncCreated();
  for (const Ref<Component>& component : changed) component->SyncEnabled();
}

void Component::SyncDisabled() {
  // Depends on the node alone: disabling just the component leaves its routines running.
  if (!node->IsActive()) StopAllRoutines();
  if (!live || IsActiveAndEnabled()) return;
  // Each step sets its flag before the hook, so a hook that leads back here does not run twice.
  live = false;
  Guard(*this, "OnDisable", [this] { OnDisable(); });
}

void Component::SyncCreated() {
  // `enabled` is not asked, so a disabled component on an active object is created too.
  if (created || destroyed || !node->IsActive()) return;
  created = true;
  Guard(*this, "OnCreate", [this] { OnCreate(); });
}

void Component::SyncEnabled() {
  if (live || !created || destroyed || !IsActiveAndEnabled()) return;
  live = true;
  Service<World>().Enlist(*this);
  Guard(*this, "OnEnable", [this] { OnEnable(); });
}

RoutineHandle Component::Start(Routine routine) {
  if (!node->IsActive()) return {};
  return RoutineHandle(Service<Scheduler>().Start(*this, std::move(routine)));
}

void Component::Restart(RoutineHandle& slot, Routine routine) {
  slot.Stop();
  RoutineHandle begun = Start(std::move(routine));
  // Its first step may have put a successor into the slot, which then wins.
  if (slot) {
    // The older routine yields although it was begun first, because the slot was filled from
    // within its first step.
    begun.Stop();
  } else {
    slot = begun;
  }
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
  return Start(Delay(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
  if (!tasks.empty()) StopTasks([](const Task& task) { return !task.delayedCall; });
}

RoutineHandle Component::CallLater(float seconds, std::function<void()> action) {
  // Goes past Start, which refuses inactive objects; the empty name marks it as a delayed call
  // that StopAllRoutines spares.
  return RoutineHandle(Service<Scheduler>().Start(*this, Delay(seconds, std::move(action)), ""));
}

// An interval of 0 means that it fires once.
void Component::CallLater(float seconds, std::string method) { CallRepeatedly(seconds, 0, std::move(method)); }

void Component::CallRepeatedly(float firstSeconds, float everySeconds, std::string method) {
  // Takes its own copy of the name, which the next line moves away.
  Routine calls = CallEvery(firstSeconds, everySeconds, method);
  Service<Scheduler>().Start(*this, std::move(calls), std::move(method));
}

Routine Component::CallEvery(float firstSeconds, float everySeconds, std::string method) {
  const MethodInfo* info = Type().FindMethod(method);
  // Thrown in the first step, so a wrong name shows when the call is set up, not when it is due.
  if (!info) throw std::logic_error("no method " + method);
  co_await Seconds(firstSeconds);
  info->call(*this, {});
  while (everySeconds > 0) {
    co_await Seconds(everySeconds);
    info->call(*this, {});
  }
}

bool Component::IsCallPending(std::string_view method) const {
  // A one-time call still counts as pending while its method runs.
  return std::ranges::any_of(
      tasks, [method](const Ref<Task>& task) { return task && !task->IsStopped() && task->delayedCall == method; });
}

void Component::CancelCalls(std::string_view method) {
  // An empty name matches every delayed call, so unnamed ones cannot be picked out here.
  StopTasks([method](const Task& task) { return task.delayedCall && (method.empty() || task.delayedCall == method); });
}

void Component::Adopt(const Ref<Task>& task) {
  // Sweeping only when the list would grow keeps a start cheap, however many timers run.
  if (tasks.size() == tasks.capacity()) {
    std::erase_if(tasks, [](const Ref<Task>& old) { return !old || old->IsStopped(); });
    // With eight live tasks there is room for sixteen before the next sweep; if the sweep leaves
    // three, the old capacity stays.
    tasks.reserve(2 * tasks.size());
  }
  tasks.push_back(task);
}

void Component::StopTasks(const std::function<bool(const Task&)>& which) {
  // Walks a copy, since stopping a task destroys its routines' locals, which may change the list.
  for (const Ref<Task>& task : std::vector(tasks)) {
    if (task && which(*task)) task->Stop();
  }
}

}  // namespace lumo
