#pragma once

#include <vector>

#include "engine/video/Film.h"
#include "objects/care_home/apartment/DiscPlayer.h"

namespace lumo {
class AudioSource;
class VideoPlayer;
}  // namespace lumo

namespace lumo::services {

/// A presentation disc: the projector shows the slide of its number.
class IO_CD : public apartment::IODvd {
  LUMO_COMPONENT(IO_CD, apartment::IODvd, cdno, saved(cdno, "cdno", Within{0, 99}))

 public:
  int cdno = 0;  // the slide that it shows
};

/// The classroom's slide projector. A disc dropped on it goes in, and after a short warm-up its slide shines on the
/// screen while the disc is hidden; a tap turns it off, showing the disc again, and the next one on. The disc may be
/// taken out whenever it is seen, which ends the show.
class IOProjector_Presentation : public core::IOSimpleTap {
  LUMO_COMPONENT(IOProjector_Presentation, IOSimpleTap, ppt, positioning, anim)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  // The disc is hidden while it projects, so it is written here rather than declared.
  Json ToJSON() override;
  void FromJSON(const Json& record) override;

  Routine Playanimation();
  Routine Closeanimation();

  std::vector<Ref<Node>> ppt;  // the slide of each disc number
  Ref<Node> positioning;       // where the disc lies
  Ref<Animator> anim;
  bool cd = false;
  Ref<IO_CD> dvd1;

 private:
  void Take(IO_CD& disc);
  void ShowSlide(bool shown) const;

  RoutineHandle showing;
};

/// The films of the disc player, played on a screen in the room: the letters and the numbers.
struct ClipInfo {
  apartment::ClipID clipID = apartment::ClipID::One;
  Film clip;
};

/// A screen for the disc player's films. It waits hidden until a film disc is shut in the player.
class ProjectorPlayer : public Component, public apartment::IFilmScreen {
  LUMO_COMPONENT(ProjectorPlayer, Component, videoPlayer, audioSource, image)

 public:
  void Init(Camera& camera) override;
  void PlayVideo(apartment::ClipID clipId) override;
  void StopVideo() override;

  Routine StartVideoPlayer();

  Ref<VideoPlayer> videoPlayer;
  Ref<AudioSource> audioSource;
  Ref<Node> image;  // what shows the film
  std::vector<ClipInfo> clipInfos;
  Film currentClip;

 private:
  RoutineHandle starting;
};

}  // namespace lumo::services
