#pragma once

#include "core/entities/IOSimple.h"

namespace lumo::library {

/// A throwaway thing: wherever it lies, it is gone at the next visit.
class DestroyableObjects : public core::IOSimple {
  LUMO_COMPONENT(DestroyableObjects, IOSimple)

 public:
  core::SavedBy Keeper() const override { return core::SavedBy::Nobody; }
};

}  // namespace lumo::library
