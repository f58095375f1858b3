#pragma once

#include <memory>
#include <utility>

namespace lumo {

/// A large read-only field that all copies of an object share. It holds no Ref, since none would be remapped.
template <class T>
class Shared {
 public:
  Shared() = default;
  explicit Shared(T made) : value(std::make_shared<const T>(std::move(made))) {}

  const T& operator*() const {
    static const T kEmpty{};
    return value ? *value : kEmpty;
  }
  const T* operator->() const { return &**this; }

 private:
  std::shared_ptr<const T> value;
};

}  // namespace lumo
