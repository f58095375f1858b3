#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "minigames/MiniGame.h"
#include "objects/library/doors/IOAnimatedDoor.h"

namespace lumo {
class Collider;
class PointerArea;
class Text;
}  // namespace lumo

namespace lumo::minigames {

class SpaceShooter_Bullet;
class SpaceShooter_EnemyFormation;
class SpaceShooter_Player;

/// Whose a bullet is.
enum class BulletType { Player, Enemy };
LUMO_ENUM(BulletType, Player, Enemy)

/// What a ship fires.
struct BulletData {
  LUMO_RECORD(BulletData, bulletType, bulletInterval, bulletSprite, bulletBlastSprite, bulletDamage)

  using Type = BulletType;

  Type bulletType = Type::Player;
  float bulletInterval = 1;  // seconds between two shots
  Sprite bulletSprite;
  Sprite bulletBlastSprite;
  float bulletDamage = 5;
};

/// A side-view space shooter on a panel. The child's ship sits at the left of the game area and follows the finger up
/// and down; a formation drawn at random sits at the right and drifts up and down. Both sides fire by themselves, and
/// when one side is gone the game is over. Nothing of it is touchable but the pad over its area, and nothing is saved.
class SpaceShooter_MiniGame : public MiniGame {
  LUMO_COMPONENT(SpaceShooter_MiniGame, MiniGame, bullet, bulletTransform, enemyFormations, enemyHealthText,
                 enemyHealthBar, pad, hitSound, shotSound, boomSound)

 public:
  static constexpr float kSideOffset = 5.5F;  // of either ship from the area's middle

  void OnCreate() override;
  void GameInit() override;
  void GameStart() override;
  void Reset() override;

  /// The player back at the left, and a new formation at the right.
  void SetupGame();
  /// One side is gone. Announced once a game: what hits after that changes nothing.
  void OnShipsDestroyed(bool isPlayer);
  /// Whether hits count: play has started and is not over.
  bool IsInPlay() const { return isPlaying && !_isGameOver; }

  void OnPointerDown(const PointerEventData& event);
  void OnDrag(const PointerEventData& event);
  void OnPointerUp(const PointerEventData& event);

  /// Fires a bullet of that kind from the muzzle: a spare one if there is, else a new one.
  Ref<SpaceShooter_Bullet> Fire(Vec3 muzzle, const BulletData& data);
  void PlayOnce(const Sound& sound) const;

  Rect Area() const;
  Ref<Node> InUseBullets() const;
  Ref<Node> OutOfUseBullets() const;
  Ref<SpaceShooter_Player> Player() const { return player; }
  Ref<SpaceShooter_EnemyFormation> Formation() const { return currentEnemyFormation; }

  Template<SpaceShooter_Bullet> bullet;
  Ref<Node> bulletTransform;  // its first child holds the bullets in flight, its second the spare ones
  std::vector<Template<SpaceShooter_EnemyFormation>> enemyFormations;
  Ref<Text> enemyHealthText;
  Ref<Node> enemyHealthBar;  // stretched to the share of health the formation has left
  Ref<PointerArea> pad;      // over the game area: takes the finger that steers
  Sound hitSound;            // a ship is hit
  Sound shotSound;           // the child's ship fires
  Sound boomSound;           // an enemy ship is gone

 private:
  Ref<Collider> collider;
  Ref<SpaceShooter_Player> player;
  Ref<SpaceShooter_EnemyFormation> currentEnemyFormation;
  bool isPlaying = false;  // from the play button on
};

/// A ship of the shooter: it fires at its interval from play's start to its end.
class SpaceShooter_Ship : public Component {
  LUMO_COMPONENT(SpaceShooter_Ship, Component, bulletData, totalHealth)

 public:
  static constexpr float kMuzzleGap = 0.38F;  // beyond the ship's edge

  virtual void Init(SpaceShooter_MiniGame& controller);
  /// A bullet of the other side has struck.
  virtual void OnHit(const BulletData& /*data*/) {}

  void StartShooting();
  void StopShooting();
  /// Stops listening to the game, as a ship that is gone.
  void Unsubscribe();

  float TotalHealth() const { return totalHealth; }
  float Health() const { return health; }
  void SetHealth(float value);
  bool IsShooting() const { return static_cast<bool>(shooting); }
  Rect Box() const;

  Ref<SpaceShooter_MiniGame> Controller;
  BulletData bulletData;
  float totalHealth = 10;

 protected:
  Routine Shoot();

  Ref<Collider> collider;
  float health = 0;
  float bulletSpawnPosX = 0;
  RoutineHandle shooting;
};

/// The child's ship: it follows the finger up and down the left of the game area.
class SpaceShooter_Player : public SpaceShooter_Ship {
  LUMO_COMPONENT(SpaceShooter_Player, SpaceShooter_Ship, healthText, healthBar, speed)

 public:
  void Init(SpaceShooter_MiniGame& controller) override;
  void OnHit(const BulletData& data) override;
  void OnUpdate() override;

