#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "engine/system/Event.h"

namespace lumo {
class Collider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::characters {
class CharacterBehaviour;
}

namespace lumo::minigames {

class PlayArea_MiniGame;

/// A ball that a spot on the sports field shoots. It flies by its own few rules inside the spot's bounce area, rolls
/// as it goes, and shrinks away once it has lain still for a while. A finger cannot pick it up, and no room or hand
/// keeps it: the spot makes a new one whenever a player stands on it.
class PlayArea_Ball : public core::IObject {
  LUMO_COMPONENT(PlayArea_Ball, IObject, gravity, friction, elasticity)

 public:
  /// A ball's rest test needs each step below this, so a ground pull as strong never lets a ball lie still.
  static constexpr float kRestingStep = 0.0316F;  // units per physics step: the root of 0.001

  void Init() override;
  void OnFixedUpdate() override;
  core::SavedBy Keeper() const override { return core::SavedBy::Nobody; }

  Ref<core::IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<core::IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<core::IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  void OnSelected() override {}
  void OnReleased() override {}
  void OnMoved(Vec2 moveVector) override;
  /// A tap on a ball that waits to be shot is one on the spot that placed it.
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// The spot that placed it, and whose goal or basket it counts for.
  void ServedBy(PlayArea_MiniGame& area) { playArea = &area; }

  /// Sends the ball off from where it is; `step` is its first move in one physics step. Ignored while it flies.
  void SetUpSimulation(PlayArea_MiniGame& area, float zOrder, Vec3 step);
  void SetCeilingHeight(float height) { ceilingHeight = height; }
  void StopBounceSimulation() { simulate = false; }

  bool IsFlying() const { return simulate; }
  bool GoalMade() const { return goalMade; }
  bool IsStopped() const { return isStopped; }
  float CeilingHeight() const { return ceilingHeight; }
  Vec3 Velocity() const { return velocity; }

  Event<> OnGoalSuccedded;
  Event<> OnStopped;  // it has lain still, shrunk away, and is going

  float gravity = -0.014F;   // added to the upward step at each physics step
  float friction = 0.01F;    // share of the step lost at each physics step
  float elasticity = 0.75F;  // share of the step kept on a bounce

 protected:
  virtual void CalculateWinConditions();
  /// Whether the ball's middle is within that box.
  bool IsCentreIn(const Ref<Collider>& box) const;

  Ref<PlayArea_MiniGame> playArea;
  bool goalMade = false;
  bool isStopped = false;
  float idleTime = 0;  // seconds of slow steps, added up

 private:
  void SimulateBounce();
  void CountRest();

  Vec3 newPosition{0};
  Vec3 oldPosition{0};
  Vec3 velocity{0};
  bool simulate = false;
  float groundLevel = 0;
  float ceilingHeight = 0;
  float leftLimit = 0;
  float rightLimit = 0;
  Vec2 colliderSize{0};  // half the ball's box
};

/// Scores when its middle passes through the goal's mouth, once.
class PlayArea_Football : public PlayArea_Ball {
  LUMO_COMPONENT(PlayArea_Football, PlayArea_Ball)

 protected:
  void CalculateWinConditions() override;
};

/// Scores when it drops through the ring: first through the box above it, then through the one below, once.
class PlayArea_BasketBall : public PlayArea_Ball {
  LUMO_COMPONENT(PlayArea_BasketBall, PlayArea_Ball)

 public:
  /// The highest a basketball flies, in the world, whatever the view: the hoop hangs below it.
  static constexpr float kCeiling = -0.5F;

  void Init() override;

 protected:
  void CalculateWinConditions() override;

 private:
  bool reachedPoint1 = false;
};

/// A spot on the sports field where a character shoots at a goal or a basket. A character dropped on it steps on and
/// is given a ball; an arrow swings until a tap fixes the direction, then a bar pulses until a second tap fixes the
/// power and shoots. Once the ball has come to rest and gone, the next one is placed. Nothing of it is saved.
class PlayArea_MiniGame : public core::IObject {
  LUMO_COMPONENT(PlayArea_MiniGame, IObject, isPlayAreaLeftSide, footSpriteRenderer, powerbar, bounceAreaCollider,
                 goalCollider, basketCollider01, baskeCollider02, ballZ, minForce, maxForce, aimTransform,
                 winParticleSystem, playBall, footBallHitSound, basketBallHitSound, winSound)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;
  void IUpdate() override;
  // The spot is never picked up.
  Ref<core::IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<core::IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<core::IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// Makes the next ball and puts it beside the character, or in a basketball player's left hand.
  void PlaceBallAtPos(core::IObject& player);
  Routine RotateAim();
  /// Shows or hides the arrow and the power bar, emptying the bar. The shot stays as it is.
  void ToggleAimSetup(bool value);
  void SpawnNewBall();
  void PlayConfettiEffect();

  Ref<characters::CharacterBehaviour> Character() const { return character; }
  Ref<PlayArea_Ball> CurrentBall() const { return currentBall; }
  bool AimFixed() const { return aimFixed; }
  bool PowerFixed() const { return powerFixed; }
  float BallForce() const { return ballForce; }
  /// A ball is placed and not yet shot.
  bool IsBallWaiting() const { return currentBall && !powerFixed; }

  bool isPlayAreaLeftSide = false;
  Ref<SpriteRenderer> footSpriteRenderer;
  Ref<SpriteRenderer> powerbar;  // shows the power as the level of its clipping material
  Ref<Collider> bounceAreaCollider;
  Ref<Collider> goalCollider;
  Ref<Collider> basketCollider01;  // above the ring
  Ref<Collider> baskeCollider02;   // below the ring
  float ballZ = 8;                 // the character stands half a unit behind
  float minForce = 0.1F;           // the first step of a shot at no power, in units per physics step
  float maxForce = 0.4F;           // and at full power
  Ref<Node> aimTransform;          // the arrow; its first child is its tip
  Ref<ParticleSystem> winParticleSystem;
  std::vector<Template<PlayArea_Ball>> playBall;  // the first is the one played
  Sound footBallHitSound;
  Sound basketBallHitSound;
  Sound winSound;

 private:
  void Shoot();
  void SetPower(float value) const;
  void StopAiming();

  float ballForce = 0;
  bool aimFixed = false;
  bool powerFixed = false;
  Ref<characters::CharacterBehaviour> character;
  RoutineHandle aiming;
  Ref<PlayArea_Ball> currentBall;
};

}  // namespace lumo::minigames
