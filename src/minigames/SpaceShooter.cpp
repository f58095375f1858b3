/*
 * Runs a side-on shooting game between the child's ship on the left and a drifting enemy formation
 * on the right, and the door that lowers and raises its board. The game object sets up both sides,
 * passes pointer events to the player and supplies pooled bullets through Fire. Ships shoot
 * between the start and game-over callbacks; a bullet's contact calls OnHit, which lowers health
 * and reports a lost player or an emptied formation to the game's OnShipsDestroyed. The game-over
 * callback then tells the door to put the board away and replace the finished game once it is up.
 */
#include "minigames/SpaceShooter.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "characters/CharacterBehaviour.h"
#include "core/sound/SoundManager.h"
#include "core/systems/IOScrollingObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Text.h"

namespace lumo::minigames {

LUMO_DEFINE(SpaceShooter_MiniGame);
LUMO_DEFINE(SpaceShooter_Ship);
LUMO_DEFINE(SpaceShooter_Player);
LUMO_DEFINE(SpaceShooter_Enemy);
LUMO_DEFINE(SpaceShooter_EnemyFormation);
LUMO_DEFINE(SpaceShooter_Bullet);
LUMO_DEFINE(IOSpaceShipDoor);

namespace {

constexpr float kPlayerInFront = 1;      // of the game's panel
constexpr float kBulletsInFront = 0.5F;  // likewise
constexpr float kBlastInFront = 0.05F;   // of the ship it strikes

/// "Player : 30/30": numbers in their shortest form.
std::string HealthLine(const char* who, const char* separator, float health, float total) {
  return fmt::format("{} {} {}/{}", who, separator, health, total);
}

// Scales the bar along x alone: 45 of 60 gives 0.75. A total of zero shows an empty bar instead of
// dividing by it.
void ShowShare(const Ref<Node>& bar, float health, float total) {
  if (!bar) return;
  const Vec3 scale = bar->LocalScale();
  bar->SetLocalScale({total > 0 ? std::clamp(health / total, 0.0F, 1.0F) : 0.0F, scale.y, scale.z});
}

void PlayState(const Ref<Animator>& animator, std::string_view state) {
  if (animator && animator->HasState(state)) animator->Play(state);
}

}  // namespace

// The game

void SpaceShooter_MiniGame::OnCreate() {
  collider = Get<Collider>();
  if (pad) {
    pad->pressed.Add(this, [this](const PointerEventData& event) { OnPointerDown(event); });
    pad->dragged.Add(this, [this](const PointerEventData& event) { OnDrag(event); });
    pad->released.Add(this, [this](const PointerEventData& event) { OnPointerUp(event); });
  }
}

// The player needs its controller and depth from Init before SetupGame, because OnGameReset places
// the ship by them.
void SpaceShooter_MiniGame::GameInit() {
  MiniGame::GameInit();
  player = GetNode().GetInChildren<SpaceShooter_Player>(Search::All);
  if (player) player->Init(*this);
  SetupGame();
}

void SpaceShooter_MiniGame::GameStart() {
  isPlaying = true;
  MiniGame::GameStart();
}

// Used for the first play and for each reset. The player is made whole even if there is no
// formation to choose.
void SpaceShooter_MiniGame::SetupGame() {
  if (player) player->OnGameReset();
  if (enemyFormations.empty()) return;
  const int pick = Random().Range(0, static_cast<int>(enemyFormations.size()));
  if (!enemyFormations[pick]) return;
  currentEnemyFormation = enemyFormations[pick].Instantiate({.parent = GetNode(), .position = GetNode().Position()});
  currentEnemyFormation->Init(*this);
}

void SpaceShooter_MiniGame::Reset() {
  if (currentEnemyFormation) {
    // Gone only at the frame's end: until then its ships must not hear the new play start.
    currentEnemyFormation->StopMove();
    GameStartCallBack.Remove(currentEnemyFormation);
    GameOverCallBack.Remove(currentEnemyFormation);
    for (const Ref<SpaceShooter_Enemy>& ship : currentEnemyFormation->Ships()) {
      if (ship) ship->Unsubscribe();
    }
    currentEnemyFormation->GetNode().Destroy();
    currentEnemyFormation = {};
  }
  SetupGame();
  MiniGame::Reset();
}

// The loss of either side ends the game in the same way, so the argument is not read.
void SpaceShooter_MiniGame::OnShipsDestroyed(bool /*isPlayer*/) {
  if (!IsInPlay()) return;
  isPlaying = false;
  SetIsGameOver(true);
  if (restartBtn) restartBtn->GetNode().SetActive(false);
}

void SpaceShooter_MiniGame::OnPointerDown(const PointerEventData& event) {
  if (player) player->OnPointerDown(event);
}

void SpaceShooter_MiniGame::OnDrag(const PointerEventData& event) {
  if (player) player->OnDrag(event);
}

void SpaceShooter_MiniGame::OnPointerUp(const PointerEventData& event) {
  if (player) player->OnPointerUp(event);
}

// Without a collider the area shrinks to the single point where the game stands.
Rect SpaceShooter_MiniGame::Area() const {
  if (collider) return collider->ShapeBounds();
  const Vec2 at = GetNode().Position();
  return {at, at};
}

// The first two children of bulletTransform have fixed roles: child 0 holds bullets in flight and
// child 1 the spare ones. Swapping them would make Fire draw from the bullets still flying.
Ref<Node> SpaceShooter_MiniGame::InUseBullets() const {
  return bulletTransform && bulletTransform->ChildCount() > 0 ? bulletTransform->Child(0) : Ref<Node>();
}

Ref<Node> SpaceShooter_MiniGame::OutOfUseBullets() const {
  return bulletTransform && bulletTransform->ChildCount() > 1 ? bulletTransform->Child(1) : Ref<Node>();
}

// Takes a spare bullet if there is one and makes a new one otherwise, so the pool grows just when
// all its bullets are in the air. The result is empty when a holder is missing or there is neither
// a spare nor a template.
Ref<SpaceShooter_Bullet> SpaceShooter_MiniGame::Fire(Vec3 muzzle, const BulletData& data) {
  const Ref<Node> inUse = InUseBullets();
  const Ref<Node> spare = OutOfUseBullets();
  if (!inUse || !spare) return {};
  muzzle.z = GetNode().Position().z - kBulletsInFront;
  Ref<SpaceShooter_Bullet> shot;
  if (spare->ChildCount() > 0) {
    const Ref<Node> taken = spare->Child(0);
    taken->SetPosition(muzzle);
    taken->SetRotation(Quat(1, 0, 0, 0));
    taken->SetParent(inUse);
    // Undoes the hiding done by CacheBullet.
    taken->SetActive(true);
    shot = taken->Get<SpaceShooter_Bullet>();
  } else if (bullet) {
    shot = bullet.Instantiate({.parent = inUse, .position = muzzle, .rotation = Quat(1, 0, 0, 0)});
  }
  if (!shot) return {};
  shot->Init(*this, data);
  if (data.bulletType == BulletType::Player) PlayOnce(shotSound);
  return shot;
}

void SpaceShooter_MiniGame::PlayOnce(const Sound& sound) const {
  // A game put away midway plays on out of sight, and out of hearing.
  if (_camera && !_camera->View().Overlaps(Area())) return;
  if (_soundManager && sound) _soundManager->PlayOneShot(sound, 1);
}

// A ship

void SpaceShooter_Ship::Init(SpaceShooter_MiniGame& controller) {
  Controller = controller;
  collider = Get<Collider>();
  controller.GameStartCallBack.Add(this, [this] { StartShooting(); });
  controller.GameOverCallBack.Add(this, [this] { StopShooting(); });
  SetHealth(totalHealth);
}

// Shooting stops even without a controller; a ship that is about to be destroyed must neither fire
// on nor start again with the next play.
void SpaceShooter_Ship::Unsubscribe() {
  StopShooting();
  if (!Controller) return;
  Controller->GameStartCallBack.Remove(this);
  Controller->GameOverCallBack.Remove(this);
}

// Keeps health between 0 and the total, so 12 damage to a ship with 10 left gives 0. The inner max
// is needed because std::clamp is undefined when the upper bound lies below the lower one.
void SpaceShooter_Ship::SetHealth(float value) { health = std::clamp(value, 0.0F, std::max(totalHealth, 0.0F)); }

Rect SpaceShooter_Ship::Box() const {
  if (collider) return collider->ShapeBounds();
  const Vec2 at = GetNode().Position();
  return {at, at};
}

void SpaceShooter_Ship::StartShooting() { Restart(shooting, Shoot()); }

void SpaceShooter_Ship::StopShooting() { shooting.Stop(); }

// The first shot leaves at once and the waits follow. An interval of zero or less is raised to one
// frame time, which limits the rate of fire.
Routine SpaceShooter_Ship::Shoot() {
  for (;;) {
    if (Controller) Controller->Fire(GetNode().Position() + Vec3(bulletSpawnPosX, 0, 0), bulletData);
    co_await Seconds(std::max(bulletData.bulletInterval, kFrameTime));
  }
}

// The child's ship

void SpaceShooter_Player::Init(SpaceShooter_MiniGame& controller) {
  SpaceShooter_Ship::Init(controller);
  // Used with its sign turned, this puts the ship one unit before the panel: for a panel at z 5 it
  // is -4, and the ship is placed at z 4.
  localZ = kPlayerInFront - controller.GetNode().Position().z;
  // The base Init must have run by now, as Box reads the collider it fetched. The muzzle lies just
  // beyond the right edge of the ship.
  bulletSpawnPosX = Box().Width() / 2 + kMuzzleGap;
  ShowHealth(":");
}

void SpaceShooter_Player::ShowHealth(const char* separator) const {
  if (healthText) healthText->text = HealthLine("Player", separator, health, totalHealth);
  ShowShare(healthBar, health, totalHealth);
}

void SpaceShooter_Player::OnGameReset() {
  if (Controller) {
    const Vec2 centre = Controller->Area().Center();
    GetNode().SetPosition({centre.x - SpaceShooter_MiniGame::kSideOffset, centre.y, -localZ});
  }
  // Taken after the move, so the ship does not head for a target left from the last play. Clearing
  // isPointerDown also drops a finger still held from then.
  targetPosition = Position();
  isPointerDown = false;
  SetHealth(totalHealth);
  // Whole again, and said so as at the start.
  ShowHealth(":");
  PlayState(Get<Animator>(), "idle");
}

// The target keeps the ship's own x and z, so the finger steers it up and down only. The pointer's
// height is held within the area, and the max keeps the clamp's bounds in order.
void SpaceShooter_Player::Aim(const PointerEventData& event) {
  if (!Controller || !Controller->GetCamera()) return;
  const Rect area = Controller->Area();
  const Vec2 world = Controller->GetCamera()->ScreenToWorld(event.position);
  targetPosition = Position();
  targetPosition.y = std::clamp(world.y, area.min.y, std::max(area.min.y, area.max.y));
}

void SpaceShooter_Player::OnPointerDown(const PointerEventData& event) {
  Aim(event);
  isPointerDown = true;
}

void SpaceShooter_Player::OnDrag(const PointerEventData& event) { Aim(event); }

// The ship stops where it is, even short of its target, because OnUpdate moves it just while the
// pointer is down.
void SpaceShooter_Player::OnPointerUp(const PointerEventData& /*event*/) { isPointerDown = false; }

// Covers a fixed share of the remaining way each time, so the ship slows as it nears: with a share
// of 0.1 and 10 units to go, it moves 1 and then 0.9. The cap of 1 keeps a high speed from
// overshooting.
void SpaceShooter_Player::OnUpdate() {
  if (!Controller || Controller->IsGameOver() || !isPointerDown) return;
  const Vec3 at = Position();
  GetNode().SetPosition(at + ((targetPosition - at) * std::min(kFrameTime * speed, 1.0F)));
}

// Hits count while play is on, and the player's own bullets do nothing. The lost state is played
// after the hit animation so that it has the last word, and the game is told at the very end.
void SpaceShooter_Player::OnHit(const BulletData& data) {
  if (!Controller || !Controller->IsInPlay() || data.bulletType == BulletType::Player) return;
  SetHealth(health - data.bulletDamage);
  ShowHealth("-");
  Controller->PlayOnce(Controller->hitSound);
  const Ref<Animator> animator = Get<Animator>();
  if (animator && animator->HasState("hit")) animator->Replay("hit");
  if (health <= 0) {
    PlayState(animator, "gone");
    Controller->OnShipsDestroyed(true);
  }
}

// An enemy ship

void SpaceShooter_Enemy::Init(SpaceShooter_MiniGame& controller) {
  SpaceShooter_Ship::Init(controller);
  formationController = GetNode().GetInParents<SpaceShooter_EnemyFormation>();
  // Negative, as enemies shoot to the left: the muzzle lies just beyond the ship's left edge.
  bulletSpawnPosX = -(Box().Width() / 2 + kMuzzleGap);
}

void SpaceShooter_Enemy::OnHit(const BulletData& data) {
  // Gone already, or play is not on: nothing changes.
  if (!Controller || !Controller->IsInPlay() || data.bulletType == BulletType::Enemy || health <= 0) return;
  SetHealth(health - data.bulletDamage);
  // Called after the health is lowered and before the ship leaves the list, so the sum shown
  // already includes this hit.
  if (formationController) formationController->OnShipHit();
  const Ref<Animator> animator = Get<Animator>();
  if (health > 0) {
    Controller->PlayOnce(Controller->hitSound);
    if (animator && animator->HasState("hit")) animator->Replay("hit");
    return;
  }
  Controller->PlayOnce(Controller->boomSound);
  PlayState(animator, "gone");
  // The node stays for kGoneAfter while its last animation plays, so its shooting must be ended
  // here and not left to the destruction.
  Unsubscribe();
  GetNode().Destroy(kGoneAfter);
  // Last, as it may end the game.
  if (formationController) formationController->OnShipsDestroyed(*this);
}

// The formation

void SpaceShooter_EnemyFormation::OnCreate() {
  enemyShips = GetNode().GetAllInChildren<SpaceShooter_Enemy>(Search::All);
}

// The ships are set up first, since their totals make up the formation's. That total stays fixed
// afterwards as the full length of the health bar, even when ships are lost.
void SpaceShooter_EnemyFormation::Init(SpaceShooter_MiniGame& game) {
  controller = game;
  totalHealth = 0;
  for (const Ref<SpaceShooter_Enemy>& ship : enemyShips) {
    ship->Init(game);
    totalHealth += ship->TotalHealth();
  }
  healthText = game.enemyHealthText;
  ShowHealth(":", totalHealth);
  game.GameStartCallBack.Add(this, [this] { StartMove(); });
  game.GameOverCallBack.Add(this, [this] { StopMove(); });
  const Vec2 centre = game.Area().Center();
  GetNode().SetPosition(
      {centre.x + SpaceShooter_MiniGame::kSideOffset, centre.y, game.GetNode().Position().z - kInFront});
  SetBounds();
}

void SpaceShooter_EnemyFormation::ShowHealth(const char* separator, float health) const {
  if (healthText) healthText->text = HealthLine("Enemy", separator, health, totalHealth);
  if (controller) ShowShare(controller->enemyHealthBar, health, totalHealth);
}

// Measures how far the ships reach above and below the formation's own position: at y 2 with ships
// spanning -1 to 6, topHeight is 4 and bottomHeight 3. The extreme starting values give way to the
// first ship; with no ship at all, top stays below bottom and the old heights are kept.
void SpaceShooter_EnemyFormation::SetBounds() {
  float top = std::numeric_limits<float>::lowest();
  float bottom = std::numeric_limits<float>::max();
  for (const Ref<SpaceShooter_Enemy>& ship : enemyShips) {
    if (!ship) continue;
    const Rect box = ship->Box();
    top = std::max(top, box.max.y);
    bottom = std::min(bottom, box.min.y);
  }
  if (top < bottom) return;
  const float y = Position().y;
  topHeight = top - y;
  bottomHeight = y - bottom;
}

void SpaceShooter_EnemyFormation::StartMove() { Restart(drift, Drift()); }

void SpaceShooter_EnemyFormation::StopMove() { drift.Stop(); }

// Goes up on even turns and down on odd ones. With an area from -10 to 10, a topHeight of 4 and a
// bottomHeight of 3, the targets are 6 and -7. The heights are read at the start of a turn, so a
// ship lost on the way changes the next target, not the current one.
Routine SpaceShooter_EnemyFormation::Drift() {
  if (!controller) co_return;
  const Rect area = controller->Area();
  for (int i = 0;; ++i) {
    Vec3 target = Position();
    target.y = i % 2 == 0 ? area.max.y - topHeight : area.min.y + bottomHeight;
    // Each step covers a share of what is left, so the formation may never land exactly on its
    // target; coming within kNear is enough to turn round.
    while (glm::distance(Vec2(Position()), Vec2(target)) > kNear) {
      const Vec3 at = Position();
      GetNode().SetPosition(at + ((target - at) * std::min(kFrameTime * speed, 1.0F)));
      co_await NextFrame();
    }
    // A formation as tall as the area is at both targets at once: one frame a target keeps it from spinning.
    co_await NextFrame();
  }
}

// Adds up the ships still listed. Two ships of 30, one of them down to 10, show 40/60.
void SpaceShooter_EnemyFormation::OnShipHit() {
  float health = 0;
  for (const Ref<SpaceShooter_Enemy>& ship : enemyShips) {
    if (ship) health += ship->Health();
  }
  ShowHealth("-", health);
}

// A ship no longer in the list is ignored, so a second report cannot end the game again. While
// ships remain, the bounds are measured anew, so that a smaller formation uses the whole height of
// the area.
void SpaceShooter_EnemyFormation::OnShipsDestroyed(SpaceShooter_Enemy& ship) {
  const auto found = std::ranges::find(enemyShips, Ref<SpaceShooter_Enemy>(ship));
  if (found == enemyShips.end()) return;
  enemyShips.erase(found);
  if (!enemyShips.empty()) {
    SetBounds();
  } else if (controller) {
    controller->OnShipsDestroyed(false);
  }
}

// A bullet

void SpaceShooter_Bullet::OnCreate() {
  if (const Ref<Collider> box = Get<Collider>()) box->SetReportsContacts(true);
}

// Runs for new and reused bullets alike, so flight, owner and direction are set afresh. If the
// data has no sprite, the bullet keeps the one it already shows.
void SpaceShooter_Bullet::Init(SpaceShooter_MiniGame& game, const BulletData& fired) {
  data = fired;
  controller = game;
  if (const Ref<SpriteRenderer> renderer = GetNode().GetInChildren<SpriteRenderer>(Search::All);
      renderer && data.bulletSprite) {
    renderer->sprite = data.bulletSprite;
  }
  dir = data.bulletType == BulletType::Player ? 1 : -1;
  Restart(movement, Fly());
}

// Moves after a frame's wait, so the bullet is first seen at the muzzle. It goes back to the
// spares once it passes the side edge it is flying towards; height is not tested.
Routine SpaceShooter_Bullet::Fly() {
  if (!controller) co_return;
  const Rect area = controller->Area();
  for (;;) {
    co_await NextFrame();
    GetNode().Translate({kFrameTime * static_cast<float>(dir) * bulletSpeed, 0, 0});
    const float x = GetNode().Position().x;
    if ((dir > 0 && x > area.max.x) || (dir < 0 && x < area.min.x)) {
      CacheBullet();
      co_return;
    }
  }
}

void SpaceShooter_Bullet::OnContact(Collider& other) {
  // An empty handle means the bullet has already struck or left the area, so one bullet cannot
  // hurt two ships.
  if (!movement || !controller) return;
  const Ref<SpaceShooter_Ship> ship = other.GetNode().Get<SpaceShooter_Ship>();
  if (!ship) return;
  const TypeInfo& target =
      data.bulletType == BulletType::Player ? SpaceShooter_Enemy::StaticType() : SpaceShooter_Player::StaticType();
  // Compares the exact type, so a class derived from the player's or the enemy's ship would not be
  // hit.
  if (&ship->Type() != &target) return;  // its own side
  // Ended before the ship is told, so a contact reported during OnHit finds the bullet already
  // spent.
  movement.Stop();
  ship->OnHit(data);
  // The blast hangs on the ship it struck, and outlives this bullet's flight.
  if (data.bulletBlastSprite && ship) {
    Node& blast = Node::Create("Blast", ship->GetNode());
    Vec3 at = GetNode().Position();
    at.z = ship->GetNode().Position().z - kBlastInFront;
    blast.SetPosition(at);
    blast.Add<SpriteRenderer>().sprite = data.bulletBlastSprite;
    blast.Destroy(kBlastTime);
  }
  CacheBullet();
}

// The shared end of a flight, whether by a hit or by leaving the area. The bullet is hidden and
// kept under the spare holder, where Fire looks for the next one.
void SpaceShooter_Bullet::CacheBullet() {
  movement.Stop();
  GetNode().SetActive(false);
  if (controller) {
    if (const Ref<Node> spare = controller->OutOfUseBullets()) GetNode().SetParent(spare);
  }
}

// The spaceship's door

void IOSpaceShipDoor::Init() {
  IOAnimatedDoor::Init();
  InstantiateMiniGame();
}

// The game is placed at the holder's origin, so a replacement appears wherever the holder has been
// moved to. Its end is reported to MoveGame.
SpaceShooter_MiniGame& IOSpaceShipDoor::InstantiateMiniGame() {
  const Ref<Node> holder = miniGameParentTransform ? miniGameParentTransform : Ref<Node>(GetNode());
  SpaceShooter_MiniGame& game = spaceShooterMiniGame.Instantiate(
      {.parent = holder, .position = holder->Position(), .rotation = Quat(1, 0, 0, 0)});
  game.GetNode().SetLocalPosition(Vec3(0));
  game.GameOverCallBack.Add(this, [this] { MoveGame(); });
  miniGameRef = game;
  return game;
}

bool IOSpaceShipDoor::HasCharacter() const {
  return !Slots.empty() && Slots[0] && Slots[0]->GetInChildren<characters::CharacterBehaviour>(Search::All);
}

void IOSpaceShipDoor::UpdateState() {
  IOAnimatedDoor::UpdateState();
  // A new move waits until the last one and any putting away are finished. The same condition
  // serves both directions; isMovingUp decides which one it is.
  if (currentState == 0 && !moveRoutine && !putAway && HasCharacter()) moveRoutine = Start(MoveMiniGame());
}

void IOSpaceShipDoor::MoveGame() {
  if (!putAway) putAway = Start(PutAway());
}

// Waits at least one frame, and longer while the board is moving. If the board is down it is sent
// up, and MoveMiniGame replaces the game on arrival; if it is up already, the game is replaced on
// the spot.
Routine IOSpaceShipDoor::PutAway() {
  // The game is told of its end before it counts as over: look again a frame later.
  do {
    co_await NextFrame();
  } while (moveRoutine);
  if (isMovingUp) {
    moveRoutine = Start(MoveMiniGame());  // it brings in a fresh game when it is up
  } else {
    Replace();
  }
  putAway = {};
}

// Between moves, isMovingUp tells the direction of the next one: false while the board is up, true
// once it has been sent down. It is turned over right after the end point is worked out, so below
// this point it is true on the way down.
Routine IOSpaceShipDoor::MoveMiniGame() {
  co_await Seconds(kPause);
  const Ref<Node> holder = miniGameParentTransform;
  if (holder) {
    const Vec3 start = holder->Position();
    const Vec3 end = start + Vec3(0, isMovingUp ? moveDistance : -moveDistance, 0);
    isMovingUp = !isMovingUp;
    // On its way down the view turns to it, so that the whole board is seen even on a narrow screen.
    const Ref<core::IOScrollingObject> scroller = isMovingUp ? iSystem->scrollingListner : nullptr;
    // On a narrow screen it comes down a little smaller, its corners clear of the Back and sound buttons.
    if (scroller) {
      const Ref<Node> board = holder->FindDeep("Board");
      const Ref<SpriteRenderer> picture = board ? board->Get<SpriteRenderer>() : nullptr;
      const float shown = holder->LocalScale().x;
      // Dividing by the present scale gives the full width, so repeated descents agree. With a
      // space of 9, a board 12 wide is scaled to 0.75; next time its bounds measure 9, 9 / 0.75 is
      // 12 again, and the scale stays 0.75 instead of jumping back to 1.
      const float width = picture && shown > 0 ? picture->Bounds().Width() / shown : 0;  // at its full size
      const float space = iSystem->cameraSize.x - (core::IOScrollingObject::kCornerButtonWidth * 2);
      const float scale = width > space ? space / width : 1;
      holder->SetLocalScale(Vec3(scale, scale, 1));
    }
    const float fromX = iSystem->cameraPosition.x;
    // Without a scroller the view stays where it is. Otherwise it heads for the board as far as
    // the scroll limits allow, and the max keeps those limits in order.
    const float toX =
        scroller ? std::clamp(start.x, scroller->LeftLimit(), std::max(scroller->LeftLimit(), scroller->RightLimit()))
                 : fromX;
    constexpr int kFrames = static_cast<int>(kMoveTime * kFramesPerSecond);
    for (int frame = 1; frame <= kFrames; ++frame) {
      // Reaches exactly 1 on the last frame, so the holder ends at its end point without a
      // correction.
      const float share = static_cast<float>(frame) / kFrames;
      if (holder) holder->SetPosition(start + ((end - start) * share));
      if (scroller) scroller->ChangeCameraPosition(fromX + ((toX - fromX) * Eased(Ease::inOutSine, share)));
      co_await NextFrame();
    }
  } else {
    isMovingUp = !isMovingUp;
  }
  // False here means the board has just gone up, out of play, so a finished game can be exchanged.
  // The handle is cleared after that, so no new move starts before the fresh game is there.
  if (!isMovingUp) Replace();
  moveRoutine = {};
}

// If the old game is already gone, a new one is simply made. Otherwise the door stops listening to
// it before it is destroyed, so that it cannot ask to be put away again.
void IOSpaceShipDoor::Replace() {
  // Only a finished game makes way; one put away midway waits as it was.
  if (miniGameRef && !miniGameRef->IsGameOver()) return;
  if (miniGameRef) {
    miniGameRef->GameOverCallBack.Remove(this);
    miniGameRef->GetNode().Destroy();
  }
  InstantiateMiniGame();
}

}  // namespace lumo::minigames
