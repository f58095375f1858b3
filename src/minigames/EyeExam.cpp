/*
 * Runs an eye check from the device's release on a mouth to the clean-up after it ends.
 * OnHandleInteractor opens the game if the chair is occupied; OpenGame then draws the marks,
 * resets both tools and slides the eye in. The bud wipes spots in IUpdate and, when its last one
 * is gone, ends the game through IEyeCheck if the laser is done too. EndGame, which the chair also
 * calls when a child leaves it, starts a delayed routine that has the chair hide marks and tools.
 * isOpen stays true until that routine finishes, so no new game starts over an old one.
 */
#include "minigames/EyeExam.h"

#include <algorithm>
#include <utility>

#include "characters/wear/EyeWear.h"
#include "core/ID.h"
#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/care_home/clinic/EyePieces.h"
#include "objects/town_services/ServiceParts.h"

namespace lumo::minigames {

namespace ID = core::ID;

LUMO_DEFINE(ButterflyMinigame);
LUMO_DEFINE(Minigame_Chair);
LUMO_DEFINE(CottonBud);

namespace {

// Shows so many of the marks, drawn at random among those hidden; never more than there are.
template <class Mark>
std::vector<Ref<Mark>> ShowSome(const std::vector<Ref<Mark>>& marks, int wanted) {
  // Null entries and marks already on show are left out, and the shuffle makes the cut below a
  // random pick. With 8 hidden and 3 wanted, 3 are shown; with 2 hidden, both are.
  std::vector<Ref<Mark>> hidden;
  for (const Ref<Mark>& mark : marks) {
    if (mark && !mark->GetNode().IsActiveSelf()) hidden.push_back(mark);
  }
  Random().Shuffle(hidden);
  hidden.resize(std::min(hidden.size(), static_cast<size_t>(wanted)));
  for (const Ref<Mark>& mark : hidden) mark->GetNode().SetActive(true);
  return hidden;
}

void ShowSprite(const Ref<Node>& node) {
  if (const Ref<SpriteRenderer> sprite = node->Get<SpriteRenderer>()) sprite->color.a = 1;
}

void StopSound(const Ref<AudioSource>& source) {
  if (source && source->IsPlaying()) source->Stop();
}

}  // namespace

// The device

void ButterflyMinigame::Init() {
  id = ID::BUTTERFLYMINGAME;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::CHARACTER, ID::CHARACTER_MOUTH});
  audioSc = GetNode().GetOrAdd<AudioSource>();
  gamesound.Key = core::SoundManager::GetAudioKey(gamesound.Key, "");
  // The limits are measured once, here. Without a collider they all stay 0, so the xMax > xMin
  // test in OnPositionUpdate fails and the device moves unclamped.
  if (restictCollid) {
    const Rect bounds = restictCollid->ShapeBounds();
    xMin = bounds.min.x;
    yMin = bounds.min.y;
    xMax = bounds.max.x;
    yMax = bounds.max.y;
  }
  home = LocalPosition();
  SettingInteractiveSystem();
}

void ButterflyMinigame::SettingInteractiveSystem() const {
  if (newgame) services::JoinHub(newgame->GetNode(), iSystem);
}

Vec3 ButterflyMinigame::OnPositionUpdate(Vec3 newPosition) {
  if (xMax > xMin) {
    newPosition.x = std::clamp(newPosition.x, xMin, xMax);
    newPosition.y = std::clamp(newPosition.y, yMin, yMax);
  }
  return IObject::OnPositionUpdate(newPosition);
}

Ref<core::IObject> ButterflyMinigame::OnPointerUp(Vec2 worldPoint, int pointerId) {
  if (lightParent) GetNode().SetParent(lightParent);
  return IOSimpleTap::OnPointerUp(worldPoint, pointerId);
}

// Only a face takes it; let go over the rest of someone, it does nothing.
bool ButterflyMinigame::OnHoverEnter(IEntity& interactor) { return interactor.id == ID::CHARACTER_MOUTH; }

bool ButterflyMinigame::OnHover(IEntity& interactor) { return interactor.id == ID::CHARACTER_MOUTH; }

// Let go anywhere but on someone, it goes back to its place on the holder.
void ButterflyMinigame::OnReleased() {
  // The hover partner is cleared before its handlers run, so neither of them finds it still set.
  if (const Ref<IEntity> partner = std::exchange(hoverInteractor, nullptr)) {
    OnHoverExit(*partner);
    OnHandleInteractor(*partner);
  }
  // This is reached after a use as well, whether or not the game opened. The parent is set first
  // because home is a local position in the holder.
  if (lightParent) GetNode().SetParent(lightParent);
  MoveToLocal(home);
}

