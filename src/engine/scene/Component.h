#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "engine/system/Service.h"

namespace lumo {

class Animator;
class Collider;

/// Behaviour or data on a scene object. A subclass opens with LUMO_COMPONENT and overrides the hooks it needs.
class Component : public Object {
 public:
  /// A subclass hides this with true to have the baker fit a box to it when the data gives no collider.
  static constexpr bool kNeedsCollider = false;

  /// Engine components hide this with true, so that they work by the time the game's components are created.
  static constexpr bool kWakesFirst = false;

  static const TypeInfo& StaticType();
  virtual const TypeInfo& Type() const { return StaticType(); }

  Node& GetNode() const { return *node; }
  const std::string& Name() const { return node->Name(); }

  /// Another component of this object, or none.
  template <class T>
  Ref<T> Get() const {
    return node->Get<T>();
  }

  /// This component if it is a T, else none.
  template <class T>
  Ref<T> As() const {
    return Ref<Component>(const_cast<Component*>(this)).As<T>();
  }

  /// This object's animator, else the first below it. Throws if there is none.
  Animator& GetAnimator() const;

  /// A disabled component gets no hooks, but its routines go on.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const { return enabled && node->IsActive(); }

  /// Takes this component off its object at the end of the frame.
  void Remove();

  /// Runs the routine at once up to its first wait. It ends when this object is deactivated or destroyed, and does not
  /// start on an inactive object.
  RoutineHandle Start(Routine routine);

  /// Stops what runs in the slot, then starts the routine in it.
  void Restart(RoutineHandle& slot, Routine routine);

  /// Starts a routine that waits and then acts.
  RoutineHandle After(float seconds, std::function<void()> action);

  void StopAllRoutines();

  // Delayed calls are not routines: they also fire while the object is inactive.

  RoutineHandle CallLater(float seconds, std::function<void()> action);
  void CallLater(float seconds, std::string method);
  void CallRepeatedly(float firstSeconds, float everySeconds, std::string method);
  bool IsCallPending(std::string_view method) const;

  /// Cancels the delayed calls of one method, or all.
  void CancelCalls(std::string_view method = {});

  // Hooks. The engine catches and reports whatever they throw.

  /// Once, when the object is first active: inside instantiation, with all authored fields set.
  virtual void OnCreate() {}
  virtual void OnEnable() {}

  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}

  /// After the routines; for animators.
  virtual void OnAnimate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}

  /// Only if it was created. Not called when the game quits.
  virtual void OnDestroy() {}

  /// The window lost (true) or regained (false) the child's attention.
  virtual void OnPause(bool /*paused*/) {}

  /// The game is about to quit: the last chance to save. See also FinishBeforeQuit.
  virtual void OnQuit() {}

  /// A collider of this object began to touch another; one of the two has `reportsContacts`.
  virtual void OnContact(Collider& /*other*/) {}

  /// The world pose changed, for the first time since it was last read. Must not change the tree.
  virtual void OnPoseChanged() {}

 private:
  friend class Node;
  friend class Scheduler;
  friend class TreeBuilder;
  friend class World;

  /// Runs the creation, enable and disable hooks that are due on these components.
  static void RunActivityHooks(const std::vector<Ref<Component>>& changed);
  void SyncDisabled();
  void SyncCreated();
  void SyncEnabled();
  void Adopt(const Ref<Task>& task);
  void StopTasks(const std::function<bool(const Task&)>& which);
  Routine CallEvery(float firstSeconds, float everySeconds, std::string method);

  Node* node = nullptr;  // owns this
  std::vector<Ref<Task>> tasks;
  bool enabled = true;
  bool created = false;
  bool live = false;  // between OnEnable and OnDisable
  bool started = false;
  bool destroyed = false;
  bool listed[kPhaseCount] = {};
};

/// The one live T of the run, in place of a static `Instance` field. A manager claims it in OnCreate.
template <class T>
Ref<T>& InstanceOf() {
  return Service<Ref<T>>();
}

}  // namespace lumo
