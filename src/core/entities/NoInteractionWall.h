#pragma once

#include "core/entities/IObject.h"

namespace lumo::core {

/// Keeps fingers and taps from whatever lies behind it.
class NoInteractionWall : public IObject {
  LUMO_COMPONENT(NoInteractionWall, IObject)

 public:
  void Init() override { id = ID::SIMPLE; }
  bool OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) override { return true; }
  bool OnHover(IEntity& /*interactor*/) override { return false; }
};

}  // namespace lumo::core
