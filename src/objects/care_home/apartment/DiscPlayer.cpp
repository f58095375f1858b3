#include "objects/care_home/apartment/DiscPlayer.h"

#include <limits>

#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/scene/Scene.h"

namespace lumo::apartment {

using namespace core;

namespace {

constexpr int kClosed = 0;
constexpr int kOpen = 1;
constexpr Vec3 kDiscPlace{0, 0, -0.01};  // on the tray, which slides in behind the front
constexpr float kDiscInTray = 0.55F;     // of its size: it lies flat in there
constexpr Vec3 kOverTheView{0, 0, 5};    // from the camera, where the room's own overlay lies too
constexpr float kDiscoDelay = 1.5F;

}  // namespace

LUMO_DEFINE(IODvd);
LUMO_DEFINE(IODvdPlayer);
LUMO_DEFINE(IOTV);
LUMO_DEFINE(IOTVRemote);

// A disc

void IODvd::Init() {
  IOSimpleTap::Init();
  id = ID::DVD;
  dvdRenderer = Get<SpriteRenderer>();
  onReleaseFilter.AddInteractors({ID::DVDPLAYER});
}

// The player

void IODvdPlayer::Init() {
  IOSimpleTap::Init();
  id = ID::DVDPLAYER;
  // Its own sheet over the view: the room's overlay belongs to what tints the room, such as coloured glasses.
  discoAlpha = discoSheet;
  if (discoAlpha && iSystem->Camera) {
    discoAlpha->GetNode().SetParent(iSystem->Camera->GetNode());
    discoAlpha->GetNode().SetLocalPosition(kOverTheView);
    discoAlpha->GetNode().SetActive(false);
  }
  const std::vector<Ref<IFilmScreen>> screens = iSystem->GetNode().GetAllInChildren<IFilmScreen>(Search::All);
  projector = screens.empty() ? nullptr : &*screens.front();
  if (projector && iSystem->Camera) projector->Init(*iSystem->Camera);
}

bool IODvdPlayer::OnHandleInteractee(IObject& interactee) {
  if (dvd || currentState == kClosed) return false;
  const Ref<IODvd> disc = interactee.As<IODvd>();
  if (!disc || disc->currentState != 1) return false;
  Hold(*disc);
  return true;
}

void IODvdPlayer::Hold(IODvd& disc) {
  disc.SetParent(this, content);
  disc.MoveToLocal(kDiscPlace);
  disc.SetLocalScaleLerped(Vec3(kDiscInTray, kDiscInTray, 1));
  dvd = disc;
  SetDvdPresent(true);
}

void IODvdPlayer::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  // Back in the tray whether it was left open or shut; a shut tray keeps it out of reach.
  const Ref<IODvd> disc = thing.As<IODvd>();
  if (!disc) return;
  Hold(*disc);
  disc->GetNode().SetLocalPosition(kDiscPlace);
  disc->SetLocalScale(Vec3(kDiscInTray, kDiscInTray, 1));
  disc->ToggleAllColliders(currentState == kOpen);
}

void IODvdPlayer::OnChildRemoved(IEntity& child) {
  if (dvd != &child) return;
  dvd->SetLocalScaleLerped(Vec3(1));
  if (!dvd->isDiscoDisk) SetDvdPresent(false);
  dvd = nullptr;
}

void IODvdPlayer::SetDvdPresent(bool present) const {
  if (animator) animator->SetBool("isDvdPresent", present);
}

void IODvdPlayer::OnDVDPlaced(int isOutside) {
  if (dvd) dvd->ToggleAllColliders(isOutside == currentState);
}

void IODvdPlayer::OnDVDInserted() {
  if (!dvd) {
    if (image) image->SetActive(false);
    return;
  }
  if (!dvd->isDiscoDisk) {
    if (!projector) return;
    if (currentState == kClosed) {
      projector->PlayVideo(dvd->clipID);
    } else {
      projector->StopVideo();
    }
    return;
  }
  if (currentState == kOpen) {
    EndDisco();
    return;
  }
  if (image) image->SetActive(false);
  Restart(disco, StartDiscoLight());
}

Routine IODvdPlayer::StartDiscoLight() {
  if (discoAnim) discoAnim->Play("anim1");
  co_await Seconds(kDiscoDelay);
  if (discoAlpha) discoAlpha->GetNode().SetActive(true);
}

void IODvdPlayer::EndDisco() {
  disco.Stop();
  if (discoAnim) discoAnim->Play("anim0");
  if (discoAlpha) discoAlpha->GetNode().SetActive(false);
}

// The television

void IOTV::Init() {
  id = ID::TV;
  if (!animator) animator = Get<Animator>();
  if (simulateTapOnStart) UpdateState();
}

bool IOTV::OnObstructInteractee(IObject& interactee) {
  if (!handleObstruct || interactee.Bottom() < Bottom()) return false;
  interactee.DropTo(Bottom(), Position().z - 1);
  return true;
}

// The remote

void IOTVRemote::Init() {
  IOSimple::Init();
  id = ID::TV_REMOTE;
  onReleaseFilter.AddInteractors({ID::CHARACTER_HAND});
}

bool IOTVRemote::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlaySound(pickSound);
  if (const Ref<IOTV> set = Television()) {
    ++set->currentState;
    set->UpdateState();
  }
  return true;
}

Ref<IOTV> IOTVRemote::Television() const {
  // A remote that was carried away comes back from its own template, which cannot name the set.
  if (tv) return tv;
  Ref<IOTV> nearest;
  float best = std::numeric_limits<float>::max();
  for (const Ref<IOTV>& each : iSystem->GetNode().GetAllInChildren<IOTV>()) {
    const float distance = glm::distance(Vec2(each->Position()), Vec2(Position()));
    if (distance < best) {
      best = distance;
      nearest = each;
    }
  }
  return nearest;
}

}  // namespace lumo::apartment
