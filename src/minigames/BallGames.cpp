#include "minigames/BallGames.h"

#include <glm/geometric.hpp>

#include "characters/CharacterBehaviour.h"
#include "characters/parts/CharacterHand.h"
#include "core/ID.h"
#include "core/LerpFunction.h"
#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "engine/system/Math.h"
#include "minigames/FootMarker.h"

namespace lumo::minigames {

using characters::CharacterBehaviour;
using characters::CharacterHand;
using core::IObject;
using core::SoundManager;
namespace ID = core::ID;

LUMO_DEFINE(PlayArea_Ball);
LUMO_DEFINE(PlayArea_Football);
LUMO_DEFINE(PlayArea_BasketBall);
LUMO_DEFINE(PlayArea_MiniGame);

namespace {

constexpr float kAimDelay = 0.5F;         // seconds between a ball's placing and the arrow's first swing
constexpr float kBallBeside = 2;          // from the spot's middle to the ball, towards the target
constexpr float kBehindBall = 0.5F;       // how much deeper the player stands than the ball
constexpr float kStepOnto = 0.1F;         // share of the way onto the spot in a frame
constexpr float kRightWallReturn = 0.5F;  // the right wall sends a ball back with half the left wall's bounce
constexpr float kRestingSpeed = 0.001F;   // a step shorter than its root counts as lying still (squared)
constexpr float kRestTime = 2;            // seconds of lying still before a ball goes
constexpr float kGone = 1e-4F;            // a scale this small has shrunk away

struct AimRange {
  float from;  // degrees anticlockwise from the right
  float to;
};
constexpr AimRange kFootballRight{0, 45};
constexpr AimRange kFootballLeft{180, 135};
constexpr AimRange kBasketball{50, 65};

}  // namespace

// The ball

void PlayArea_Ball::Init() {
  id = ID::BALL;
  const Rect box = MainCollider().Bounds();
  colliderSize = Vec2(box.Width(), box.Height()) / 2.0F;
  if (iSystem) ceilingHeight = iSystem->cameraPosition.y + iSystem->cameraSize.y / 2 - colliderSize.y;
  newPosition = oldPosition = Position();
}

void PlayArea_Ball::SetUpSimulation(PlayArea_MiniGame& area, float zOrder, Vec3 step) {
  if (simulate) return;
  playArea = &area;
  if (area.bounceAreaCollider) {
    const Rect bounds = area.bounceAreaCollider->Bounds();
    groundLevel = bounds.min.y + colliderSize.y;
    leftLimit = bounds.min.x + colliderSize.x;
    rightLimit = bounds.max.x - colliderSize.x;
  }
  const Vec3 at = Position();
  newPosition = Vec3(at.x, at.y, zOrder);
  oldPosition = newPosition - step;
  simulate = true;
}

void PlayArea_Ball::OnFixedUpdate() {
  if (simulate) SimulateBounce();
  // Once shrunk away it tells its spot, which places the next ball, and goes.
  if (isStopped && !GetNode().IsDoomed() && std::abs(GetNode().LocalScale().x) <= kGone) {
    simulate = false;
    OnStopped.Raise();
    GetNode().Destroy();
  }
}

// The step of the last frame, less friction, plus the pull of the ground. A bounce on a limit turns the next step back,
// shortened: the corrections show from the next step on, as the ball has already been placed.
void PlayArea_Ball::SimulateBounce() {
  const float keep = 1 - friction;
  velocity = Vec3((newPosition.x - oldPosition.x) * keep, (newPosition.y - oldPosition.y) * keep + gravity,
                  (newPosition.z - oldPosition.z) * keep);
  oldPosition = newPosition;
  newPosition += velocity;
  SetPosition(newPosition);

  if (newPosition.y <= groundLevel || newPosition.y >= ceilingHeight) {
    const float limit = newPosition.y <= groundLevel ? groundLevel : ceilingHeight;
    newPosition.y = limit;
    oldPosition.y = limit + velocity.y * elasticity;
  }
  if (newPosition.x <= leftLimit) {
    newPosition.x = leftLimit;
    oldPosition.x = leftLimit + velocity.x * elasticity;
  } else if (newPosition.x >= rightLimit) {
    newPosition.x = rightLimit;
    oldPosition.x = rightLimit + velocity.x * elasticity * kRightWallReturn;
  }
  CalculateWinConditions();
  CountRest();
}

void PlayArea_Ball::CalculateWinConditions() {}

// Slow steps add up, even when the ball speeds up again between them.
void PlayArea_Ball::CountRest() {
  if (isStopped || glm::dot(velocity, velocity) >= kRestingSpeed) return;
  idleTime += kFixedStepTime;
  if (idleTime < kRestTime) return;
  isStopped = true;
  SetLocalScaleLerped(Vec3(0));
}

bool PlayArea_Ball::IsCentreIn(const Ref<Collider>& box) const {
  return box && box->Bounds().Contains(Vec2(Position()));
}

bool PlayArea_Ball::OnTap(Vec2 worldPoint, int pointerId) {
  return playArea && playArea->CurrentBall() == this && playArea->IsBallWaiting() &&
         playArea->OnTap(worldPoint, pointerId);
}

// It rolls as it travels: a turn of one radian for each unit.
void PlayArea_Ball::OnMoved(Vec2 moveVector) {
  GetNode().SetRotation(GetNode().Rotation() * RotationZ(glm::degrees(-moveVector.x)));
  IObject::OnMoved(moveVector);
}

void PlayArea_Football::CalculateWinConditions() {
  if (goalMade || !playArea || !IsCentreIn(playArea->goalCollider)) return;
  goalMade = true;
  OnGoalSuccedded.Raise();
}

void PlayArea_BasketBall::Init() {
  PlayArea_Ball::Init();
  SetCeilingHeight(kCeiling);
}

// Only a ball that drops through the ring counts: through the box above it first, then through the one below.
void PlayArea_BasketBall::CalculateWinConditions() {
  if (goalMade || !playArea) return;
  if (IsCentreIn(playArea->basketCollider01)) reachedPoint1 = true;
  if (reachedPoint1 && IsCentreIn(playArea->baskeCollider02)) {
    goalMade = true;
    OnGoalSuccedded.Raise();
  }
}

// The spot

void PlayArea_MiniGame::Init() {
  isStatic = true;
  id = ID::PLAYAREA;
  if (aimTransform) aimTransform->SetActive(false);
  if (footSpriteRenderer) footSpriteRenderer->color = footSpriteRenderer->color.WithAlpha(0);
  if (powerbar) powerbar->GetNode().SetActive(false);
  if (winParticleSystem) winParticleSystem->Stop();
  footBallHitSound = SoundManager::GetAudioKey(footBallHitSound, "");
  basketBallHitSound = SoundManager::GetAudioKey(basketBallHitSound, "");
  winSound = SoundManager::GetAudioKey(winSound, "");
}

void PlayArea_MiniGame::IUpdate() {
  IObject::IUpdate();
  if (character || !footSpriteRenderer || !iSystem) return;
  ShowFootMarker(*footSpriteRenderer, *iSystem);
}

bool PlayArea_MiniGame::OnHandleInteractee(IObject& interactee) {
  const Ref<CharacterBehaviour> dropped = interactee.Get<CharacterBehaviour>();
  if (character || !dropped) return false;
  character = dropped;
  interactee.SetParent(this);
  Vec3 target = interactee.PositionAfterSettingBottom(Position().y);
  target.x = Position().x;
  target.z = ballZ + kBehindBall;
  // The ball comes once the player stands on the spot, and only if the same player still does.
  const auto arrived = [spot = Ref(this), player = Ref(dropped)](IObject& moved) {
    if (spot && player && spot->character == player) spot->PlaceBallAtPos(moved);
  };
  interactee.MoveTo(target, {.function = Ease::outQuad, .step = kStepOnto, .OnFinish = arrived});
  if (footSpriteRenderer) footSpriteRenderer->color = Color{1, 1, 1, 1};
  return true;
}

void PlayArea_MiniGame::PlaceBallAtPos(IObject& player) {
  if (playBall.empty() || !playBall.front() || !iSystem || !character) return;
  if (currentBall) currentBall->GetNode().Destroy();
  PlayArea_Ball& made =
      playBall.front().Instantiate({.parent = iSystem->GetNode(), .position = Position(), .rotation = kNoRotation});
  iSystem->Attach(made.GetNode());
  const Ref<PlayArea_Ball> ball = &made;
  currentBall = ball;
  ball->ServedBy(*this);
  powerFixed = false;

  Vec3 at = ball->PositionAfterSettingBottom(Position().y);
  at.x = Position().x + (isPlayAreaLeftSide ? -kBallBeside : kBallBeside);
  at.z = ballZ;
  ball->SetLocalPosition(at);

  if (ball->As<PlayArea_BasketBall>()) {
    if (const Ref<CharacterBehaviour> holder = player.Get<CharacterBehaviour>()) {
      for (const Ref<CharacterHand>& hand : holder->Hands()) {
        if (hand->isLeftHand && !ball->parent) hand->OnHandleInteractee(*ball);
      }
    }
  }
  ball->OnGoalSuccedded.Add(Ref<Object>(this), [spot = Ref(this)] {
    if (spot) spot->PlayConfettiEffect();
  });
  ball->OnStopped.Add(Ref<Object>(this), [spot = Ref(this)] {
    if (spot) spot->SpawnNewBall();
  });
  aiming.Stop();
  aiming = Start(RotateAim());
}

Routine PlayArea_MiniGame::RotateAim() {
  co_await Seconds(kAimDelay);
  // A shot made before the arrow came up leaves it down.
  if (powerFixed || !currentBall) co_return;
  const bool basketball = static_cast<bool>(currentBall->As<PlayArea_BasketBall>());
  const AimRange range = basketball ? kBasketball : isPlayAreaLeftSide ? kFootballLeft : kFootballRight;
  if (aimTransform) aimTransform->SetPosition(WithZ(currentBall->Position(), aimTransform->Position().z));
  ToggleAimSetup(true);
  while (!aimFixed) {
    const float along = PingPong(GameTime(), 1);
    if (aimTransform) aimTransform->SetAngle(range.from + DeltaAngle(range.from, range.to) * along);
    co_await NextFrame();
  }
  float t = 0;
  while (!powerFixed) {
    t += kFrameTime;
    const float power = PingPong(t, 1);
    SetPower(power);
    ballForce = minForce + (maxForce - minForce) * power;
    co_await NextFrame();
  }
}

void PlayArea_MiniGame::ToggleAimSetup(bool value) {
  if (aimTransform) aimTransform->SetActive(value);
  if (powerbar) powerbar->GetNode().SetActive(value);
  SetPower(0);
}

void PlayArea_MiniGame::SetPower(float value) const {
  if (powerbar) powerbar->material.level = value;
}

bool PlayArea_MiniGame::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!IsBallWaiting()) return true;
  if (!aimFixed) {
    aimFixed = true;
  } else {
    Shoot();
  }
  return true;
}

