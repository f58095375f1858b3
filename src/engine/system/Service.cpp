/*
 * Keeps one pointer per service type and destroys in reverse order of adoption. Slots outlast
 * DestroyServices, so a later use makes a new object in the same slot.
 */
#include "engine/system/Service.h"

#include <stdexcept>
#include <vector>

namespace lumo::detail {
namespace {

struct Adopted {
  std::size_t slot;
  void (*destroy)(void*);
};

std::vector<Adopted> adopted;

}  // namespace

std::array<void*, kMaxServices> services{};

std::size_t NextServiceSlot() {
  static std::size_t next = 0;
  if (next == kMaxServices) throw std::length_error("too many kinds of service");
  return next++;
}

void AdoptService(std::size_t slot, void* service, void (*destroy)(void*)) {
  services[slot] = service;
  adopted.push_back({slot, destroy});
}

void DestroyServices() {
  while (!adopted.empty()) {
    // Copied and popped first, because a destructor may itself adopt a service, which this loop
    // then destroys too.
    const Adopted youngest = adopted.back();
    adopted.pop_back();
    youngest.destroy(services[youngest.slot]);
    services[youngest.slot] = nullptr;
  }
}

}  // namespace lumo::detail
