#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::balcony_cinema {

class IOPanelItem;
class IOBalloon;

/// The balcony's board of weather buttons. One button's show runs at a time; what is let go over the board drops to
/// its foot.
class IEPanel : public core::IEntity {
  LUMO_COMPONENT(IEPanel, IEntity, canObstruct)

 public:
  void Init() override;
  bool OnObstructInteractee(core::IObject& interactee) override;

  /// Every other button's show at once; a show that is still running is left to run.
  Routine EverythingAtOnce();

  bool canObstruct = true;
  std::vector<Ref<IOPanelItem>> _panelItems;
  bool playingAnim = false;
};

/// A button of the board: a tap plays its show, pressed in and sounding while it lasts.
class IOPanelItem : public core::IObject {
  LUMO_COMPONENT(IOPanelItem, IObject, animSound, loopSFX, overrideSFX, parentObject, pressedLook, releasedLook)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  Routine PlayAnim_();

  /// The show itself.
  virtual Routine PlayAnim();

  /// Whether its show runs, from its button or from the everything-at-once button.
  bool IsShowing() const { return static_cast<bool>(show); }

  /// Starts the show unless it runs already.
  RoutineHandle StartShow();

  Sound animSound;
  bool loopSFX = true;
  bool overrideSFX = false;
  Ref<AudioSource> _audioSource;
  Ref<Node> parentObject;
  Ref<Node> pressedLook;
  Ref<Node> releasedLook;
  Ref<IEPanel> controllerPanel;

 private:
  void ShowPressed(bool pressed) const;

  RoutineHandle show;
};

/// Plays "TapAnim" once on the show's animator.
class IOPanelItemAnimator : public IOPanelItem {
  LUMO_COMPONENT(IOPanelItemAnimator, IOPanelItem, AnimSFX)

 public:
  void Init() override;
  Routine PlayAnim() override;

  /// For the show's animation.
  void AnimSFX() { PlaySound(animSound); }

  Ref<Animator> _targetAnimator;
};

/// Balloons rise across the balcony, one after another, and pop at a touch.
class IOPanelItemAnimatorBalloonAnim : public IOPanelItemAnimator {
  LUMO_COMPONENT(IOPanelItemAnimatorBalloonAnim, IOPanelItemAnimator, balloonPopulation, balloons)

 public:
  void Init() override;
  Routine PlayAnim() override;
  void BalloonUsedUp(IOBalloon& balloon);

  float balloonPopulation = 24;
  std::vector<Template<IOBalloon>> balloons;
  std::vector<Ref<IOBalloon>> _balloonPool;
  float _leftLimit = 0;
  float _rightLimit = 0;
};

/// Rain or snow that thickens, falls a while and thins out again.
class IOPanelItemAnimatorRainSnow : public IOPanelItemAnimator {
  LUMO_COMPONENT(IOPanelItemAnimatorRainSnow, IOPanelItemAnimator, rainSnowParent)

 public:
  void Init() override;
  Routine PlayAnim() override;
  Routine ChangeRainSnowSpriteAlpha(Ref<SpriteRenderer> spriteRenderer, float targetAlpha);

  Ref<Node> rainSnowParent;
  std::vector<Ref<SpriteRenderer>> _rainSnowRenderers;
};

/// Every other show of the board at once.
class IOPanelItemETO : public IOPanelItem {
  LUMO_COMPONENT(IOPanelItemETO, IOPanelItem)

 public:
  Routine PlayAnim() override;
};

/// Particles for a while.
class IOPanelItemParticleEffect : public IOPanelItem {
  LUMO_COMPONENT(IOPanelItemParticleEffect, IOPanelItem, animTime)

 public:
  void Init() override;
  Routine PlayAnim() override;
  virtual void OnParticleEffectBegin() {}
  virtual void OnParticleEffectEnd() {}

  float animTime = 7;
  std::vector<Ref<ParticleSystem>> _particleSystems;
};

/// Lightning and thunder that shake the room.
class IOPanelItemStorm : public IOPanelItemParticleEffect {
  LUMO_COMPONENT(IOPanelItemStorm, IOPanelItemParticleEffect, earthquakeMagnitude)

 public:
  void OnParticleEffectBegin() override;

  float earthquakeMagnitude = 0.5F;
};

/// A balloon of the balloon show. It can only be tapped, which pops it; nobody keeps it.
class IOBalloon : public core::IObject {
  LUMO_COMPONENT(IOBalloon, IObject, balloonPopSFX)

 public:
  void Init() override;
  void SetupAndStartMotion(float upSpeed);
  Routine WaitForMoveTo();
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  core::SavedBy Keeper() const override { return core::SavedBy::Nobody; }

  /// Whether it is rising, or popping.
  bool IsFlying() const { return static_cast<bool>(flight); }

  Sound balloonPopSFX;
  Ref<Node> _balloon;
  Ref<ParticleSystem> _poofEffect;
  bool _isTapped = false;

 private:
  RoutineHandle flight;
};

}  // namespace lumo::balcony_cinema
