/*
 * Runs two picture puzzles that share no state. In the first, a tile's tap goes to its manager,
 * which pairs two selected tiles, swaps them and checks the picture after a delay; a solved
 * manager then asks the head above it whether all its puzzles are done. In the second, a tap on
 * the board slides a fresh map down. Its slots report each matching piece to the board, which
 * counts them and sends the map back up through the same tap handler.
 */
#include "minigames/PicturePuzzles.h"

#include <algorithm>
#include <cmath>

#include "core/ID.h"
#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/library/secrets/IOSewerDoor.h"

namespace lumo::minigames {

namespace ID = core::ID;
using core::SoundManager;

LUMO_DEFINE(PuzzleFrameManager);
LUMO_DEFINE(PuzzleFrame);
LUMO_DEFINE(PuzzleFrameHeadManager);
LUMO_DEFINE(PuzzleMapMiniGame);
LUMO_DEFINE(PuzzlePiece);
LUMO_DEFINE(PuzzleSlot);

// The frame puzzle

void PuzzleFrameManager::Init() {
  isStatic = true;
  swipeSound = SoundManager::GetAudioKey(swipeSound, "");
  successSound = SoundManager::GetAudioKey(successSound, "");
}

void PuzzleFrameManager::OnStart() {
  IObject::OnStart();
  puzzleFrames = GetNode().GetAllInChildren<PuzzleFrame>(Search::All);
  for (const Ref<PuzzleFrame>& frame : puzzleFrames) frame->SetISystem();
  Start(ShufflePuzzle());
  if (const Ref<Node> above = GetNode().Parent()) headManager = above->GetInParents<PuzzleFrameHeadManager>();
}

Routine PuzzleFrameManager::ShufflePuzzle() {
  // Only the tiles that may move are dealt out: an upper tile keeps its place, so that every place dealt has a tile.
  std::vector<Ref<PuzzleFrame>> movable;
  std::vector<Vec3> places;
  for (const Ref<PuzzleFrame>& frame : puzzleFrames) {
    if (frame->isUpperFrame) continue;
    movable.push_back(frame);
    places.push_back(frame->truePosition);
  }
  while (std::ranges::all_of(puzzleFrames, [](const Ref<PuzzleFrame>& f) { return f->truePosition == Vec3(0); }) &&
         !puzzleFrames.empty()) {
    co_await NextFrame();
  }
  // With fewer than two places there is nothing to shuffle. Otherwise the first tile never starts on its own place,
  // so the picture never starts whole.
  if (places.size() >= 2) {
    RandomGenerator& random = Random();
    for (std::size_t index = 0; index < movable.size(); ++index) {
      const int lowest = index == 0 ? 1 : 0;
      const int pick = random.Range(lowest, static_cast<int>(places.size()));
      movable[index]->SetLocalPosition(places[pick]);
      // Taking each dealt place out of the list gives every tile a different one. With three tiles
      // the first draws index 1 or 2, and the last is left with index 0.
      places.erase(places.begin() + pick);
    }
  }
  co_await Seconds(kShuffleRest);
}

// The first selected tile waits in frame1 and the second fills frame2, which sets off the swap.
// Only the waiting tile can be given up by a second tap, since a swap empties both at once.
void PuzzleFrameManager::FrameTap(PuzzleFrame& frame, bool selected) {
  if (selected) {
    (frame1 ? frame2 : frame1) = frame;
  } else if (frame1 == &frame) {
    frame1 = nullptr;
  }
  InterchangePosition();
}

void PuzzleFrameManager::InterchangePosition() {
  if (!frame1 || !frame2) return;
  // Holds off taps on the tiles until the second tile's move finishes and its callback lowers the
  // flag.
  isFrameInterchaning = true;
  // Kept before frame1 starts to move, as frame2 needs the place it is leaving.
  const Vec3 first = frame1->LocalPosition();
  frame1->MoveToLocal(frame2->LocalPosition());
  PlaySound(swipeSound);
  auto step = core::LerpFunction::GetLerpFunction(Ease::linear, kSwapStep);
  step.OnFinish = [manager = Ref<PuzzleFrameManager>(this)](IObject& /*moved*/) {
    if (manager) manager->PositionInterchanged();
  };
  frame2->MoveToLocal(first, step);
  frame1->DeselectFrame();
  frame2->DeselectFrame();
  frame1 = nullptr;
  frame2 = nullptr;
  Restart(completionCheck, PuzzleCompleted());
}

bool PuzzleFrameManager::IsPuzzleCompleted() const {
  return std::ranges::all_of(puzzleFrames, [](const Ref<PuzzleFrame>& f) { return f->CheckPlacedOnRightPlace(); });
}

Routine PuzzleFrameManager::PuzzleCompleted() {
  // The swapped tiles are still on their way when this starts, and the check reads their live
  // positions, so it has to wait for them to arrive.
  co_await Seconds(kCheckDelay);
  if (!IsPuzzleCompleted()) co_return;
  PlaySound(successSound);
  if (earthquakeEffectAfterCompletion && iSystem) iSystem->EarthQuake(kQuakeDuration, earthquakeMagnitude);
  GetAnimator().Play("anim1");
  if (disabledFrameAfterCompletion) DisabledFrames();
  if (secretDoor) secretDoor->SetTap(true);
  // The head asks this puzzle again whether it is complete. Tiles hidden above still pass, because
  // hiding them does not change their positions.
  if (headManager) headManager->OpenHiddenThings();
}

void PuzzleFrameManager::DisabledFrames() const {
  for (const Ref<PuzzleFrame>& frame : puzzleFrames) frame->GetNode().SetActive(false);
}

// A tile

void PuzzleFrame::Init() {
  isStatic = true;
  onReleaseFilter.Reset();
  if (const Ref<Node> above = GetNode().Parent()) puzzleFrameManager = above->GetInParents<PuzzleFrameManager>();
  // The place the tile was laid out in is the solution, so it must be recorded before the shuffle
  // moves it.
  truePosition = LocalPosition();
  frameSelectionSound = SoundManager::GetAudioKey(frameSelectionSound, "");
  DeselectFrame();
}

bool PuzzleFrame::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (isUpperFrame || !puzzleFrameManager || puzzleFrameManager->isFrameInterchaning) return false;
  if (puzzleFrameManager->IsPuzzleCompleted()) return false;
  PlaySound(frameSelectionSound);
  // The highlight's active flag is the only record of the selection. It is set before FrameTap
  // because a swap there switches it off again; set afterwards, the second tile would stay lit.
  const bool selected = !IsSelected();
  if (selectedSpriteRen) selectedSpriteRen->SetActive(selected);
  puzzleFrameManager->FrameTap(*this, selected);
  return true;
}