bool ButterflyMinigame::OnHandleInteractor(IEntity& interactor) {
  if (interactor.id != ID::CHARACTER_MOUTH) return true;
  if (butterflyscrollingarea) MoveTo(butterflyscrollingarea->Position());
  parentObj = GetNode().Parent();
  const bool wearsFrame = parentObj && static_cast<bool>(parentObj->GetInChildren<characters::IOLensEyewear>());
  // isOpen holds through the closing delay too, so the device cannot reopen an eye that is still
  // being put away. Eyewear found under the device's current parent also keeps the game shut.
  if (isOpen || !eyechair || !eyechair->IsOccupied() || wearsFrame) return true;
  OpenGame();
  return false;
}

void ButterflyMinigame::OpenGame() {
  if (!newgame) return;
  ending.Stop();
  isEnding = false;
  isOpen = true;
  newgame->GetNode().SetActive(true);
  SettingInteractiveSystem();
  Redveins();
  Germs();
  Spot();
  if (laser) laser->laserinitialization();
  if (bud) bud->budinitizalization();
  Slide(kShownY);
}

void ButterflyMinigame::Redveins() const {
  // The alpha is put back to 1 because a mark may have been faded in an earlier game; showing its
  // node alone would not restore it.
  for (const auto& vein : ShowSome(redveins, clinic::IOLaser::kVeins)) ShowSprite(vein->GetNode());
}

void ButterflyMinigame::Germs() const {
  for (const auto& germ : ShowSome(germs, clinic::IOLaser::kGerms)) germ->GetNode().SetLocalScale(Vec3(1, 1, 0));
}

void ButterflyMinigame::Spot() const {
  for (const auto& white : ShowSome(spot, CottonBud::kSpots)) ShowSprite(white->GetNode());
}

void ButterflyMinigame::Slide(float y) const {
  const Vec3 at = newgame->Position();
  newgame->MoveTo(Vec3(at.x, y, at.z), core::LerpFunction::GetLerpFunction(Ease::linear, kFrameTime * kSlide));
}

// Once for each opening: a second ending would close an eye opened meanwhile.
void ButterflyMinigame::EndGame() {
  // If someone leaves the chair within the delay after the bud has ended the game, IsOpen is still
  // true and the chair calls this again; isEnding turns that second call away.
  if (!isOpen || isEnding || !newgame) return;
  isEnding = true;
  MinigameSound();
  Slide(kHiddenY);
  ending = Start(Disabling());
}

void ButterflyMinigame::MinigameSound() const {
  if (!audioSc || !gamesound.Key) return;
  audioSc->Stop();
  gamesound.PlayOn(*audioSc);
}

Routine ButterflyMinigame::Disabling() {
  // The flags are cleared only after the marks are hidden, so the next opening draws from marks
  // already put away. The references are tested after the wait, since they may have emptied
  // meanwhile.
  co_await Seconds(kLinger);
  StopSound(audioSc);
  if (eyechair) eyechair->Disabling();
  if (newgame) newgame->GetNode().SetActive(false);
  isOpen = false;
  isEnding = false;
}

bool ButterflyMinigame::IsBudDone() const { return !bud || bud->IsDone(); }

// A missing laser counts as done, so the bud alone can then end the game.
bool ButterflyMinigame::IsLaserDone() const { return !laser || laser->IsDone(); }

// The chair

void Minigame_Chair::Init() { IOChair::Init(); }

void Minigame_Chair::OnChildRemoved(IEntity& removed) {
  // EndGame only starts the delayed clean-up, so the base class removes the child well before the
  // marks and tools disappear.
  if (minigame && minigame->IsOpen()) minigame->EndGame();
  IOChair::OnChildRemoved(removed);
}

void Minigame_Chair::Disabling() const {
  if (minigame) {
    for (const auto& mark : minigame->redveins) {
      if (mark) mark->GetNode().SetActive(false);
    }
    for (const auto& mark : minigame->germs) {
      if (mark) mark->GetNode().SetActive(false);
    }
    for (const auto& mark : minigame->spot) {
      if (mark) mark->GetNode().SetActive(false);
    }
  }
  if (laser) {
    if (laser->disable) laser->disable->SetEnabled(false);
    if (laser->areaoflaser) laser->areaoflaser->SetEnabled(false);
    if (laser->greenlight) laser->greenlight->SetActive(false);
  }
  // Switching the bud's sprite off also makes its IsDone true, which lasts until
  // budinitizalization switches it on again.
  if (bud) {
    if (bud->disable) bud->disable->SetEnabled(false);
    if (bud->areaofbud) bud->areaofbud->SetEnabled(false);
  }
}

