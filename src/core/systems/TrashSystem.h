#pragma once

#include "core/entities/IEntity.h"

namespace lumo::core {

/// Where things go that are thrown away or used up.
class TrashSystem : public IEntity {
  LUMO_COMPONENT(TrashSystem, IEntity)

 public:
  void Init() override;

  /// Hides the object for the rest of the visit, unless its OnDump sees to it.
  void Dump(IObject& object);

  std::vector<Ref<IObject>> list;  // what it has hidden, in the order it came
};

}  // namespace lumo::core