void PuzzleFrame::DeselectFrame() const {
  if (selectedSpriteRen) selectedSpriteRen->SetActive(false);
}

bool PuzzleFrame::CheckPlacedOnRightPlace() const {
  // Rounded as the nearest whole number, halves to the even one.
  const Vec3 here = LocalPosition();
  // Depth is ignored and small errors left by the slide are forgiven: a tile at 1.9 counts as home
  // for 2.2, since both round to 2. Two places must therefore differ once rounded.
  return std::nearbyint(here.x) == std::nearbyint(truePosition.x) &&
         std::nearbyint(here.y) == std::nearbyint(truePosition.y);
}

// The head of several frame puzzles

void PuzzleFrameHeadManager::OnStart() {
  puzzleFrameManagers = GetNode().GetAllInChildren<PuzzleFrameManager>(Search::All);
}

// Called by each puzzle as it is solved, so the doors stay untappable by this route until the call
// that finds the last one done. A solved puzzle refuses taps and so stays solved.
void PuzzleFrameHeadManager::OpenHiddenThings() const {
  if (!std::ranges::all_of(puzzleFrameManagers, [](const auto& each) { return each->IsPuzzleCompleted(); })) return;
  for (const Ref<library::IOSewerDoor>& door : hiddenCompartments) door->SetTap(true);
}

// The map board

void PuzzleMapMiniGame::Init() {
  isStatic = true;
  onReleaseFilter.Reset();
  SucessSound = SoundManager::GetAudioKey(SucessSound, "");
}

bool PuzzleMapMiniGame::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // One slide at a time: the handle stays set from the tap, through the wait, to the end of the
  // movement.
  if (slide) return false;
  slide = Start(MoveMap());
  return true;
}

Routine PuzzleMapMiniGame::MoveMap() {
  GetAnimator().Play("anim0");
  co_await Seconds(kWait);
  const Vec3 start = puzzleMapParent->Position();
  const Vec3 up(0, 1, 0);
  // isMovingUp tells which way this slide goes and is flipped for the next. With the parent at
  // height 10 and a distance of 8, the first tap brings it to 2 and the second back to 10.
  const Vec3 end = isMovingUp ? start + (up * moveDistance) : start - (up * moveDistance);
  if (!isMovingUp) {
    // The new map is made while the parent is still raised, so it rides down with it. The old one
    // is kept until now, not removed when it goes up.
    GenerateCastleInstance();
    isMovingUp = true;
  } else {
    isMovingUp = false;
  }
  float t = 0;
  while (t <= 1) {
    t += kFrameTime;
    // The last pass takes t beyond 1, and the clamp makes it land on the end instead of past it.
    puzzleMapParent->SetPosition(Lerp(start, end, std::clamp(t, 0.0F, 1.0F)));
    co_await NextFrame();
  }
  slide = {};
  // A piece in a finger did not slide with the map: its home moves by the same way.
  for (const Ref<PuzzlePiece>& piece : pieces) {
    if (!piece) continue;
    if (piece->GetNode().IsWithin(*puzzleMapParent)) {
      // Homes are world positions, so those recorded before the slide no longer fit the map.
      piece->UpdateStartPosition();
    } else {
      piece->startPos += end - start;
    }
  }
}

