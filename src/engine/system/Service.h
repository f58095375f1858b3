#pragma once

#include <array>
#include <cstddef>

namespace lumo {
namespace detail {

inline constexpr std::size_t kMaxServices = 256;
extern std::array<void*, kMaxServices> services;

std::size_t NextServiceSlot();
void AdoptService(std::size_t slot, void* service, void (*destroy)(void*));

/// Destroys the services, the youngest first.
void DestroyServices();

}  // namespace detail

/// The one T of this run of the game, made at first use and destroyed with the Engine. Whatever would be a static
/// variable is a service, so that a relaunch in the same process starts clean. For the game thread only.
template <class T>
T& Service() {
  static const std::size_t slot = detail::NextServiceSlot();
  if (!detail::services[slot]) {
    detail::AdoptService(slot, new T(), [](void* service) { delete static_cast<T*>(service); });
  }
  return *static_cast<T*>(detail::services[slot]);
}

}  // namespace lumo
