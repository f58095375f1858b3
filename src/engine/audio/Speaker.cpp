/*
 * Opens the default output through SDL as stereo floats and lets its callback pull samples from
 * the mixer. Follow changes that same mixer under the device lock, so the callback can't run
 * halfway through a change.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>

#include "engine/audio/SoundFormat.h"

namespace lumo {
namespace {

// At 32000 samples a second this is 16 ms of sound per callback.
constexpr Uint16 kBufferSamples = 512;

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  std::unique_ptr<Speaker> speaker(new Speaker);
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kBufferSamples;
  wanted.userdata = &speaker->mixer;
  wanted.callback = [](void* mixer, Uint8* out, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(out), static_cast<size_t>(bytes) / sizeof(float)});
  };
  speaker->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (speaker->device == 0) return nullptr;
  // SDL opens a device paused, so nothing sounds until this call.
  SDL_PauseAudioDevice(speaker->device, 0);
  return speaker;
}

Speaker::~Speaker() {
  // Closing ends the callbacks before the mixer they use is destroyed.
  if (device != 0) SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetPaused(bool paused) { SDL_PauseAudioDevice(device, paused ? 1 : 0); }

void Speaker::Follow(std::span<const Mixer::Voice> voices) {
  SDL_LockAudioDevice(device);
  mixer.Follow(voices);
  SDL_UnlockAudioDevice(device);
}

}  // namespace lumo
