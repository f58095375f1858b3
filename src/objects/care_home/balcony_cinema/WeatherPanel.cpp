/*
 * Runs a board of buttons that each play a show: an animation, balloons, rain or snow, particles,
 * or the other shows together. A tap goes from OnTap to PlayAnim_, which puts the pressed look and
 * the sound around StartShow, and StartShow runs the button's virtual PlayAnim. The panel's
 * playingAnim flag is up for the length of PlayAnim_ and turns further taps down. EverythingAtOnce
 * calls StartShow directly, so the shows it starts have no pressed look or button sound. Balloons
 * go back to their show's pool when their flight ends.
 */
#include "objects/care_home/balcony_cinema/WeatherPanel.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::balcony_cinema {

using namespace core;

namespace {

constexpr float kLimitInset = 2;     // of the balloons' flight, from the room's ends
constexpr float kPopSeconds = 1.5F;  // the poof shows so long
constexpr float kFadeCloseEnough = 0.25F;

}  // namespace

LUMO_DEFINE(IEPanel);
LUMO_DEFINE(IOPanelItem);
LUMO_DEFINE(IOPanelItemAnimator);
LUMO_DEFINE(IOPanelItemAnimatorBalloonAnim);
LUMO_DEFINE(IOPanelItemAnimatorRainSnow);
LUMO_DEFINE(IOPanelItemETO);
LUMO_DEFINE(IOPanelItemParticleEffect);
LUMO_DEFINE(IOPanelItemStorm);
LUMO_DEFINE(IOBalloon);

// The board

void IEPanel::Init() {
  id = ID::PANEL;
  _panelItems = GetNode().GetAllInChildren<IOPanelItem>(Search::All);
  for (const Ref<IOPanelItem>& item : _panelItems) item->controllerPanel = this;
}

bool IEPanel::OnObstructInteractee(IObject& interactee) {
  if (!canObstruct) return false;
  // The interactee keeps its own z, so the drop does not change its depth.
  const Vec3 place = WithZ(interactee.PositionAfterSettingBottom(Bottom()), interactee.Position().z);
  interactee.MoveTo(place, LerpFunction::GetGroundHitFunction());
  return true;
}

Routine IEPanel::EverythingAtOnce() {
  for (const Ref<IOPanelItem>& item : _panelItems) {
    // A show that runs already goes on as it is: started twice, it would be hidden by the first run's end.
    if (item && !item->As<IOPanelItemETO>() && !item->IsShowing()) item->StartShow();
  }
  // The shows are started but not waited for: this ends after a frame, the button that called it
  // comes up again, and the board takes taps while the shows go on.
  co_await NextFrame();
}

// A button

void IOPanelItem::Init() {
  isStatic = true;
  id = ID::PANEL_BUTTON;
  if (parentObject) parentObject->SetActive(false);
  ShowPressed(false);
  if (loopSFX) {
    // A looping sound needs a source of its own, so that PlayAnim_ can stop it when the show ends.
    _audioSource = Get<AudioSource>();
    if (!_audioSource) _audioSource = GetNode().Add<AudioSource>();
    _audioSource->clip = SoundManager::GetAudioClip(animSound.Key());
    _audioSource->loop = true;
    _audioSource->Stop();
  } else {
    animSound = SoundManager::GetAudioClip(animSound.Key());
  }
}

bool IOPanelItem::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (controllerPanel && controllerPanel->playingAnim) return false;
  Start(PlayAnim_());
  return true;
}

Routine IOPanelItem::PlayAnim_() {
  if (controllerPanel) controllerPanel->playingAnim = true;
  ShowPressed(true);
  if (!overrideSFX) {
    if (loopSFX && _audioSource) {
      _audioSource->Play();
    } else {
      PlaySound(animSound);
    }
  }
  // If the everything-at-once button has already started this show, StartShow returns the running
  // one, and the pressed look and looping sound last until that one ends.
  co_await StartShow();
  if (!overrideSFX && loopSFX && _audioSource) _audioSource->Stop();
  ShowPressed(false);
  if (controllerPanel) controllerPanel->playingAnim = false;
}

RoutineHandle IOPanelItem::StartShow() {
  if (!show) show = Start(PlayAnim());
  return show;
}

Routine IOPanelItem::PlayAnim() { co_return; }

void IOPanelItem::ShowPressed(bool pressed) const {
  // Both looks are needed for the swap; with only one, it is left as it is, so the button does not
  // vanish when pressed or released.
  if (!pressedLook || !releasedLook) return;
  pressedLook->SetActive(pressed);
  releasedLook->SetActive(!pressed);
}

