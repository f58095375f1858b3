#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "minigames/MiniGame.h"

namespace lumo {
class Collider;
class Text;
}  // namespace lumo

namespace lumo::minigames {

class Cracker_MiniGame;

/// A timed catching game on a sliding panel: crackers fall through the play area and the child drags the basket along
/// its bottom to catch them. When the panel is put away, a bucket with as many real crackers as were caught is left in
/// the room.
class CrackerMiniGame : public MiniGame {
  LUMO_COMPONENT(CrackerMiniGame, MiniGame, objToSpawn, bucket, sceneCracker, boxCollider, content, timerText,
                 controller, bucketPos, catchSound)

 public:
  static constexpr float kPlayTime = 20;    // seconds
  static constexpr int kPoolSize = 20;      // falling crackers
  static constexpr float kSpawnGap = 1;     // seconds between two crackers
  static constexpr float kFallDepth = -45;  // in front of the whole room, as a carried thing
  static inline const Vec3 kParked{-1, 0, 0};

  void OnStart() override;
  void OnUpdate() override;
  void GameOver() override;

  void StartSpawningCrackers();
  /// The panel has gone: play ends, the timer is refilled, and the catch is left in a bucket.
  void ResetMiniGame();
  void OnCrackerCollected(Cracker_MiniGame& cracker);
  void OnCrackerDropped(Cracker_MiniGame& cracker);

  /// A copy of the template, directly in the room and joined to its hub, at that world position.
  core::IObject& InstantiateIObject(const Template<core::IObject>& original, Vec3 position, bool isTheChilds) const;

  Collider& MiniGameCollider() const;
  int Caught() const { return count; }
  float TimeLeft() const { return currentTime; }
  bool IsTimerRunning() const { return startTimer; }
  const std::vector<Ref<Cracker_MiniGame>>& Pool() const { return crackersList; }

  Template<core::IObject> objToSpawn;
  Template<core::IObject> bucket;
  Template<core::IObject> sceneCracker;
  Ref<Collider> boxCollider;
  Ref<Node> content;
  Ref<Text> timerText;
  Ref<MiniGameController> controller;
  Vec3 bucketPos{0};
  Sound catchSound;  // at each cracker caught

 private:
  Routine SpawnCrackers();
  Routine DropBucket(int caught);
  void Park(Cracker_MiniGame& cracker) const;

  std::vector<Ref<Cracker_MiniGame>> crackersList;
  RoutineHandle spawner;
  int count = 0;  // caught in this play, not yet handed to a bucket
  bool startTimer = false;
  float currentTime = kPlayTime;
};

/// A cracker falling through the game's play area.
class Cracker_MiniGame : public core::IObject {
  LUMO_COMPONENT(Cracker_MiniGame, IObject, moveSpeedRange)

 public:
  void Init() override;
  void IUpdate() override;

  void SetBoundary(const Collider& area);
  /// Reports the catch.
  void Collected();
  void ResetCracker();

  Event<Cracker_MiniGame&> OnCollected;
  Event<Cracker_MiniGame&> OnDropped;

  Vec2 moveSpeedRange{-3, -2};  // lowest and highest upward speed, in units a second
  float moveSpeed = 0;
  bool isCollected = false;
  bool isFallingFromAbove = false;  // it passed through the catch zone above the basket
  Rect colliderBounds;
};

/// The basket. It is dragged along a strip at the bottom of the play area, and catches what falls into its mouth.
class Collector : public core::IObject {
  LUMO_COMPONENT(Collector, IObject, miniGame, checkCollider)

 public:
  static constexpr int kMostInZone = 5;
  static constexpr float kStripLow = 1;  // above the area's bottom
  static constexpr float kStripHigh = 2.5F;

  void Init() override;
  bool IsOverlapAABB(const IEntity& other) const override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  void OnMoved(Vec2 moveVector) override;
  void OnReleased() override;
  bool OnHoverEnter(IEntity& interactor) override;

  void SetMiniGame(const Ref<CrackerMiniGame>& game) { miniGame = game; }

  Vec3 localPos{0};
  Ref<CrackerMiniGame> miniGame;
  Ref<Collider> checkCollider;
};

}  // namespace lumo::minigames
