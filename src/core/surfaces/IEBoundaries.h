#pragma once

#include "core/entities/IEntity.h"

namespace lumo::core {

/// A barrier that pushes what is dropped on it out to the nearer side.
class IEBoundaries : public IEntity {
  LUMO_COMPONENT(IEBoundaries, IEntity, direction)

 public:
  enum class Direction { HORIZONTAL, VERTICAL };
  friend LUMO_ENUM(Direction, HORIZONTAL, VERTICAL);

  void Init() override { id = ID::BOUNDARIES; }
  bool OnHandleInteractee(IObject& interactee) override;

 private:
  Direction direction = Direction::HORIZONTAL;
};

}  // namespace lumo::core
