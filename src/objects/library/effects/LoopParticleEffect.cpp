/*
 * Starts a routine on enabling that waits first and then plays the effect, over and over, so the
 * first burst comes one wait after enabling.
 */
#include "objects/library/effects/LoopParticleEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::library {

LUMO_DEFINE(LoopParticleEffect);

void LoopParticleEffect::OnEnable() {
  if (!particle) particle = Get<ParticleSystem>();
  Restart(loop, Loop());
}

Routine LoopParticleEffect::Loop() {
  while (true) {
    co_await Seconds(random ? Random().Range(1.0F, 5.0F) : interval);
    particle->Play();
  }
}

}  // namespace lumo::library
