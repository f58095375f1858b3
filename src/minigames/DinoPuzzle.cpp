#include "minigames/DinoPuzzle.h"

#include <algorithm>

#include "core/ID.h"
#include "core/sound/SoundManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "shell/SceneBuilder.h"

namespace lumo::minigames {

namespace ID = core::ID;
using core::SoundManager;

LUMO_DEFINE(DinoPuzzle_minigame);
LUMO_DEFINE(DinoPuzzlePiece);
LUMO_DEFINE(DinoPuzzleSlot);

namespace {
constexpr float kLoadPoll = 0.05F;  // seconds
constexpr float kInFront = -0.1F;   // a piece's depth before its slot or spot
}  // namespace

// The puzzle

void DinoPuzzle_minigame::Init() {
  isStatic = true;
  onReleaseFilter.Reset();
  finishSound = SoundManager::GetAudioKey(finishSound, "");
  if (poofEffect) poofEffect->Stop();
  if (animatedDino) animatedDino->SetActive(false);
  if (maskParent) maskParent->SetActive(true);
}

// Its pieces and slots are set up by now, so it deals them out.
void DinoPuzzle_minigame::OnStart() {
  IObject::OnStart();
  puzzlepieces = GetNode().GetAllInChildren<DinoPuzzlePiece>(Search::All);
  puzzleSlots = GetNode().GetAllInChildren<DinoPuzzleSlot>(Search::All);
  RandomGenerator& random = Random();
  random.Shuffle(puzzlepieces);
  random.Shuffle(puzzleSlots);
  random.Shuffle(waitingSpots);
  for (const Ref<DinoPuzzleSlot>& slot : puzzleSlots) {
    slot->SetISystem();
    slot->onSlotFilled.Add(this, [puzzle = Ref<DinoPuzzle_minigame>(this)] {
      if (puzzle) puzzle->OnPuzzlePiecePlaced();
    });
  }
  for (const Ref<DinoPuzzlePiece>& piece : puzzlepieces) piece->SetISystem();

  randomPlacedCount = std::min(random.Range(kFewestPlaced, kMostPlaced + 1), static_cast<int>(puzzleSlots.size()));
  for (int index = 0; index < randomPlacedCount; ++index) {
    DinoPuzzleSlot& slot = *puzzleSlots[index];
    for (const Ref<DinoPuzzlePiece>& piece : puzzlepieces) {
      if (piece->matchId == slot.slotId && !piece->IsPlaced()) slot.Take(*piece, false);
    }
  }
  // Only the pieces that no slot took wait, each on a spot of its own, and are held still while the room comes in.
  loose.clear();
  for (const Ref<DinoPuzzlePiece>& piece : puzzlepieces) {
    if (piece->IsPlaced()) continue;
    if (loose.size() < waitingSpots.size()) {
      piece->home = waitingSpots[loose.size()];
      piece->homeParent = piece->GetNode().Parent();
      piece->SetPosition(WithZ(piece->home->Position(), piece->home->Position().z + kInFront));
    }
    piece->isStatic = true;
    loose.push_back(piece);
  }
  Start(ToggleStaticStateOnSceneLoad());
}

Routine DinoPuzzle_minigame::ToggleStaticStateOnSceneLoad() {
  co_await NextFrame();
  while (shell::SceneBuilder::IsSceneLoading()) co_await Seconds(kLoadPoll);
  // They already lie where they wait, so nothing more than letting them be picked up is needed.
  for (const Ref<DinoPuzzlePiece>& piece : loose) {
    if (piece && !piece->IsPlaced()) piece->isStatic = false;
  }
}

void DinoPuzzle_minigame::OnPuzzlePiecePlaced() {
  ++piecePlacedCount;
  if (piecePlacedCount == std::ssize(puzzlepieces) && !finished) {
    finished = true;
    if (animatedDino) Start(PlayAnimatedDino());
  }
}

Routine DinoPuzzle_minigame::PlayAnimatedDino() {
  co_await Seconds(kPoofDelay);
  if (poofEffect) poofEffect->Play();
  PlaySound(finishSound);
  co_await Seconds(kShowDelay);
  if (maskParent) maskParent->SetActive(false);
  if (animatedDino) animatedDino->SetActive(true);
}

// A piece

void DinoPuzzlePiece::Init() {
  IOSimple::Init();
  // Only its slot takes it: no hand, shelf, floor or bin, so that it is never kept anywhere but on the puzzle.
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::PUZZLESLOT});
  id = ID::PUZZLEPIECE;
  sound1 = SoundManager::GetAudioKey(picksound, "");
  sound2 = SoundManager::GetAudioKey(dropsound, "");
  pickSound = dropSound = {};
}

Ref<core::IObject> DinoPuzzlePiece::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (isStatic || placed) return nullptr;
  if (sound1) PlaySound(sound1);
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

Ref<core::IObject> DinoPuzzlePiece::OnPointerUp(Vec2 worldPoint, int pointerId) {
  const bool wasHeld = pointerId == draggingPointerId;
  if (sound2 && wasHeld) PlaySound(sound2);
  Ref<IObject> answer = IOSimple::OnPointerUp(worldPoint, pointerId);
  if (wasHeld && !placed) GoHome();
  return answer;
}

void DinoPuzzlePiece::GoHome() {
  // It was the child's only while a finger held it.
  belongsToChild = false;
  SetParent(nullptr);
  if (homeParent) GetNode().SetParent(homeParent);
  if (home) MoveTo(WithZ(home->Position(), home->Position().z + kInFront));
}

// A slot

void DinoPuzzleSlot::Init() {
  id = ID::PUZZLESLOT;
  isStatic = true;
  onReleaseFilter.Reset();
}

bool DinoPuzzleSlot::OnHandleInteractee(IObject& interactee) {
  auto* piece = dynamic_cast<DinoPuzzlePiece*>(&interactee);
  if (piece == nullptr || piece->matchId != slotId || filled) return IObject::OnHandleInteractee(interactee);
  return Take(*piece, true);
}

bool DinoPuzzleSlot::Take(DinoPuzzlePiece& piece, bool glide) {
  filled = true;
  piece.placed = true;
  // Fixed in its place: nothing settles it elsewhere, and no finger takes it out.
  piece.isStatic = true;
  piece.belongsToChild = false;
  piece.moveRoutine.Stop();
  piece.SetParent(this);
  piece.ToggleAllColliders(false);
  const Vec3 seat(0, 0, kInFront);
  if (!glide) {
    piece.SetLocalPosition(seat);
    OnObjectPlaced();
    return true;
  }
  core::LerpFunction glideIn = core::LerpFunction::GetLerpFunction(Ease::outQuad, kPlaceStep);
  glideIn.OnFinish = [slot = Ref<DinoPuzzleSlot>(this)](core::IObject& /*placed*/) {
    if (slot) slot->OnObjectPlaced();
  };
  piece.MoveToLocal(seat, std::move(glideIn));
  return true;
}

}  // namespace lumo::minigames
