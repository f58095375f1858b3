#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace lumo {
class ParticleSystem;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::core {

/// Measures the bass of what is heard. A room with an AudioSyncer needs one.
class AudioSpectrum : public Component {
  LUMO_COMPONENT(AudioSpectrum, Component)

 public:
  static float SpectrumValue();

  void OnUpdate() override;
};

/// Something that reacts to the beat: the bass crossing `bias`, either way.
class AudioSyncer : public Component {
  LUMO_COMPONENT(AudioSyncer, Component, bias, timeStep, timeToBeat, restSmoothTime)

 public:
  void OnUpdate() override;

 protected:
  virtual void OnBeat() {}

  /// Runs a reaction for `timeToBeat`, in place of the one that is running.
  void React(std::function<void(float progress)> step) { Restart(reaction, Over(timeToBeat, std::move(step))); }

  /// How much of the way back to rest to go in this frame.
  float RestStep() const { return reaction ? 0 : restSmoothTime * kFrameTime; }

  float bias = 0;

 private:
  float timeStep = 0;        // the least seconds between beats
  float timeToBeat = 0;      // seconds
  float restSmoothTime = 0;  // per second

  bool wasLoud = false;
  float sinceBeat = 0;  // seconds
  RoutineHandle reaction;
};

/// Flashes its sprite in one of a few colours.
class AudioSyncColor : public AudioSyncer {
  LUMO_COMPONENT(AudioSyncColor, AudioSyncer, beatColors, restColor)

 public:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnBeat() override;

  std::vector<Color> beatColors;
  Color restColor;
  Ref<SpriteRenderer> image;
};

/// Swells.
class AudioSyncScale : public AudioSyncer {
  LUMO_COMPONENT(AudioSyncScale, AudioSyncer, beatScale, restScale)

 public:
  void OnUpdate() override;

 private:
  void OnBeat() override;

  Vec3 beatScale{1};
  Vec3 restScale{1};
};

/// Emits particles while the music is loud.
class AudioSyncParticle : public AudioSyncer {
  LUMO_COMPONENT(AudioSyncParticle, AudioSyncer, particle, noOfParticlesToSpawn)

 public:
  void OnUpdate() override;

 private:
  Ref<ParticleSystem> particle;
  int noOfParticlesToSpawn = 0;  // a second
};

}  // namespace lumo::core
