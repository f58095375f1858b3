#pragma once

#include "core/entities/IOSimple.h"

namespace lumo::library {
class IOEatableAdvanced;
}

namespace lumo::kitchen {

/// Cuts a food that it is carried over, if that food can be cut just then.
class IOKnife : public core::IOSimple {
  LUMO_COMPONENT(IOKnife, core::IOSimple, knife, knifeAnim, cutSound)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;

  bool IsCutting() const { return playingAnim; }

  Ref<Node> knife;      // the still picture
  Ref<Node> knifeAnim;  // the cutting picture, whose first animation is the cut
  Sound cutSound;

 private:
  void TryCut(IEntity& interactor);
  Routine TryPlayAnimation(Ref<library::IOEatableAdvanced> food);

  bool playingAnim = false;
  RoutineHandle cutting;
};

}  // namespace lumo::kitchen
