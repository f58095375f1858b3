#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/scene/Ref.h"

namespace lumo {

class Task;

/// Something for a routine to `co_await`; made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { Frames, Time, FixedStep, EndOfFrame };

  Kind kind = Kind::Frames;
  int frames = 1;
};

inline Wait NextFrame() { return {}; }
inline Wait Frames(int count) { return {Wait::Kind::Frames, count}; }
inline Wait FixedStep() { return {Wait::Kind::FixedStep}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Lasts at least one frame.
Wait Seconds(float seconds);

/// A started routine. It reads as empty once the routine has ended or was stopped. Awaiting it waits for that.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<Task> started) : task(std::move(started)) {}

  explicit operator bool() const;

  /// Does nothing when the handle is empty. A routine that stops itself still runs to its next wait.
  void Stop();

 private:
  Ref<Task> task;
};

/// Behaviour spread over frames: a coroutine that does nothing until a component starts it or a routine awaits it.
///
/// It never resumes once its `this` is destroyed; a routine that awaited it then simply goes on. The compiler sees to
/// the rest: `this` must be an Object, and parameters must be values or Refs.
class [[nodiscard]] Routine {
 public:
  class Promise;
  using Frame = std::coroutine_handle<Promise>;

  /// A routine that ends at once.
  Routine() = default;
  explicit Routine(Frame made) : frame(made) {}
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend class Task;

  Frame frame;
};

/// Goes on at once if the condition holds, else checks it every frame.
Routine WaitUntil(std::function<bool()> condition);
Routine WaitWhile(std::function<bool()> condition);

/// Calls `step` every frame with a progress that rises to exactly 1 over the given time.
Routine Over(float seconds, std::function<void(float progress)> step);

/// The coroutine machinery: each `co_await` leaves a request here for the Task that drives the routine.
class Routine::Promise {
 public:
  Promise() = default;
  template <class Self, class... Args>
    requires std::is_base_of_v<Object, std::remove_cvref_t<Self>>
  explicit Promise(Self& object, Args&...) : self(const_cast<std::remove_cvref_t<Self>*>(&object)) {}

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  static std::suspend_always initial_suspend() { return {}; }
  static std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  std::suspend_always await_transform(Wait requested) {
    wait = requested;
    return {};
  }
  std::suspend_always await_transform(Routine requested) {
    inner = std::move(requested);
    awaitsInner = true;
    return {};
  }
  std::suspend_always await_transform(const RoutineHandle& other);

 private:
  friend class Task;

  Ref<Object> self;
  Wait wait;
  Routine inner;
  bool awaitsInner = false;
  std::exception_ptr error;
};

namespace detail {

template <class T>
inline constexpr bool kOutlivesCall =
    !std::is_reference_v<T> && !std::is_pointer_v<T> && !std::is_same_v<T, std::string_view>;

template <class T>
inline constexpr bool kIsWatched = false;
template <class T>
inline constexpr bool kIsWatched<T&> = std::is_base_of_v<Object, T>;

}  // namespace detail
}  // namespace lumo

template <>
struct std::coroutine_traits<lumo::Routine> {
  using promise_type = lumo::Routine::Promise;
};

template <class First, class... Rest>
struct std::coroutine_traits<lumo::Routine, First, Rest...> {
  static_assert(lumo::detail::kOutlivesCall<First> || lumo::detail::kIsWatched<First>,
                "A routine is a member of an Object or a free function, never a lambda, and takes values or Refs.");
  static_assert((lumo::detail::kOutlivesCall<Rest> && ...), "A routine takes values or Refs, not references or views.");
  using promise_type = lumo::Routine::Promise;
};
