#pragma once

#include <string>

#include "core/entities/IOSimple.h"

namespace lumo {
class Animator;
class SortingGroup;
}  // namespace lumo

namespace lumo::care_home {

/// A magnifying glass: it grows while it is held, above everything else, and trails the finger a step at a time.
class IOMagnifyingGlass : public core::IOSimple {
  LUMO_COMPONENT(IOMagnifyingGlass, IOSimple, _animator, smallToBigName, bigToSmallName)

 public:
  void OnCreate() override;
  void IUpdate() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  /// The order that it is drawn in among the rest.
  int DrawOrder() const;

  Ref<Animator> _animator;
  std::string smallToBigName = "SmallToBig";
  std::string bigToSmallName = "BigToSmall";

 private:
  static constexpr int kAboveAll = 100;
  static constexpr float kBackDelay = 0.5F;  // seconds after it is let go

  Routine SetSortingOrder(float delay, int newSortingOrder);

  Ref<SortingGroup> _sortingOrder;
  RoutineHandle ordering;
};

}  // namespace lumo::care_home
