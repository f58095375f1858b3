#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/system/Event.h"
#include "engine/video/Film.h"

namespace lumo {

class VideoStream;

/// Shows a film, or a video from a web address. It keeps time by the game's frames and decodes only what is drawn.
class VideoPlayer : public Renderer {
  LUMO_COMPONENT(VideoPlayer, Renderer, clip, url, size, isLooping, playOnAwake, audioSource, Play, Stop)

 public:
  VideoPlayer();
  ~VideoPlayer() override;

  /// Lets go of the present video and loads `url`, or without one `clip`. Answers false if that fails at once. A film
  /// is ready in the next frame; a download that turns out bad never is.
  bool Prepare();
  bool IsPrepared() const { return stream != nullptr; }

  /// Prepares first if need be, and changes nothing while playing.
  void Play();

  /// Also lets go of the video.
  void Stop();

  bool IsPlaying() const { return wantsToPlay && IsPrepared(); }
  float Time() const { return static_cast<float>(framesPlayed) * kFrameTime; }
  float Length() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnUpdate() override;
  void Draw(Painter& painter) const override;
  Rect LocalBounds() const override;

  Film clip;
  std::string url;

  /// The video covers this rectangle, cut to its shape. Without a size it covers the screen.
  Vec2 size{0};
  bool isLooping = false;
  bool playOnAwake = false;

  /// Plays the sound track; by default a source on this object.
  Ref<AudioSource> audioSource;

  /// Raised each time the end is reached.
  Event<> loopPointReached;

 private:
  struct Opened;

  static Opened Open(std::string bytes);
  Routine LoadFilm(std::string bytes);
  Routine Download();
  void Adopt(Opened opened);
  void PlayFromStart();
  void Unload();

  RoutineHandle loading;
  std::unique_ptr<VideoStream> stream;
  Sound soundTrack;
  mutable Texture texture;
  bool wantsToPlay = false;
  int framesPlayed = 0;
};

}  // namespace lumo
