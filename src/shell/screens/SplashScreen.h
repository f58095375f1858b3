#pragma once

#include "engine/scene/Component.h"

namespace lumo {
class VideoPlayer;
}

namespace lumo::shell {

/// A store's service for data files that come apart from the program. Where there is one it is the
/// `InstanceOf<DataFileDownloader>()`; an installation that holds all its packages has none.
class DataFileDownloader : public Object {
 public:
  virtual bool HasMainFile() const = 0;
  virtual void Fetch() = 0;
};

/// The first scene: plays the intro film, makes sure of the game's data and goes on to the home screen.
class SplashScreen : public Component {
  LUMO_COMPONENT(SplashScreen, Component, loadingPanel, vp, onlyAPK)

 public:
  void OnStart() override;
  void OnLateUpdate() override;

  bool onlyAPK = false;  // all data comes with the program

 private:
  void OnFilmEnd();
  void OfferDownload();
  Routine LoadHome();

  Ref<Node> loadingPanel;
  Ref<VideoPlayer> vp;

  Ref<DataFileDownloader> downloader;
  bool exit = false;
};

/// A first scene without a film: it waits, then goes on to the home screen.
class SplashScreenLegacy : public Component {
  LUMO_COMPONENT(SplashScreenLegacy, Component, loadingDelay)

 public:
  void OnStart() override;

  float loadingDelay = 0;  // seconds
};

}  // namespace lumo::shell
