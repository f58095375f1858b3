#pragma once

#include <string>
#include <vector>

#include "core/entities/IOSimple.h"
#include "core/entities/IOSimpleTap.h"
#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace lumo::characters {
class CharacterBehaviour;
}

namespace lumo::minigames {

class PathPlacer;

/// A racket: a simple thing with the spot on it where the ball is struck.
class IORacket : public core::IOSimple {
  LUMO_COMPONENT(IORacket, IOSimple, hitPoint)

 public:
  Ref<Node> hitPoint;
};

/// One end of a tennis court. A character stands on it, and the end is ready while that character holds a racket.
class TennisCourt : public core::IObject {
  LUMO_COMPONENT(TennisCourt, IObject, content, footSpriteRenderer)

 public:
  void Init() override;
  void IUpdate() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildAttached(core::IEntity& child) override;
  void OnChildRemoved(core::IEntity& child) override;
  // The court is never picked up.
  Ref<core::IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<core::IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  void OnRacketAdded();
  void OnRacketRemoved();

  bool IsReady() const { return isReady; }
  Ref<IORacket> Racket() const { return racket; }
  Ref<characters::CharacterBehaviour> Character() const { return character; }

  Ref<Node> content;
  Ref<SpriteRenderer> footSpriteRenderer;

 private:
  /// The first racket in any of the character's hands.
  Ref<IORacket> FindRacket() const;

  Ref<characters::CharacterBehaviour> character;
  Ref<IORacket> racket;
  bool isReady = false;
};

/// A rally that plays itself while both ends of the court are ready: the ball runs along a closed path through the
/// two rackets and bounces with a sound at set spots.
class TennisGame : public core::IObject {
  LUMO_COMPONENT(TennisGame, IObject, bounceSound, leftCourt, rightCourt, pathPlacer, ball, leftBallPoint, endBallPoint,
                 rightBallPoint, hitTransform)

 public:
  void Init() override;
  void IUpdate() override;

  Routine StartLoop();
  /// Brings the path's ends to the rackets and takes its points afresh.
  void UpdatePath();

  bool IsPlaying() const { return static_cast<bool>(rally); }

  Sound bounceSound;
  Ref<TennisCourt> leftCourt;
  Ref<TennisCourt> rightCourt;
  Ref<PathPlacer> pathPlacer;
  Ref<Node> ball;
  Ref<Node> leftBallPoint;
  Ref<Node> endBallPoint;
  Ref<Node> rightBallPoint;
  std::vector<Ref<Node>> hitTransform;
  std::vector<Vec3> points;

 private:
  void StopRally();

  RoutineHandle rally;
};

/// A score board: each tap counts one up, 0 to 15 and round again, and flashes its lights. The leading board cheers
/// and the other is sad.
class ScoreBoard : public core::IObject {
  LUMO_COMPONENT(ScoreBoard, IObject, tapSound, happySound, sadSound, scoreText, opponentScoreBoard, lights)

 public:
  static constexpr int kScores = 16;

  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  void CheckOpponentScore();
  void PlayHappyAnimation();
  void PlaySadAnimation();
  Routine LightsOnOff();

  int CurrentScore() const { return currentScore; }
  bool IsWinning() const { return isWinnig; }

  Sound tapSound;
  Sound happySound;
  Sound sadSound;
  Ref<Text> scoreText;
  Ref<ScoreBoard> opponentScoreBoard;
  Ref<core::IOSimpleTap> lights;

 private:
  void ShowScore();

  int currentScore = 0;
  bool isWinnig = false;
};

}  // namespace lumo::minigames