void PuzzleMapMiniGame::GenerateCastleInstance() {
  // With no maps to pick from, the current map and its pieces are left alone.
  if (puzzleMap.empty()) return;
  const Template<>& chosen = Random().Pick(puzzleMap);
  // The old map goes with every piece of it, one held in a finger too.
  for (const Ref<PuzzlePiece>& piece : pieces) {
    if (piece) piece->GetNode().Destroy();
  }
  pieces.clear();
  if (currPuzzleMap) currPuzzleMap->Destroy();
  pieceCount = 0;
  Node& map =
      chosen.Instantiate({.parent = puzzleMapParent, .position = puzzleMapParent->Position(), .rotation = kNoRotation});
  currPuzzleMap = map;
  for (const Ref<core::IObject>& object : map.GetAllInChildren<core::IObject>(Search::All)) {
    // Objects made at run time are handed the board's own hub here, pieces and slots included.
    object->SetISystem(iSystem);
    if (const Ref<PuzzlePiece> piece = object->GetNode().Get<PuzzlePiece>()) pieces.push_back(piece);
    if (const Ref<PuzzleSlot> slot = object->GetNode().Get<PuzzleSlot>()) {
      slot->onSlotFilled.Add(this, [board = Ref<PuzzleMapMiniGame>(this)] {
        if (board) board->PuzzlePiecePlaced();
      });
    }
  }
}

void PuzzleMapMiniGame::PuzzlePiecePlaced() {
  if (++pieceCount < kPiecesToFinish) return;
  // Cleared before the tap below, which is an ordinary one and is refused if a slide is already
  // under way.
  pieceCount = 0;
  PlaySound(SucessSound);
  const Vec3 at = currPuzzleMap ? currPuzzleMap->Position() : Position();
  OnTap(Vec2(at.x, at.y), 1);
}

// A map piece

void PuzzlePiece::Init() {
  id = ID::PUZZLEPIECE;
  // Unless the map names another, it goes home under what it was made under.
  if (!parentTransform) parentTransform = GetNode().Parent();
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::PUZZLESLOT});
  const Vec3 local = LocalPosition();
  // The depth is set before the home is recorded, so that a returning piece flies back to the same
  // depth.
  SetLocalPosition(Vec3(local.x, local.y, -1));
  UpdateStartPosition();
  piecePicked = SoundManager::GetAudioKey(piecePicked, "");
  piecePlaced = SoundManager::GetAudioKey(piecePlaced, "");
}

Ref<core::IObject> PuzzlePiece::OnPointerDown(Vec2 worldPoint, int pointerId) {
  PlaySound(piecePicked);
  return IObject::OnPointerDown(worldPoint, pointerId);
}

Ref<core::IObject> PuzzlePiece::OnPointerUp(Vec2 worldPoint, int pointerId) {
  // Read before the base class handles the release, which may change the dragging pointer.
  const bool wasHeld = pointerId == draggingPointerId;
  PlaySound(piecePlaced);
  Ref<IObject> answer = IObject::OnPointerUp(worldPoint, pointerId);
  // Whatever else took it, the floor included, it is never lost: it flies back home.
  if (wasHeld && !IsPlaced()) {
    SetParent(nullptr);
    if (parentTransform) GetNode().SetParent(parentTransform);
    MoveTo(startPos);
  }
  return answer;
}

// Being under a slot is not enough: the numbers must match too. A piece with no parent, or under
// something else, counts as loose and is sent home on release.
bool PuzzlePiece::IsPlaced() const {
  const Ref<PuzzleSlot> slot = parent ? parent->GetNode().Get<PuzzleSlot>() : nullptr;
  return slot && slot->slotId == matchId;
}

// A map slot

void PuzzleSlot::Init() {
  id = ID::PUZZLESLOT;
  isStatic = true;
  onReleaseFilter.Reset();
}

bool PuzzleSlot::OnHandleInteractee(IObject& interactee) {
  auto* piece = dynamic_cast<PuzzlePiece*>(&interactee);
  if (piece == nullptr || piece->matchId != slotId) {
    OnObstructInteractee(interactee);
    return false;
  }
  piece->SetParent(this);
  piece->MoveToLocal(Vec3(0, 0, -1));
  // The board's count never goes down, so a seated piece must not be picked up and dropped in
  // again; without colliders, fingers no longer hit it.
  piece->ToggleAllColliders(false);
  onSlotFilled.Raise();
  return true;
}

bool PuzzleSlot::OnObstructInteractee(IObject& interactee) {
  auto* piece = dynamic_cast<PuzzlePiece*>(&interactee);
  if (piece == nullptr) return IObject::OnObstructInteractee(interactee);
  // Its own release sends it home: see PuzzlePiece::OnPointerUp.
  return true;
}

}  // namespace lumo::minigames
