#pragma once

#include <map>

#include "core/entities/IEntity.h"

namespace lumo::library {

/// The objects that a belt or a path is moving, each with the routine that moves it.
class Riders {
 public:
  void Add(const core::IEntity& rider, RoutineHandle travel) { travels[rider.GetInstanceID()] = std::move(travel); }

  /// Stops its travel, if it has one.
  void Remove(const core::IEntity& rider) {
    if (auto entry = travels.extract(rider.GetInstanceID())) entry.mapped().Stop();
  }

  bool AnyTravels() const {
    return std::ranges::any_of(travels, [](const auto& entry) { return static_cast<bool>(entry.second); });
  }

 private:
  std::map<int, RoutineHandle> travels;
};

}  // namespace lumo::library
