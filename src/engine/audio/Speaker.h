#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/Mixer.h"

namespace lumo {

/// The machine's sound device, fed by a mixer on the device's own thread.
class Speaker {
 public:
  /// None if there is no usable device.
  static std::unique_ptr<Speaker> Open();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  void Follow(std::span<const Mixer::Voice> voices);
  void SetPaused(bool paused);

 private:
  Speaker() = default;

  Mixer mixer;
  uint32_t device = 0;
};

}  // namespace lumo
