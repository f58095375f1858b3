#pragma once

#include <string>

#include "core/entities/IObject.h"
#include "core/sound/AudioObject.h"

namespace lumo {
class AudioSource;
}  // namespace lumo

namespace lumo::core {
class IECounterStandingSurface;
}  // namespace lumo::core

namespace lumo::library {

/// Runs while somebody stands on its tray. A character under the water plays `reaction` until it steps out.
class IOCharacterShower : public core::IObject {
  LUMO_COMPONENT(IOCharacterShower, IObject, surface, particle, showersound, reaction)

 public:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetRunning(bool running) const;
  void React(core::IObject& bather, bool underWater) const;

  Ref<core::IECounterStandingSurface> surface;
  Ref<Node> particle;
  core::AudioObject showersound;
  std::string reaction;  // an animation state of the character; none if empty
  Ref<AudioSource> audiosc;
};

}  // namespace lumo::library