// The cotton bud

void CottonBud::Init() {
  IOSimple::Init();
  id = ID::LASERBEAM;
  onReleaseFilter.AddInteractors({ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND,
                                  ID::BOUNDARIES, ID::BASKET, ID::DUSTBIN, ID::GAP, ID::TRASH, ID::WHITESPOT});
  // This sprite doubles as the bud's state: enabled means there is still work to do, disabled
  // means done.
  disable = Get<SpriteRenderer>();
  areaofbud = TouchCollider();
  audioSc = GetNode().GetOrAdd<AudioSource>();
  gamesound.Key = core::SoundManager::GetAudioKey(gamesound.Key, "");
}

void CottonBud::budinitizalization() {
  // The count has to restart with each opening, as Invoke acts only when it equals kSpots exactly.
  r = 0;
  if (budtransform) {
    MoveTo(budtransform->Position());
    GetNode().SetParent(budtransform);
  }
  if (areaofbud) areaofbud->SetEnabled(true);
  if (disable) disable->SetEnabled(true);
}

void CottonBud::IUpdate() {
  if (isHovering && ins) {
    if (audioSc && gamesound.Key) {
      audioSc->Stop();
      gamesound.PlayOn(*audioSc);
    }
    if (const Ref<SpriteRenderer> white = ins->Get<SpriteRenderer>()) {
      // Each update under hover takes 0.05 off the alpha, so a spot starting at 1 needs about 17
      // updates to reach 0.15 and vanish.
      if (white->color.a > 0.15F) white->color.a -= 0.05F;
      // ins still points at the spot after it is hidden; the active test keeps one spot from being
      // counted again on later updates.
      if (white->color.a <= 0.15F && ins->GetNode().IsActiveSelf()) {
        ins->GetNode().SetActive(false);
        if (++r == kSpots) Invoke();
      }
    }
  }
  IOSimple::IUpdate();
}

void CottonBud::Invoke() {
  if (r != kSpots) return;
  // The sprite goes off before the laser is asked about, so the bud reads as done even when the
  // laser still has work and the game stays open.
  if (disable) disable->SetEnabled(false);
  if (areaofbud) areaofbud->SetEnabled(false);
  if (!iSystem) return;
  const Ref<clinic::IEyeCheck> check = iSystem->GetNode().GetInChildren<clinic::IEyeCheck>(Search::All);
  if (check && check->IsLaserDone()) check->EndGame();
}

bool CottonBud::IsDone() const { return disable && !disable->IsEnabled(); }

// The base step is what lets the bud hover the spots.
Vec3 CottonBud::OnPositionUpdate(Vec3 newPosition) {
  if (scrollingarea) {
    const Rect range = scrollingarea->ShapeBounds();
    newPosition.x = std::clamp(newPosition.x, range.min.x, range.max.x);
    // The lower edge is raised by 0.5, and the upper one is kept from falling below it because
    // std::clamp needs ordered limits. For an area from 0 to 0.3, both limits become 0.5.
    newPosition.y = std::clamp(newPosition.y, range.min.y + 0.5F, std::max(range.min.y + 0.5F, range.max.y));
  }
  return IOSimple::OnPositionUpdate(newPosition);
}

// Let go, it goes back to its place on the eye's tray.
void CottonBud::OnReleased() {
  // Wiping happens during hover, in IUpdate, so a release has nothing to hand to the spot
  // underneath.
  hoverInteractor = nullptr;
  if (!budtransform) return;
  GetNode().SetParent(budtransform);
  MoveToLocal(Vec3(0));
}

Ref<core::IObject> CottonBud::OnPointerUp(Vec2 worldPoint, int pointerId) {
  isHovering = false;
  return IOSimple::OnPointerUp(worldPoint, pointerId);
}

bool CottonBud::OnHoverEnter(IEntity& interactor) {
  if (interactor.id != ID::WHITESPOT) {
    // Entering anything else stops the wiping at once, though ins keeps the last spot.
    isHovering = false;
    return false;
  }
  isHovering = true;
  ins = interactor.GetNode().GetInParents<clinic::IOWhitespot>();
  return true;
}

bool CottonBud::OnHover(IEntity& interactor) {
  if (interactor.id != ID::WHITESPOT) return false;
  isHovering = true;
  return true;
}

void CottonBud::OnHoverExit(IEntity& /*interactor*/) {
  StopSound(audioSc);
  isHovering = false;
}

}  // namespace lumo::minigames
