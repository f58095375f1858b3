#pragma once

#include "core/entities/IEntity.h"

namespace lumo::core {

/// A group whose objects are saved as if they lay directly in the room.
class ChildrenSerializer : public IEntity {
  LUMO_COMPONENT(ChildrenSerializer, IEntity)

 public:
  void Init() override { id = ID::CHILDREN_SERIALIZER; }
};

}  // namespace lumo::core
