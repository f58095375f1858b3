#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace lumo {

class Object;

namespace detail {

/// Outlives its object for as long as anything refers to it.
struct Life {
  Object* object;
  int holders;
};

[[noreturn]] void ThrowNone(const std::type_info& pointerType);

/// A class that opens with LUMO_COMPONENT itself, and so has a table of its own that names its base.
template <class T>
concept OwnComponentType = requires {
  typename T::Self;
  T::StaticType();
} && std::is_same_v<typename T::Self, T>;

/// A component, which knows its class's table.
template <class T>
concept KnowsItsType = requires(const T& object) { object.Type(); };

inline void Release(Life* life) {
  if (life && --life->holders == 0) delete life;
}

}  // namespace detail

/// Anything that a Ref can refer to. A plain class derives from it to have routines as members.
class Object {
 public:
  Object() : life(new detail::Life{this, 1}) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

 protected:
  /// Makes every Ref to this read as none, ahead of the destructor.
  void Expire() { life->object = nullptr; }

 private:
  template <class>
  friend class Ref;

  detail::Life* life;
};

/// Thrown by dereferencing a Ref that is none.
class NoneError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// A weak reference: it reads as none once its target is destroyed. T may be incomplete where the Ref is only declared
/// or copied, and may be an interface that an Object implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) {
    const Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, U>) {
      object = target;
    } else {
      object = dynamic_cast<const Object*>(target);
    }
    if (object) Hold(object->life);
  }

  template <class U>
    requires(std::is_polymorphic_v<U> && std::convertible_to<U*, T*>)
  Ref(U& target) : Ref(&target) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) {
    Hold(other.life);
  }

  Ref(const Ref& other) { Hold(other.life); }
  Ref(Ref&& other) noexcept : life(std::exchange(other.life, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(life, other.life);
    return *this;
  }
  ~Ref() { detail::Release(life); }

  /// The target or null. Use it at once; never store it or keep it across a wait.
  T* Get() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(Target());
    } else {
      return dynamic_cast<T*>(Target());
    }
  }

  T& operator*() const {
    if (!Target()) detail::ThrowNone(typeid(T*));
    return *Get();
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Target() != nullptr; }

  /// The target if it is a U, else none.
  template <class U>
  Ref<U> As() const {
    Ref<U> cast;
    if constexpr (detail::KnowsItsType<T> && detail::OwnComponentType<U>) {
      // The tables of the classes answer with a few comparisons, where the language's cast compares their names.
      if (const T* target = Get(); target && target->Type().IsA(U::StaticType())) cast.Hold(life);
    } else if (dynamic_cast<U*>(Target())) {
      cast.Hold(life);
    }
    return cast;
  }

  /// The target as a U, which the caller has made sure that it is.
  template <class U>
  Ref<U> Unchecked() const {
    Ref<U> cast;
    cast.Hold(life);
    return cast;
  }

  /// Asks for the memory that Get reads, for a loop that will come to it.
  void Prefetch() const { __builtin_prefetch(life); }

  /// Whether this was given a target that has since been destroyed.
  bool IsExpired() const { return life && !life->object; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Target() == other.Target();
  }
  bool operator==(const Object* other) const { return Target() == other; }

 private:
  template <class>
  friend class Ref;

  Object* Target() const { return life ? life->object : nullptr; }
  void Hold(detail::Life* held) {
    life = held;
    if (life) ++life->holders;
  }

  detail::Life* life = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace lumo
