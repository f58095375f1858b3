#pragma once

#include "engine/scene/Component.h"

namespace lumo {
class ParticleSystem;
}  // namespace lumo

namespace lumo::library {

/// Plays a particle effect again and again.
class LoopParticleEffect : public Component {
  LUMO_COMPONENT(LoopParticleEffect, Component, particle, random, interval)

 public:
  void OnEnable() override;

 private:
  Routine Loop();

  Ref<ParticleSystem> particle;  // by default its own
  bool random = false;           // waits one to five seconds instead of the interval
  float interval = 1;            // seconds
  RoutineHandle loop;
};

}  // namespace lumo::library
