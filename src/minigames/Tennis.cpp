/*
 * Runs a tennis rally between two characters and a pair of tappable score boards. A court takes in
 * one dropped character, listens to its hands and reports itself ready while it knows of a racket
 * there. The game polls both courts on each update: the rally coroutine starts when both are ready
 * and is stopped as soon as one is not. Path points are taken from the rackets once per rally,
 * after a short delay, and the ball then loops over them. The boards share no state with the
 * rally; they compare scores with each other and swap a winning flag.
 */
#include "minigames/Tennis.h"

#include <cmath>

#include "characters/CharacterBehaviour.h"
#include "characters/parts/CharacterHand.h"
#include "core/ID.h"
#include "core/LerpFunction.h"
#include "core/sound/SoundManager.h"
#include "core/surfaces/IEMainGround.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "minigames/FootMarker.h"
#include "minigames/PathPlacer.h"

namespace lumo::minigames {

using characters::CharacterBehaviour;
using characters::CharacterHand;
using core::IObject;
using core::SoundManager;
namespace ID = core::ID;

LUMO_DEFINE(IORacket);
LUMO_DEFINE(TennisCourt);
LUMO_DEFINE(TennisGame);
LUMO_DEFINE(ScoreBoard);

namespace {

constexpr float kRallyDelay = 0.3F;  // seconds before the first stroke
constexpr float kBallZ = -25;
constexpr float kBounceReach = 0.02F;
constexpr float kLightsFlash = 0.1F;

}  // namespace

// The court

void TennisCourt::Init() {
  isStatic = true;
  id = ID::TENNIS_COURT;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::CHARACTER, ID::BABY_CHARACTER});
}

void TennisCourt::IUpdate() {
  IObject::IUpdate();
  // Once a character stands here the marker is no longer driven from this update.
  if (character || !footSpriteRenderer || !iSystem) return;
  ShowFootMarker(*footSpriteRenderer, *iSystem);
}

bool TennisCourt::OnHandleInteractee(IObject& interactee) {
  // One character per court: anything already held under content refuses the drop.
  if (!content || !HeldObjects(content).empty()) return false;
  const Ref<CharacterBehaviour> dropped = interactee.Get<CharacterBehaviour>();
  if (!dropped) return false;
  // Set back to opaque white here, because IUpdate leaves the marker alone once character is set.
  if (footSpriteRenderer) footSpriteRenderer->color = Color{1, 1, 1, 1};
  character = dropped;
  interactee.SetParent(this, content);
  const float ground = content->Position().y;
  Vec3 target = interactee.PositionAfterSettingBottom(ground);
  target.x = content->Position().x;
  target.z = iSystem->mainGround->GetZOrder(ground);
  // A character let go below the ground line is moved up to it evenly; one let go at or above it
  // lands with a bounce.
  if (interactee.Bottom() < ground) {
    interactee.MoveTo(target, core::LerpFunction::GetLerpFunction(Ease::linear, kFrameTime * 5));
  } else {
    interactee.MoveTo(target, core::LerpFunction::GetLerpFunction(Ease::outBounce, kFrameTime));
  }
  return true;
}

void TennisCourt::OnChildAttached(core::IEntity& child) {
  const Ref<CharacterBehaviour> standing = child.Get<CharacterBehaviour>();
  if (!standing) return;
  character = standing;
  // The court itself is the key of both callbacks, so OnChildRemoved can take them off again by
  // that key.
  for (const Ref<CharacterHand>& hand : standing->Hands()) {
    hand->OnChildAddedCallback.Add(Ref<Object>(this), [court = Ref(this)] {
      if (court) court->OnRacketAdded();
    });
    hand->OnChildRemovedCallback.Add(Ref<Object>(this), [court = Ref(this)] {
      if (court) court->OnRacketRemoved();
    });
  }
  // The character may arrive with a racket already in hand, in which case no hand callback would
  // announce it.
  if (!racket) racket = FindRacket();
  isReady = static_cast<bool>(racket);
}

void TennisCourt::OnChildRemoved(core::IEntity& child) {
  if (const Ref<CharacterBehaviour> leaving = child.Get<CharacterBehaviour>()) {
    for (const Ref<CharacterHand>& hand : leaving->Hands()) {
      hand->OnChildAddedCallback.Remove(Ref<Object>(this));
      hand->OnChildRemovedCallback.Remove(Ref<Object>(this));
    }
  }
  isReady = false;
  character = nullptr;
  racket = nullptr;
}

void TennisCourt::OnRacketAdded() {
  // Hands report whatever they are given, so a second object changes nothing while a racket is
  // known.
  if (racket) return;
  racket = FindRacket();
  if (racket) isReady = true;
}

// Whatever leaves whichever hand, the end waits for a racket to be given again.
void TennisCourt::OnRacketRemoved() {
  racket = nullptr;
  isReady = false;
}

// Goes through the hands in order and returns the first racket found in what they hold, or null
// without a character.
Ref<IORacket> TennisCourt::FindRacket() const {
  if (!character) return nullptr;
  for (const Ref<CharacterHand>& hand : character->Hands()) {
    if (const Ref<IObject> held = hand->Child()) {
      if (const Ref<IORacket> found = held->GetNode().GetInChildren<IORacket>()) return found;
    }
  }
  return nullptr;
}

// The rally

