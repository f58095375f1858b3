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
    if (dynamic_cast<U*>(Target())) cast.Hold(life);
    return cast;
  }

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
