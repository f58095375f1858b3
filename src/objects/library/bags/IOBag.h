#pragma once

#include "core/entities/IOSimpleTap.h"

namespace lumo::library {

/// A bag that a tap opens and shuts. While it is shut, nothing can be put in or taken out.
class IOBag : public core::IOSimpleTap {
  LUMO_COMPONENT(IOBag, IOSimpleTap, bagSlot, parts(bagSlot, "bagSlot"))

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void UpdateState() override;

 private:
  Ref<IEntity> bagSlot;  // holds the contents
};

}  // namespace lumo::library
