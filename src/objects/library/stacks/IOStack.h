#pragma once

#include "core/entities/IOSimple.h"

namespace lumo::library {

enum class StackObjects { None = -1, Coin, Paper, NoteBudles, Goldbar, Plate, Tiffin, Orange, Book, Bowl };
LUMO_ENUM(StackObjects, None, Coin, Paper, NoteBudles, Goldbar, Plate, Tiffin, Orange, Book, Bowl)

/// Carries one other thing of its category, which may carry the next: a pile is a chain.
class IOStack : public core::IOSimple {
  LUMO_COMPONENT(IOStack, IOSimple, stackPoint, stackArea, stackCategory, holds(childObj, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  Ref<IOStack> childObj;
  StackObjects stackCategory = StackObjects::None;

 private:
  Vec3 stackPoint{0};       // where the bottom of the next one goes
  Ref<Collider> stackArea;  // as wide as the widest that fits; by default its own box
  float distance = 0;       // from its bottom up to its pivot
  float areaWidth = 0;
};

/// A suitcase, which carries only another suitcase.
class IOBagStack : public IOStack {
  LUMO_COMPONENT(IOBagStack, IOStack)

 public:
  bool OnHandleInteractee(IObject& interactee) override {
    return interactee.Get<IOBagStack>() && IOStack::OnHandleInteractee(interactee);
  }
};

}  // namespace lumo::library