// An animation

void IOPanelItemAnimator::Init() {
  IOPanelItem::Init();
  if (parentObject) _targetAnimator = parentObject->GetInChildren<Animator>(Search::All);
}

Routine IOPanelItemAnimator::PlayAnim() {
  if (parentObject) parentObject->SetActive(true);
  if (_targetAnimator) {
    _targetAnimator->Play("TapAnim");
    // Gives the animator a frame to enter TapAnim; before that, the time read below could still
    // belong to the state it was in.
    co_await NextFrame();
    while (_targetAnimator && _targetAnimator->NormalizedTime(0) <= 1) co_await NextFrame();
  }
  if (parentObject) parentObject->SetActive(false);
}

// Balloons

void IOPanelItemAnimatorBalloonAnim::Init() {
  IOPanelItemAnimator::Init();
  const Rect room = iSystem->Extent();
  _leftLimit = room.min.x + kLimitInset;
  _rightLimit = room.max.x - kLimitInset;
}

Routine IOPanelItemAnimatorBalloonAnim::PlayAnim() {
  if (!parentObject || balloons.empty()) co_return;
  parentObject->SetActive(true);
  std::vector<Ref<IOBalloon>> flying;
  // Starts are spread evenly from left to right. With limits of -8 and 8 and 24 balloons, they are
  // 16 / 24, about 0.67, apart: the first is at -8 and the last at about 7.33, one step short of
  // the right limit.
  for (int i = 0; static_cast<float>(i) < balloonPopulation; ++i) {
    const float share = static_cast<float>(i) / balloonPopulation;
    const Vec3 start{_leftLimit + (_rightLimit - _leftLimit) * share, parentObject->Position().y,
                     parentObject->Position().z};
    Ref<IOBalloon> balloon;
    if (_balloonPool.empty()) {
      balloon = SpawnStock(Random().Pick(balloons), start);
      balloon->GetNode().SetParent(parentObject);
    } else {
      const int pick = Random().Range(0, static_cast<int>(_balloonPool.size()));
      balloon = _balloonPool[pick];
      // Out of the pool while it flies, a balloon cannot be picked again until BalloonUsedUp puts
      // it back.
      _balloonPool.erase(_balloonPool.begin() + pick);
      balloon->SetPosition(start);
    }
    balloon->SetupAndStartMotion(Random().Range(0.1F, 0.5F));
    flying.push_back(balloon);
    co_await Seconds(Random().Range(0.0F, 2.0F));
  }
  // A balloon reused during the same show is listed twice, which does not matter, as it is only
  // asked whether it still flies. The parent holds them all, so it is hidden after the last is
  // done.
  while (std::ranges::any_of(flying, [](const Ref<IOBalloon>& each) { return each && each->IsFlying(); })) {
    co_await NextFrame();
  }
  parentObject->SetActive(false);
}

void IOPanelItemAnimatorBalloonAnim::BalloonUsedUp(IOBalloon& balloon) { _balloonPool.emplace_back(balloon); }

void IOBalloon::Init() {
  id = ID::BALLOON;
  isStatic = true;
  balloonPopSFX = SoundManager::GetAudioKey(balloonPopSFX, "");
  const std::vector<Ref<Node>> parts = GetNode().Children();
  if (!parts.empty()) _balloon = parts[0];
  if (parts.size() > 1) _poofEffect = parts[1]->Get<ParticleSystem>();
}

void IOBalloon::SetupAndStartMotion(float upSpeed) {
  _isTapped = false;
  GetNode().SetActive(true);
  // The balloon's foot goes to the top of the room, so it has left the view before it is switched
  // off.
  const Vec3 top = WithZ(PositionAfterSettingBottom(iSystem->Extent().max.y), Position().z);
  MoveTo(top, LerpFunction::GetLerpFunction(Ease::outCubic, kFrameTime * upSpeed));
  Restart(flight, WaitForMoveTo());
}

Routine IOBalloon::WaitForMoveTo() {
  co_await NextFrame();
  while (moveRoutine) co_await NextFrame();
  // The move ends either at the top or because OnTap stopped it, and only the flag tells the two
  // apart.
  if (_isTapped) {
    if (_balloon) _balloon->SetActive(false);
    if (_poofEffect) _poofEffect->Play();
    co_await Seconds(kPopSeconds);
  }
  GetNode().SetActive(false);
  // The picture was hidden for the poof and must be back on before the balloon is launched from
  // the pool again.
  if (_balloon) _balloon->SetActive(true);
  const Ref<Node> above = GetNode().Parent();
  const Ref<IOPanelItemAnimatorBalloonAnim> show =
      above ? above->GetInParents<IOPanelItemAnimatorBalloonAnim>() : nullptr;
  if (show) show->BalloonUsedUp(*this);
}