  /// Back at the left of the area, whole again.
  void OnGameReset();
  void OnPointerDown(const PointerEventData& event);
  void OnDrag(const PointerEventData& event);
  void OnPointerUp(const PointerEventData& event);

  Vec3 Position() const { return GetNode().Position(); }
  Vec3 TargetPosition() const { return targetPosition; }
  bool IsPointerDown() const { return isPointerDown; }

  Ref<Text> healthText;
  Ref<Node> healthBar;  // stretched to the share of health left
  float speed = 6;      // share of the way to the finger a second

 private:
  void Aim(const PointerEventData& event);
  void ShowHealth(const char* separator) const;

  float localZ = 1;
  bool isPointerDown = false;
  Vec3 targetPosition{0};
};

/// A ship of the formation.
class SpaceShooter_Enemy : public SpaceShooter_Ship {
  LUMO_COMPONENT(SpaceShooter_Enemy, SpaceShooter_Ship)

 public:
  static constexpr float kGoneAfter = 0.5F;  // seconds from its last hit to its removal

  void Init(SpaceShooter_MiniGame& controller) override;
  void OnHit(const BulletData& data) override;

  Ref<SpaceShooter_EnemyFormation> formationController;
};

/// The enemy ships of one game, drifting together up to the area's top and down to its bottom.
class SpaceShooter_EnemyFormation : public Component {
  LUMO_COMPONENT(SpaceShooter_EnemyFormation, Component, speed)

 public:
  static constexpr float kNear = 0.25F;    // close enough to a target to turn
  static constexpr float kInFront = 0.2F;  // of the game's panel

  void OnCreate() override;
  void Init(SpaceShooter_MiniGame& controller);
  void SetBounds();
  void StartMove();
  void StopMove();
  void OnShipHit();
  void OnShipsDestroyed(SpaceShooter_Enemy& ship);

  Vec3 Position() const { return GetNode().Position(); }
  const std::vector<Ref<SpaceShooter_Enemy>>& Ships() const { return enemyShips; }
  float TotalHealth() const { return totalHealth; }
  bool IsMoving() const { return static_cast<bool>(drift); }

  float speed = 1;  // share of the way to the target a second

 private:
  Routine Drift();
  void ShowHealth(const char* separator, float health) const;

  std::vector<Ref<SpaceShooter_Enemy>> enemyShips;
  Ref<Text> healthText;
  float topHeight = 0;
  float bottomHeight = 0;
  Ref<SpaceShooter_MiniGame> controller;
  float totalHealth = 0;
  RoutineHandle drift;
};

/// A shot in flight across the game area. Put away at the area's edge or on a hit, and used again.
class SpaceShooter_Bullet : public Component {
  LUMO_COMPONENT(SpaceShooter_Bullet, Component, bulletSpeed)

 public:
  static constexpr float kBlastTime = 0.2F;  // seconds

  void OnCreate() override;
  void Init(SpaceShooter_MiniGame& game, const BulletData& data);
  void OnContact(Collider& other) override;
  void CacheBullet();

  const BulletData& Data() const { return data; }
  int Direction() const { return dir; }
  bool IsFlying() const { return static_cast<bool>(movement); }

  float bulletSpeed = 9;  // units a second

 private:
  Routine Fly();
  Routine BlastAnim(Ref<Node> parent, Vec3 at, Sprite blast);

  int dir = 1;
  BulletData data;
  Ref<SpaceShooter_MiniGame> controller;
  RoutineHandle movement;
};

/// The spaceship's door. Closed on a character in the seat behind it, it brings the shooter down into view; closed
/// again, it takes it back up. When a game is over the panel goes up by itself and a fresh game takes its place.
class IOSpaceShipDoor : public library::IOAnimatedDoor {
  LUMO_COMPONENT(IOSpaceShipDoor, library::IOAnimatedDoor, spaceShooterMiniGame, miniGameParentTransform, moveDistance)

 public:
  static constexpr float kPause = 0.5F;     // seconds before the panel moves
  static constexpr float kMoveTime = 1.0F;  // seconds

  void Init() override;
  void UpdateState() override;

  SpaceShooter_MiniGame& InstantiateMiniGame();
  /// Play is over: once any move under way has ended, the panel goes up if it is shown, and a fresh game replaces it.
  void MoveGame();

  bool IsMoving() const { return static_cast<bool>(moveRoutine); }
  /// Down in view, or on its way down.
  bool IsShown() const { return isMovingUp; }
  Ref<SpaceShooter_MiniGame> Game() const { return miniGameRef; }

  Template<SpaceShooter_MiniGame> spaceShooterMiniGame;
  Ref<Node> miniGameParentTransform;
  float moveDistance = 10;

 private:
  Routine MoveMiniGame();
  Routine PutAway();
  bool HasCharacter() const;
  void Replace();

  bool isMovingUp = false;
  Ref<SpaceShooter_MiniGame> miniGameRef;
  RoutineHandle moveRoutine;
  RoutineHandle putAway;
};

}  // namespace lumo::minigames
