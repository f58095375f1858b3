#pragma once

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo::core {

/// The usual thing to carry about: it goes on floors, shelves and into hands, sounds, and can be thrown away.
class IOSimple : public IObject {
  LUMO_COMPONENT(IOSimple, IObject, pickSound, dropSound, isHeavySound, mergerID, respawnable, changePosition)

 public:
  void Init() override;
  void PlayPickSound() override { PlaySound(pickSound); }
  void PlayGroundHitSound() override { PlaySound(dropSound); }
  bool OnDump() override;

  /// Hops and shrinks away; then it regenerates or is destroyed.
  Routine DumpAnimation();

  /// Stays out of sight for a while, then comes back where it was made.
  Routine Regenerate();

  Sound pickSound;
  Sound dropSound;
  bool isHeavySound = false;  // chooses the default drop sound
  ID::MergeID mergerID = ID::MergeID::DEFAULT;
  bool respawnable = true;
  Vec3 changePosition{0, 100, 0};  // taken off its position while it is out of sight
};

}  // namespace lumo::core