void PlayArea_MiniGame::Shoot() {
  powerFixed = true;
  PlayArea_Ball& ball = *currentBall;
  Vec2 direction{1, 0};
  if (aimTransform && aimTransform->ChildCount() > 0) {
    const Vec2 toTip = Vec2(aimTransform->Child(0)->Position() - aimTransform->Position());
    if (glm::dot(toTip, toTip) > 0) direction = glm::normalize(toTip);
  }
  ball.SetParent(nullptr);
  ball.SetUpSimulation(*this, ball.Position().z, Vec3(direction * ballForce, 0));
  ToggleAimSetup(false);
  PlaySound(ball.As<PlayArea_Football>() ? footBallHitSound : basketBallHitSound, 1);
}

void PlayArea_MiniGame::PlayConfettiEffect() {
  if (winParticleSystem) winParticleSystem->Play();
  PlaySound(winSound, 1);
}

void PlayArea_MiniGame::StopAiming() {
  aiming.Stop();
  aiming = {};
  aimFixed = false;
  ToggleAimSetup(false);
}

void PlayArea_MiniGame::SpawnNewBall() {
  StopAiming();
  currentBall = nullptr;
  if (character) PlaceBallAtPos(*character);
}

void PlayArea_MiniGame::OnChildRemoved(core::IEntity& child) {
  IObject::OnChildRemoved(child);
  if (child.Get<CharacterBehaviour>() != character) return;
  StopAiming();
  character = nullptr;
  if (const Ref<PlayArea_Ball> ball = std::exchange(currentBall, nullptr)) {
    ball->SetParent(nullptr);
    ball->GetNode().Destroy();
  }
}

}  // namespace lumo::minigames
