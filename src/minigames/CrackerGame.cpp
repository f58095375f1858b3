#include "minigames/CrackerGame.h"

#include <algorithm>
#include <string>

#include "core/entities/Overlaps.h"
#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace lumo::minigames {

using core::IObject;

LUMO_DEFINE(CrackerMiniGame);
LUMO_DEFINE(Cracker_MiniGame);
LUMO_DEFINE(Collector);

namespace {

constexpr float kBelowTop = 1;         // where a cracker starts, under the area's top edge
constexpr float kBucketSpread = 0.3F;  // how far from the bucket's middle a caught cracker is let go
constexpr float kAboveBucket = 0.3F;

}  // namespace

// The game

void CrackerMiniGame::OnStart() {
  MiniGame::GameInit();
  if (_iSystem && boxCollider && objToSpawn) {
    for (int i = 0; i < kPoolSize; ++i) {
      const Ref<Cracker_MiniGame> cracker = InstantiateIObject(objToSpawn, kParked, false).As<Cracker_MiniGame>();
      if (!cracker) continue;
      cracker->SetBoundary(*boxCollider);
      if (content) cracker->GetNode().SetParent(content);
      cracker->GetNode().SetActive(false);
      cracker->OnCollected.Add(this, [this](Cracker_MiniGame& caught) { OnCrackerCollected(caught); });
      cracker->OnDropped.Add(this, [this](Cracker_MiniGame& missed) { OnCrackerDropped(missed); });
      crackersList.push_back(cracker);
    }
  }
  GameStartCallBack.Add(this, [this] { StartSpawningCrackers(); });
  if (controller) controller->OnGameEnded.Add(this, [this] { ResetMiniGame(); });
}

IObject& CrackerMiniGame::InstantiateIObject(const Template<IObject>& original, Vec3 position, bool isTheChilds) const {
  Node& copy = Template<>(original.Guid()).Instantiate({.parent = _iSystem->GetNode(), .position = position});
  _iSystem->Attach(copy);
  IObject& made = *copy.Get<IObject>();
  made.belongsToChild = isTheChilds;
  return made;
}

Collider& CrackerMiniGame::MiniGameCollider() const { return *boxCollider; }

void CrackerMiniGame::StartSpawningCrackers() {
  // A restart, in play or with the time run out, begins a whole new play: one spawner, the full time.
  spawner.Stop();
  currentTime = kPlayTime;
  startTimer = true;
  spawner = Start(SpawnCrackers());
}

Routine CrackerMiniGame::SpawnCrackers() {
  const int n = static_cast<int>(crackersList.size());
  if (n == 0 || !boxCollider) co_return;
  const Rect area = boxCollider->Bounds();
  co_await Seconds(kSpawnGap);
  for (int index = 0;;) {
    index = (index + 1) % n;
    if (const Ref<Cracker_MiniGame> cracker = crackersList[index]) {
      cracker->SetBoundary(*boxCollider);
      cracker->GetNode().SetActive(true);
      cracker->GetNode().SetPosition({Random().Range(area.min.x, area.max.x), area.max.y - kBelowTop, kFallDepth});
    }
    co_await Seconds(kSpawnGap);
  }
}

void CrackerMiniGame::OnUpdate() {
  if (startTimer) {
    currentTime -= kFrameTime;
    if (currentTime <= 0) {
      currentTime = 0;
      startTimer = false;
      SetIsGameOver(true);
      // The big play button comes back, so that a child who cannot read the small again key still plays on.
      if (playBtn) playBtn->GetNode().SetActive(true);
    }
  }
  if (timerText) timerText->text = std::to_string(static_cast<int>(currentTime));
}

void CrackerMiniGame::GameOver() {
  MiniGame::GameOver();
  for (const Ref<Cracker_MiniGame>& cracker : crackersList) {
    if (cracker) cracker->GetNode().SetActive(false);
  }
  spawner.Stop();
}

void CrackerMiniGame::ResetMiniGame() {
  SetIsGameOver(true);
  currentTime = kPlayTime;
  startTimer = false;
  // The catch goes to this bucket alone: the next one holds only what the next play catches.
  if (const int caught = std::exchange(count, 0); caught > 0) Start(DropBucket(caught));
  if (playBtn) playBtn->GetNode().SetActive(true);
}

