#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"

namespace lumo {

/// Tells any number of listeners that something happened. A listener goes with the object that it belongs to.
template <class... Args>
class Event {
 public:
  void Add(const Ref<Object>& owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners, [](const auto& each) { return !each.first; });
    listeners.emplace_back(owner, std::move(listener));
  }

  /// Removes all the listeners of this owner.
  void Remove(const Ref<Object>& owner) {
    std::erase_if(listeners, [&](const auto& each) { return each.first == owner; });
  }

  /// Calls those that listen now, in order; they may add and remove listeners.
  void Raise(Args... args) const {
    for (const auto& [owner, listener] : std::vector(listeners)) {
      if (owner) listener(args...);
    }
  }

 private:
  std::vector<std::pair<Ref<Object>, std::function<void(Args...)>>> listeners;
};

}  // namespace lumo
