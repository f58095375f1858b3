#pragma once

#include <string>

#include "core/entities/IEntity.h"

namespace lumo {
class AudioSource;
}

namespace lumo::characters {

/// Lets its object's animation play sounds on a source of its own.
class IdleAnimationSound : public core::IEntity {
  LUMO_COMPONENT(IdleAnimationSound, IEntity, audioSource, PlayIdleAnimationSound)

 public:
  void Init() override;

  /// An empty key takes the source's clip away. Whoever is in the drawer keeps quiet.
  void PlayIdleAnimationSound(const std::string& sound) const;

 private:
  Ref<AudioSource> audioSource;
};

}  // namespace lumo::characters
