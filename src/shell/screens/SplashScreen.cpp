/*
 * Plays the film, then either offers the missing data or goes on to the home scene. OnStart leads
 * to OnFilmEnd, by the player's event or directly when the film cannot be prepared, and OnFilmEnd
 * picks the way.
 */
#include "shell/screens/SplashScreen.h"

#include "engine/Engine.h"
#include "engine/scene/Define.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoPlayer.h"
#include "platform/UIManager.h"

namespace lumo::shell {
namespace {

constexpr int kHomeSceneIndex = 1;

}  // namespace

LUMO_DEFINE(SplashScreen);
LUMO_DEFINE(SplashScreenLegacy);

void SplashScreen::OnStart() {
  loadingPanel->SetActive(false);
  // LoadHome still has work after the scene switch, so the node has to outlive its scene.
  KeepAcrossScenes(GetNode());
  if (!onlyAPK) downloader = InstanceOf<DataFileDownloader>();
  vp->loopPointReached.Add(this, [this] { OnFilmEnd(); });
  if (vp->Prepare()) {
    vp->Play();
  } else {
    OnFilmEnd();
  }
}

void SplashScreen::OnLateUpdate() {
  // The dialog's callback only sets the flag; quitting waits for this frame step.
  if (exit) Quit();
}

void SplashScreen::OnFilmEnd() {
  vp->loopPointReached.Remove(this);
  if (downloader && !downloader->HasMainFile()) {
    OfferDownload();
  } else {
    Start(LoadHome());
  }
}

void SplashScreen::OfferDownload() {
  platform::UIManager().showDialog("Lumo World", "Need to download missing data files.", {"Download", "Exit"},
                                   [splash = Ref(this)](int button) {
                                     if (button == 0) {
                                       splash->downloader->Fetch();
                                     } else {
                                       splash->exit = true;
                                     }
                                   });
}

Routine SplashScreen::LoadHome() {
  SwitchToScene(SceneNameAt(kHomeSceneIndex));
  loadingPanel->SetActive(true);
  // Leaves the loading panel up until the next frame, then the kept node must remove itself.
  co_await NextFrame();
  GetNode().SetActive(false);
  GetNode().Destroy();
}

void SplashScreenLegacy::OnStart() {
  After(loadingDelay, [] { SwitchToScene(SceneNameAt(kHomeSceneIndex)); });
}

}  // namespace lumo::shell
