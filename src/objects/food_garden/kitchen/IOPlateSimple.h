#pragma once

#include <vector>

#include "core/entities/IOSimple.h"

namespace lumo::library {
class IOEatableAdvanced;
}

namespace lumo::kitchen {

/// A plate that carries foods, standing them on its base line.
class IOPlateSimple : public core::IOSimple {
  LUMO_COMPONENT(IOPlateSimple, core::IOSimple, baseLine, isPlateStack, multiples, saved(isSpawned),
                 holds(GetNode, "children"))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildAttached(IEntity& child) override;
  void OnChildRemoved(IEntity& child) override;
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;
  bool OnDump() override;

  /// The foods in the order they came. An empty entry stands for whatever else lies on it.
  const std::vector<Ref<library::IOEatableAdvanced>>& Child() const { return child; }

  /// The first food on it, or none.
  Ref<library::IOEatableAdvanced> FirstFood() const;

  /// Whether something to eat lies on it.
  bool IsEatablePresent() const;

  /// Takes it and glides it onto the base line, a little in front.
  void PlaceEatable(IObject& eatable);

  Vec3 baseLine{0};
  bool isSpawned = false;  // an oven made it; thrown away, it is gone
  bool isPlateStack = false;
  bool multiples = false;

 private:
  std::vector<Ref<library::IOEatableAdvanced>> child;
};

}  // namespace lumo::kitchen