void TennisGame::Init() {
  isStatic = true;
  if (ball) ball->SetActive(false);
  bounceSound = SoundManager::GetAudioKey(bounceSound, "");
}

void TennisGame::IUpdate() {
  IObject::IUpdate();
  const bool ready = leftCourt && rightCourt && leftCourt->IsReady() && rightCourt->IsReady();
  if (ready && !rally) {
    rally = Start(StartLoop());
  } else if (!ready && rally) {
    StopRally();
  }
}

void TennisGame::StopRally() {
  rally.Stop();
  // Cleared so that IUpdate sees no rally and can start a new one when both courts are ready
  // again.
  rally = {};
  if (ball) ball->SetActive(false);
}

void TennisGame::UpdatePath() {
  const auto place = [](const Ref<Node>& marker, const Ref<TennisCourt>& court) {
    if (!marker || !court || !court->Racket()) return;
    const Ref<IORacket> racket = court->Racket();
    marker->SetPosition(WithZ(racket->hitPoint ? racket->hitPoint->Position() : racket->Position(), 0));
  };
  place(leftBallPoint, leftCourt);
  // The end marker shares the left racket with the first one, so the path goes out to the right
  // and comes back to where it began.
  place(endBallPoint, leftCourt);
  place(rightBallPoint, rightCourt);
  if (!pathPlacer) return;
  // The markers must be in place before this, since the points are read right after it.
  pathPlacer->UpdatePoints();
  points = pathPlacer->GetPathPoints();
}

Routine TennisGame::StartLoop() {
  co_await Seconds(kRallyDelay);
  UpdatePath();
  // With no path or no ball the routine ends before the ball is shown; the index below needs at
  // least one point.
  if (points.empty() || !ball) co_return;
  float t = 0;
  int index = Random().Range(0, static_cast<int>(points.size()));
  ball->SetPosition(WithZ(points[index], kBallZ));
  ball->SetActive(true);
  while (true) {
    // Never reset between points, so the ball speeds up: at t = 0.5 it covers half of what remains
    // in a frame, and from t = 1 it lands on its target in a single step.
    t += kFrameTime;
    const Vec2 at(ball->Position());
    const Vec2 target(points[index]);
    const Vec2 toTarget = target - at;
    // Compares the squared distance, so a point counts as reached within 0.00001 units. The next
    // point follows, and after the last comes the first: with 4 points, index 3 goes to 0.
    if (toTarget.x * toTarget.x + toTarget.y * toTarget.y < 1e-10F) {
      index = (index + 1) % static_cast<int>(points.size());
    } else {
      const Vec2 next = at + toTarget * std::min(t, 1.0F);
      ball->SetPosition(Vec3(next.x, next.y, kBallZ));
    }
    const Vec2 now(ball->Position());
    for (const Ref<Node>& spot : hitTransform) {
      if (spot && std::abs(spot->Position().x - now.x) <= kBounceReach &&
          std::abs(spot->Position().y - now.y) <= kBounceReach) {
        PlaySound(bounceSound, 1);
      }
    }
    co_await NextFrame();
  }
}

// The score board

void ScoreBoard::Init() {
  isStatic = true;
  ShowScore();
  tapSound = SoundManager::GetAudioKey(tapSound, "");
  happySound = SoundManager::GetAudioKey(happySound, "");
  sadSound = SoundManager::GetAudioKey(sadSound, "");
}

bool ScoreBoard::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // Wraps to 0 after kScores - 1, so a tap can also cost this board its lead.
  currentScore = (currentScore + 1) % kScores;
  ShowScore();
  CheckOpponentScore();
  PlaySound(tapSound, 1);
  Start(LightsOnOff());
  return true;
}

void ScoreBoard::ShowScore() {
  if (scoreText) scoreText->text = std::to_string(currentScore);
}

// The board that leads is the one that is winning, and the other is not: both flags change together, or a board
// overtaken once would stay sad when it leads again.
void ScoreBoard::CheckOpponentScore() {
  if (!opponentScoreBoard) return;
  ScoreBoard& opponent = *opponentScoreBoard;
  // A draw matches neither branch, so the flags stay as they were. Testing the flag as well keeps
  // a leader that scores again from replaying the animations and sounds.
  if (opponent.currentScore < currentScore && !isWinnig) {
    isWinnig = true;
    opponent.isWinnig = false;
    PlayHappyAnimation();
    opponent.PlaySadAnimation();
  } else if (currentScore < opponent.currentScore && isWinnig) {
    isWinnig = false;
    opponent.isWinnig = true;
    PlaySadAnimation();
    opponent.PlayHappyAnimation();
  }
}

void ScoreBoard::PlayHappyAnimation() {
  GetAnimator().Play("anim0");
  PlaySound(happySound, 1);
}

void ScoreBoard::PlaySadAnimation() {
  GetAnimator().Play("anim1");
  PlaySound(sadSound, 1);
}

Routine ScoreBoard::LightsOnOff() {
  if (!lights) co_return;
  // The same tap is sent twice, kLightsFlash apart, so lights that switch on each tap end as they
  // began.
  lights->OnTap(Vec2(Position()), 0);
  co_await Seconds(kLightsFlash);
  // Checked again because the lights may have gone during the wait.
  if (lights) lights->OnTap(Vec2(Position()), 0);
}

}  // namespace lumo::minigames
