/*
 * Runs a cinema screen that plays a random choice of films in turn, and seats that swap a seated
 * character for a dark silhouette. Init picks the films and starts the first; from then on
 * PlayNextClip and the PlayVideo routine call each other, so a film that ends or fails leads on to
 * the next. A tap enters the same loop through PlayNextClip. A seat hides its character on
 * attachment and shows it again on removal or at a touch.
 */
#include "objects/care_home/balcony_cinema/MovieTheatre.h"

#include <algorithm>

#include "characters/CharacterBehaviour.h"
#include "characters/CharacterWeirdBehaviour.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/video/VideoPlayer.h"

namespace lumo::care_home {

using namespace core;
using characters::CharacterBehaviour;

LUMO_DEFINE(IOMovieTheatreScreen);
LUMO_DEFINE(IOMovieTheatreChair);

// The screen

void IOMovieTheatreScreen::Init() {
  isStatic = true;
  id = ID::MOVIETHEATRESCREEN;
  if (loadingPanel) loadingPanel->SetActive(false);
  if (videoPaths.empty()) {
    LogInfo("Path list is empty");
    return;
  }
  // A random few of its films, each at most once.
  std::vector<Film> candidates = videoPaths;
  // Each pass drops its candidate whether or not the film could be read, so the loop ends even if
  // no file is found. With five paths and a target of two, two readable picks in a row finish it.
  while (static_cast<int>(_videoClips.size()) < clipsToBeLoaded) {
    if (candidates.empty()) {
      LogInfo("All Video Clips have been loaded");
      break;
    }
    const auto picked = candidates.begin() + Random().Range(0, static_cast<int>(candidates.size()));
    if (Service<Assets>().Read(picked->Entry())) {
      _videoClips.push_back(*picked);
    } else {
      ReportError("\"{}\" Not Found \n Check Resources for the Video Clip", picked->Name());
    }
    candidates.erase(picked);
  }

  _movieAudioSource = GetNode().GetOrAdd<AudioSource>();
  _movieAudioSource->volume = volume;
  if (videoPlayer) videoPlayer->audioSource = _movieAudioSource;
  PlayNextClip();
}

Film IOMovieTheatreScreen::Showing() const { return videoPlayer ? videoPlayer->clip : Film(); }

void IOMovieTheatreScreen::PlayNextClip() {
  if (_videoClips.empty() || !videoPlayer) {
    if (loadingPanel) loadingPanel->SetActive(false);
    LogInfo("No video clips found");
    return;
  }
  const int count = static_cast<int>(_videoClips.size());
  // _currentClip only grows and the remainder wraps it. It starts at 0, so with three films the
  // first one started is index 1, then 2, then 3 % 3 = 0.
  const Film& next = _videoClips[(_currentClip + 1) % count];
  if (next == videoPlayer->clip) return;
  videoPlayer->Stop();
  videoPlayer->clip = next;
  ++_currentClip;
  videoPlayer->Prepare();
  Restart(playing, PlayVideo());
}

Routine IOMovieTheatreScreen::PlayVideo() {
  // The erase at the end comes after the player's clip is cleared, so the routine needs its own
  // copy.
  const Film film = videoPlayer->clip;
  if (loadingPanel) loadingPanel->SetActive(true);
  // A film that is never ready counts as faulty, or the loading card would stay up for good.
  for (float waited = 0; !videoPlayer->IsPrepared() && waited < kPrepareTimeout; waited += kFrameTime) {
    co_await NextFrame();
  }
  if (loadingPanel) loadingPanel->SetActive(false);
  if (videoPlayer->IsPrepared()) {
    videoPlayer->Play();
    // Being ready is not enough: a film that is not playing straight after Play falls through to
    // the faulty case too.
    if (videoPlayer->IsPlaying()) {
      while (videoPlayer->IsPlaying()) co_await NextFrame();
      PlayNextClip();
      co_return;
    }
  }
  LogWarning("{} is faulty removing from current clips section", film.Name());
  videoPlayer->Stop();
  // If this was the last film, PlayNextClip sets no other, and Showing must then give none.
  videoPlayer->clip = Film();
  std::erase(_videoClips, film);
  PlayNextClip();
}

bool IOMovieTheatreScreen::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlayNextClip();
  return true;
}

// The seats

void IOMovieTheatreChair::Init() {
  IOChair::Init();
  characterOnly = true;
  isStatic = true;
  if (silhouette) silhouette->SetActive(ISChild());
  for (const Ref<SpriteRenderer>& hair : {frontHair, backHair}) {
    if (hair) hair->color = Color{0, 0, 0, hair->color.a};
  }
}

void IOMovieTheatreChair::OnChildAttached(IEntity& attached) {
  IOChair::OnChildAttached(attached);
  const Ref<CharacterBehaviour> character = attached.GetNode().Get<CharacterBehaviour>();
  if (!character) return;
  const auto& hair = character->skinData.hairHandler;
  // A missing hair piece clears the sprite, or the previous sitter's hair would stay on the
  // silhouette.
  if (frontHair) frontHair->sprite = hair.hairWear ? hair.hairWear->sprite : Sprite();
  if (backHair) backHair->sprite = hair.hairWearBack ? hair.hairWearBack->sprite : Sprite();
  if (character->weirdBehaviour) character->weirdBehaviour->TransparentCharacter(0, 0);
  if (silhouette) silhouette->SetActive(true);
}

void IOMovieTheatreChair::ShowAgain(IObject& sitter) const {
  if (silhouette) silhouette->SetActive(false);
  const Ref<CharacterBehaviour> character = sitter.GetNode().Get<CharacterBehaviour>();
  if (character && character->weirdBehaviour) character->weirdBehaviour->TransparentCharacter(1, 0);
}

// However the sitter leaves, whether lifted by the seat or grabbed themselves, they are seen again.
void IOMovieTheatreChair::OnChildRemoved(IEntity& removed) {
  // Compared before the base class handles the removal, while child can still name the one who
  // leaves.
  if (child == &removed) ShowAgain(*child);
  IOChair::OnChildRemoved(removed);
}

Ref<IObject> IOMovieTheatreChair::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (!ISChild()) return IOChair::OnPointerDown(worldPoint, pointerId);
  // Held in a local Ref, because the sitter's own handling of the press may take it out of the
  // seat and change child.
  const Ref<IObject> sitter = child;
  ShowAgain(*sitter);
  return sitter->OnPointerDown(worldPoint, pointerId);
}

}  // namespace lumo::care_home
