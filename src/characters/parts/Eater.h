#pragma once

#include "core/entities/IEntity.h"
#include "engine/audio/Sound.h"

namespace lumo::characters {

/// What the mouths of people and animals have in common.
class Eater {
 protected:
  void InitEater();

  /// Shows the chewing for a second.
  void EatAnimation(Component& mouth);

  /// Sounds, and hands the thing to the trash.
  void Swallow(const core::IEntity& mouth, core::IObject& thing) const;

  Sound eatingClip;
  Ref<Node> eatingAnimation;

 private:
  RoutineHandle chewing;
};

}  // namespace lumo::characters