Routine CrackerMiniGame::DropBucket(int caught) {
  if (!_iSystem || !bucket || !sceneCracker) co_return;
  const Vec3 at = bucketPos;
  const Ref<IObject> made = &InstantiateIObject(bucket, at, true);
  made->OnReleased();
  for (int i = 0; i < caught; ++i) {
    if (!made) co_return;
    IObject& cracker = InstantiateIObject(
        sceneCracker, at + Vec3(Random().Range(-kBucketSpread, kBucketSpread), kAboveBucket, 0), true);
    // Whatever the bucket will not take lands in the room beside it.
    if (!made->OnHandleInteractee(cracker)) cracker.OnReleased();
    co_await NextFrame();
  }
}

void CrackerMiniGame::Park(Cracker_MiniGame& cracker) const {
  cracker.GetNode().SetActive(false);
  cracker.GetNode().SetPosition(kParked);
  cracker.ResetCracker();
}

void CrackerMiniGame::OnCrackerDropped(Cracker_MiniGame& cracker) { Park(cracker); }

void CrackerMiniGame::OnCrackerCollected(Cracker_MiniGame& cracker) {
  Park(cracker);
  ++count;
  if (_soundManager && catchSound) _soundManager->PlayOneShot(catchSound);
}

// A falling cracker

void Cracker_MiniGame::Init() {
  id = core::ID::CRACKER;
  moveSpeed =
      Random().Range(std::min(moveSpeedRange.x, moveSpeedRange.y), std::max(moveSpeedRange.x, moveSpeedRange.y));
}

void Cracker_MiniGame::IUpdate() {
  IObject::IUpdate();
  if (isCollected) return;
  if (Position().y < colliderBounds.min.y) {
    OnDropped.Raise(*this);
    if (!GetNode().IsActiveSelf()) return;
  }
  GetNode().SetPosition(Position() + Vec3(0, kFrameTime * moveSpeed, 0));
}

void Cracker_MiniGame::SetBoundary(const Collider& area) { colliderBounds = area.Bounds(); }

void Cracker_MiniGame::Collected() {
  isCollected = true;
  OnCollected.Raise(*this);
}

void Cracker_MiniGame::ResetCracker() {
  isFallingFromAbove = false;
  isCollected = false;
}

// The basket

void Collector::Init() {
  id = core::ID::COLLECTOR;
  localPos = LocalPosition();
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({core::ID::CRACKER});
}

bool Collector::IsOverlapAABB(const IEntity& other) const {
  const Rect own = InteracteeCollider().Bounds();
  const Rect its = other.Bounds();
  return own.max.x > its.min.x && own.min.x < its.max.x && own.min.y < its.max.y && its.min.y < own.max.y;
}

Vec3 Collector::OnPositionUpdate(Vec3 newPosition) {
  if (miniGame && miniGame->boxCollider) {
    const Rect area = miniGame->boxCollider->Bounds();
    newPosition.x = std::clamp(newPosition.x, area.min.x, std::max(area.min.x, area.max.x));
    newPosition.y = std::clamp(newPosition.y, area.min.y + kStripLow, area.min.y + kStripHigh);
  }
  return IObject::OnPositionUpdate(newPosition);
}

void Collector::OnMoved(Vec2 moveVector) {
  IObject::OnMoved(moveVector);
  if (!IsSelected() || !checkCollider) return;
  int seen = 0;
  for (const Ref<IEntity>& entity : core::EntitiesTouching(*this, *checkCollider)) {
    if (++seen > kMostInZone) break;
    if (const Ref<Cracker_MiniGame> cracker = entity.As<Cracker_MiniGame>()) cracker->isFallingFromAbove = true;
  }
}

bool Collector::OnHoverEnter(IEntity& interactor) {
  if (const Ref<Cracker_MiniGame> cracker = interactor.As<Cracker_MiniGame>(); cracker && cracker->isFallingFromAbove) {
    cracker->Collected();
    return true;
  }
  return IObject::OnHoverEnter(interactor);
}

void Collector::OnReleased() {
  // Let go over the room, it would settle on whatever lies behind the panel: it goes straight home instead. It is the
  // panel's, put away with it, and was the child's only while a finger held it.
  belongsToChild = false;
  hoverInteractor = nullptr;
  if (miniGame) GetNode().SetParent(miniGame->GetNode());
  MoveToLocal(localPos);
}

}  // namespace lumo::minigames
