#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/video/Film.h"
#include "objects/library/seats/IOChair.h"

namespace lumo {
class AudioSource;
class SpriteRenderer;
class VideoPlayer;
}  // namespace lumo

namespace lumo::care_home {

/// The cinema's big screen: it plays its films one after another, and a tap skips to the next. It never takes the
/// finger, so it cannot be moved.
class IOMovieTheatreScreen : public core::IObject {
  LUMO_COMPONENT(IOMovieTheatreScreen, IObject, videoPlayer, loadingPanel, videoPaths, clipsToBeLoaded, volume)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  /// Starts the film after the one it last started, unless that is the one it shows.
  void PlayNextClip();

  /// The films it took, in the order it took them.
  const std::vector<Film>& Clips() const { return _videoClips; }

  /// The film it shows, or none.
  Film Showing() const;

  /// How long a film may take to be ready before it counts as faulty.
  static constexpr float kPrepareTimeout = 3;

  Ref<VideoPlayer> videoPlayer;
  Ref<Node> loadingPanel;  // shown while a film is being readied
  std::vector<Film> videoPaths;
  int clipsToBeLoaded = 2;
  float volume = 1;

 private:
  Routine PlayVideo();

  std::vector<Film> _videoClips;
  int _currentClip = 0;
  Ref<AudioSource> _movieAudioSource;
  RoutineHandle playing;
};

/// A cinema seat for characters: whoever sits in it becomes a dark figure with their own hair shape, until the seat is
/// touched, which gives them back and lifts them out in the same gesture.
class IOMovieTheatreChair : public library::IOChair {
  LUMO_COMPONENT(IOMovieTheatreChair, IOChair, silhouette, frontHair, backHair)

 public:
  void Init() override;
  void OnChildAttached(IEntity& attached) override;
  void OnChildRemoved(IEntity& removed) override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;

  Ref<Node> silhouette;
  Ref<SpriteRenderer> frontHair;
  Ref<SpriteRenderer> backHair;

 private:
  void ShowAgain(IObject& sitter) const;
};

}  // namespace lumo::care_home
