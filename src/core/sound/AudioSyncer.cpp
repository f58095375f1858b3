/*
 * Turns the loudness of the music into beats and lets components react to them. AudioSpectrum
 * stores one shared level, which the syncers compare with their own bias in OnUpdate; a crossing
 * calls OnBeat. The colour and scale syncers then start a timed reaction, and drift back to rest
 * when none is running.
 */
#include "core/sound/AudioSyncer.h"

#include <array>

#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::core {

namespace {

struct MusicLevel {
  float value = 0;
};

}  // namespace

LUMO_DEFINE(AudioSpectrum);
LUMO_DEFINE(AudioSyncer);
LUMO_DEFINE(AudioSyncColor);
LUMO_DEFINE(AudioSyncScale);
LUMO_DEFINE(AudioSyncParticle);

float AudioSpectrum::SpectrumValue() { return Service<MusicLevel>().value; }

void AudioSpectrum::OnUpdate() {
  std::array<float, 128> bands{};
  Service<Audio>().Spectrum(bands);
  // Only the lowest of the 128 bands counts, and bias is on this scale: a band of 0.05 gives 5.
  Service<MusicLevel>().value = bands.front() * 100;
}

void AudioSyncer::OnUpdate() {
  const bool isLoud = AudioSpectrum::SpectrumValue() > bias;
  // The new state is stored even when the last beat is too recent, so a crossing within timeStep
  // is dropped, not postponed.
  if (std::exchange(wasLoud, isLoud) != isLoud && sinceBeat > timeStep) {
    sinceBeat = 0;
    OnBeat();
  }
  sinceBeat += kFrameTime;
}

void AudioSyncColor::OnStart() { image = Get<SpriteRenderer>(); }

void AudioSyncColor::OnUpdate() {
  // The base goes first, so a beat in this frame has its reaction running before RestStep is
  // asked, and the drift to rest does not work against it.
  AudioSyncer::OnUpdate();
  image->color = Lerp(image->color, restColor, RestStep());
}

void AudioSyncColor::OnBeat() {
  const Color to = beatColors.empty() ? kWhite : Random().Pick(beatColors);
  React([this, from = image->color, to](float progress) { image->color = Lerp(from, to, progress); });
}

void AudioSyncScale::OnUpdate() {
  AudioSyncer::OnUpdate();
  GetNode().SetLocalScale(Lerp(GetNode().LocalScale(), restScale, RestStep()));
}

void AudioSyncScale::OnBeat() {
  React([this, from = GetNode().LocalScale()](float progress) {
    GetNode().SetLocalScale(Lerp(from, beatScale, progress));
  });
}

void AudioSyncParticle::OnUpdate() {
  particle->rate = AudioSpectrum::SpectrumValue() > bias ? static_cast<float>(noOfParticlesToSpawn) : 0;
  AudioSyncer::OnUpdate();
}

}  // namespace lumo::core
