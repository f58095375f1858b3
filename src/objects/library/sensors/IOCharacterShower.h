#pragma once

#include "core/entities/IObject.h"
#include "core/sound/AudioObject.h"

namespace lumo {
class AudioSource;
}  // namespace lumo

namespace lumo::core {
class IECounterStandingSurface;
}  // namespace lumo::core

namespace lumo::library {

/// Runs while somebody stands on its tray.
class IOCharacterShower : public core::IObject {
  LUMO_COMPONENT(IOCharacterShower, IObject, surface, particle, showersound)

 public:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetRunning(bool running) const;

  Ref<core::IECounterStandingSurface> surface;
  Ref<Node> particle;
  core::AudioObject showersound;
  Ref<AudioSource> audiosc;
};

}  // namespace lumo::library
