#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace lumo {
class VideoPlayer;
}

namespace lumo::platform {

/// Plays a video of one of the maker's other games, picked from a downloaded list. It is unseen until that is ready.
class MoreAppsVideo : public Component {
  LUMO_COMPONENT(MoreAppsVideo, Component, OnPointerClick)

 public:
  /// Opens the game's store page behind the parental gate.
  void OnPointerClick();

  // A host may ask for the video, but the panel has fetched it by itself.
  void DisplayMoreAppsVideo() {}
  Routine DownloadAndDisplayMoreAppsVideo() { return {}; }

  void OnCreate() override;
  void OnUpdate() override;

 private:
  struct URL {
    std::string AppName, VideoLink, AppLink;
  };

  Routine DownloadList();
  void PrepareVideo();
  void ShowChildren(bool show);

  Ref<VideoPlayer> screen;
  std::vector<URL> urls;
  int currentPlaying = 0;
};

}  // namespace lumo::platform