bool IOBalloon::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // Set before the move is stopped, because WaitForMoveTo reads it once it sees that the move has
  // ended.
  _isTapped = true;
  moveRoutine.Stop();
  PlaySound(balloonPopSFX);
  return true;
}

Ref<IObject> IOBalloon::OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) { return this; }

Ref<IObject> IOBalloon::OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) { return nullptr; }

Ref<IObject> IOBalloon::OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) { return this; }

// Rain and snow

void IOPanelItemAnimatorRainSnow::Init() {
  IOPanelItemAnimator::Init();
  if (!rainSnowParent) return;
  rainSnowParent->SetActive(false);
  _rainSnowRenderers = rainSnowParent->GetAllInChildren<SpriteRenderer>(Search::All);
  // Clear from the start, so that the first show fades in.
  for (const Ref<SpriteRenderer>& sprite : _rainSnowRenderers) sprite->color.a = 0;
}

Routine IOPanelItemAnimatorRainSnow::PlayAnim() {
  if (parentObject) parentObject->SetActive(true);
  co_await Seconds(1.5F);
  if (rainSnowParent) rainSnowParent->SetActive(true);
  for (const Ref<SpriteRenderer>& sprite : _rainSnowRenderers) {
    // The fades are not waited for, so they overlap, each starting up to half a second after the
    // one before.
    Start(ChangeRainSnowSpriteAlpha(sprite, 1));
    co_await Seconds(Random().Range(0.0F, 0.5F));
  }
  // This also lets the last fade-in finish before the fade-outs begin; two fades on one sprite
  // would pull its alpha both ways.
  co_await Seconds(5);
  co_await NextFrame();
  for (const Ref<SpriteRenderer>& sprite : _rainSnowRenderers) {
    Start(ChangeRainSnowSpriteAlpha(sprite, 0));
    co_await Seconds(Random().Range(0.0F, 0.2F));
  }
  if (parentObject) parentObject->SetActive(false);
  co_await NextFrame();
  if (rainSnowParent) rainSnowParent->SetActive(false);
}

Routine IOPanelItemAnimatorRainSnow::ChangeRainSnowSpriteAlpha(Ref<SpriteRenderer> spriteRenderer, float targetAlpha) {
  // Each frame closes a share of the remaining gap, so the fade slows down and would barely reach
  // its target; it stops once the gap is 0.25 or less. From 0 towards 1 it ends at about 0.75,
  // after roughly ln(4) / 3 = 0.46 seconds, and from there towards 0 it ends just under 0.25.
  while (spriteRenderer && std::abs(spriteRenderer->color.a - targetAlpha) > kFadeCloseEnough) {
    spriteRenderer->color.a += (targetAlpha - spriteRenderer->color.a) * kFrameTime * 3;
    co_await NextFrame();
  }
}

// Everything at once

Routine IOPanelItemETO::PlayAnim() {
  if (controllerPanel) co_await Start(controllerPanel->EverythingAtOnce());
}

// Particles

void IOPanelItemParticleEffect::Init() {
  IOPanelItem::Init();
  _particleSystems = GetNode().GetAllInChildren<ParticleSystem>(Search::All);
}

Routine IOPanelItemParticleEffect::PlayAnim() {
  if (parentObject) parentObject->SetActive(true);
  OnParticleEffectBegin();
  co_await Seconds(animTime);
  for (const Ref<ParticleSystem>& each : _particleSystems) each->Stop();
  // Particles already in the air get time to go out; hiding the parent at once would cut them off.
  while (std::ranges::any_of(_particleSystems,
                             [](const Ref<ParticleSystem>& each) { return each && each->IsPlaying(); })) {
    co_await NextFrame();
  }
  OnParticleEffectEnd();
  if (parentObject) parentObject->SetActive(false);
}

// The shake is given the length of the particles' main run, 7 seconds by default; the time the
// last particles take to go out is not counted in it.
void IOPanelItemStorm::OnParticleEffectBegin() { iSystem->EarthQuake(animTime, earthquakeMagnitude); }

}  // namespace lumo::balcony_cinema
