#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"

namespace lumo::core {

/// Tells its listeners that something happened. A listener is dropped with its owner, so it may capture that `this`.
template <class... Args>
class Event {
 public:
  void Add(const Ref<Object>& owner, std::function<void(Args...)> action) {
    Remove(nullptr);
    listeners.push_back({owner, std::move(action)});
  }

  void Remove(const Ref<Object>& owner) {
    std::erase_if(listeners, [&](const Listener& listener) { return listener.owner == owner; });
  }

  void operator()(Args... args) const {
    for (const Listener& listener : std::vector(listeners)) {
      if (listener.owner) listener.action(args...);
    }
  }

 private:
  struct Listener {
    Ref<Object> owner;
    std::function<void(Args...)> action;
  };

  std::vector<Listener> listeners;
};

}  // namespace lumo::core
