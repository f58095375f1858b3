/*
 * Takes the player between studio and chamber with timed routines round the hub's immediate
 * switches. The handle `switching` holds the running routine, so a second request is refused until
 * the first has ended. Both routines make the real change between fade-out and fade-in. Entering
 * ends by filling an empty chamber from the drawer; leaving first saves the character and shows it
 * going into the drawer. SoundTrigger stands apart and plays a sound by its key.
 */
#include "palette/charactercreator/CreatorSwitch.h"

#include "characters/CharacterBehaviour.h"
#include "core/entities/IECharacterSpawner.h"
#include "core/systems/IOScrollingObject.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Define.h"
#include "palette/BatchPaletteContent.h"
#include "palette/CharacterPalette.h"
#include "palette/charactercreator/CharacterCreator.h"
#include "palette/charactercreator/CharacterCreatorInteractiveSystem.h"
#include "shell/TransitionManager.h"

namespace lumo::palette {
namespace {

using State = core::Drawer::State;

constexpr float kCentred = 0.55F;      // of the view's width, from the left
constexpr float kPanStep = 0.1F;       // each frame
constexpr float kRestAfterPan = 0.2F;  // seconds
constexpr float kClosingTime = 3;      // seconds
constexpr float kDrawerTime = 1;       // seconds

}  // namespace

LUMO_DEFINE(CreatorSwitch);

bool CreatorSwitch::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  SwitchToCreator();
  return true;
}

bool CreatorSwitch::OnBackButton() {
  if (!creatorIsystem->IsCreatorMode) return false;
  // Answers true without saving while somebody hops in or is being reset; once that is over, it
  // saves and answers false.
  if (characterCreator->IsBusy()) return true;
  characterCreator->SaveData();
  return false;
}

bool CreatorSwitch::SwitchToCreator() {
  if (switching || creatorIsystem->IsCreatorMode) return false;
  switching = Start(EnterChamber());
  return true;
}

bool CreatorSwitch::SwitchToScene() {
  if (switching || !creatorIsystem->IsCreatorMode || characterCreator->IsBusy()) return false;
  switching = Start(LeaveChamber());
  return true;
}

Routine CreatorSwitch::EnterChamber() {
  co_await CentreCamera();
  if (characterSpawner->current && machineAnimator) {
    machineAnimator->SetTrigger("close");
    co_await Seconds(kClosingTime);
  }
  co_await transitionManager->FadeOut();
  creatorIsystem->palette->OnBackgroundTap();
  creatorIsystem->ReleaseAllPointers();
  creatorIsystem->SwitchToCreator();
  co_await transitionManager->FadeIn();
  // Awaited as part of `switching`, so SwitchToScene is refused until the filling is over.
  co_await creatorIsystem->FillChamber(kDrawerTime);
}

Routine CreatorSwitch::CentreCamera() {
  const auto mustPan = [this] {
    // Panning goes on while the chamber lies right of 0.55 of the view. The right limit ends it
    // when the chamber is too far over to get there.
    return iSystem->Camera->WorldToViewport(chamberTransform->Position()).x > kCentred &&
           iSystem->cameraPosition.x < iSystem->scrollingListner->RightLimit();
  };
  if (!mustPan()) co_return;
  while (mustPan()) {
    iSystem->scrollingListner->ChangeCameraPosition(iSystem->cameraPosition.x + kPanStep);
    co_await NextFrame();
  }
  co_await Seconds(kRestAfterPan);
}

Routine CreatorSwitch::LeaveChamber() {
  const Ref<CharacterPalette> drawer = creatorIsystem->palette;
  touchBlocker->SetActive(true);
  iSystem->ReleaseAllPointers();
  // SwitchToScene has already refused a busy chamber; this covers a hop or reset that began since.
  co_await WaitWhile([this] { return characterCreator->IsBusy(); });
  characterCreator->SaveData();

  // A visit to the drawer shows the child where the character will be found in every room.
  if (drawer->IsShowing != State::Visible) {
    drawer->TogglePalette(State::Visible);
    co_await Seconds(kDrawerTime);
  }
  const Ref<characters::CharacterBehaviour> character = characterCreator->character;
  if (character) drawer->OnHandleInteractee(*character);
  co_await Seconds(kDrawerTime);
  drawer->TogglePalette(State::Hidden);
  co_await Seconds(kDrawerTime);

  if (machineAnimator) machineAnimator->SetTrigger("open");
  co_await transitionManager->FadeOut();
  // The character went into the drawer only for show, so it is taken out again before
  // SwitchToScene hands it to the pad.
  if (character) drawer->content->RemoveObjectFromPalette(*character);
  creatorIsystem->SwitchToScene();
  co_await transitionManager->FadeIn();
  touchBlocker->SetActive(false);
}

LUMO_DEFINE(SoundTrigger);

void SoundTrigger::PlaySoundClip(std::string_view key) { Get<AudioSource>()->PlayOneShot(Sound(key)); }

}  // namespace lumo::palette
