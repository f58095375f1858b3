#pragma once

namespace lumo::core {

/// Marks a wrapped entity that still takes things while the room is being decorated.
class WorksInCreateMode {
 public:
  virtual ~WorksInCreateMode() = default;
};

}  // namespace lumo::core
