/*
 * Runs three touch puzzles: note buttons tapped in number order, pot pieces dug out of mud and
 * fitted into a vase, and leaves tapped until their states match so that flowers come up. In each,
 * a manager component deals random values in OnStart, and the touched objects report back to it
 * through MusicNoteTap, Increment, CheckCompletion or CheckRestart. The manager checks the report
 * against its counter or the objects' flags and then starts the reward. Waits and fades are
 * coroutines, and a handle is kept where a later start must replace the first or be held off by
 * it.
 */
#include "minigames/SequenceGames.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "core/ID.h"
#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/library/secrets/IOSewerDoor.h"

namespace lumo::minigames {

namespace ID = core::ID;
using core::IObject;
using core::SoundManager;

LUMO_DEFINE(MusicNoteManager);
LUMO_DEFINE(IOMusicNoteTap);
LUMO_DEFINE(PotteryVaseSlot);
LUMO_DEFINE(PotteryVase);
LUMO_DEFINE(MudPot);
LUMO_DEFINE(LotusBloom_MiniGame);
LUMO_DEFINE(LeafTap_MiniGame);

// The music notes

void MusicNoteManager::OnStart() { AssignRandomMusicNote(); }

// Numbers, pictures and notes are drawn by one shared index and erased together, so the three
// lists stay aligned. With three buttons and two pictures, a first pick of 0 deals number 1 with
// the first picture. A next pick of 1 deals number 3, which has no picture, and leaves number 2
// still beside the second.
void MusicNoteManager::AssignRandomMusicNote() {
  const int n = static_cast<int>(musicNoteTaps.size());
  std::vector<int> numbers(n);
  std::iota(numbers.begin(), numbers.end(), 1);
  // A row with fewer pictures or notes than buttons deals only as far as they go; the rest keep no number.
  std::vector<Sprite> pictures = musicNoSprite;
  std::vector<Sound> notes = soundClips;
  pictures.resize(std::min(pictures.size(), numbers.size()));
  notes.resize(std::min(notes.size(), numbers.size()));
  RandomGenerator& random = Random();
  for (const Ref<IOMusicNoteTap>& button : musicNoteTaps) {
    if (!button || numbers.empty()) continue;
    const int pick = random.Range(0, static_cast<int>(numbers.size()));
    button->musicNoteNo = numbers[pick];
    if (pick < std::ssize(pictures) && button->spriteRenderer) button->spriteRenderer->sprite = pictures[pick];
    if (pick < std::ssize(notes) && button->audioSource) button->audioSource->clip = notes[pick];
    numbers.erase(numbers.begin() + pick);
    if (pick < std::ssize(pictures)) pictures.erase(pictures.begin() + pick);
    if (pick < std::ssize(notes)) notes.erase(notes.begin() + pick);
  }
  nextSeqNo = 1;
}

// CheckIsCorrectSequence also advances the count, so it must run just once a tap. A wrong tap does
// not count as the start of a new try: in a row of four, after 1, 2, 1 the row waits for another
// 1.
void MusicNoteManager::MusicNoteTap(int noteNo) {
  if (CheckIsCorrectSequence(noteNo)) return;
  WrongSequence();
  if (hiddenDoor) hiddenDoor->SetTap(false);
}

bool MusicNoteManager::CheckIsCorrectSequence(int noteNo) {
  if (noteNo != nextSeqNo) return false;
  if (noteNo == std::ssize(musicNoteTaps)) {
    SequenceCompleted();
  } else {
    ++nextSeqNo;
  }
  return true;
}

// A finished try borrows WrongSequence for its fade and reset. The door stays free all the same,
// because shutting it is left to the failure path of MusicNoteTap.
void MusicNoteManager::SequenceCompleted() {
  if (hiddenDoor) hiddenDoor->SetTap(true);
  nextSeqNo = 1;
  WrongSequence();
}

void MusicNoteManager::WrongSequence() {
  nextSeqNo = 1;
  for (const Ref<IOMusicNoteTap>& button : musicNoteTaps) {
    if (button) Start(DisappearMusicSprite(button->spriteRenderer, button));
  }
}

// Both references are taken by value, so the coroutine holds its own copies across its waits.
Routine MusicNoteManager::DisappearMusicSprite(Ref<SpriteRenderer> spriteRenderer, Ref<IOMusicNoteTap> musicNote) {
  co_await Seconds(kFadeDelay);
  if (spriteRenderer) {
    // Read after the delay, so the fade begins from whatever alpha the picture has reached by
    // then.
    float alpha = spriteRenderer->color.a;
    while (alpha > 0 && spriteRenderer) {
      spriteRenderer->color.a = alpha;
      alpha -= kFrameTime;
      co_await Seconds(kFadeStep);
    }
    // The loop writes alpha before lowering it, so the last value it leaves is still above zero.
    if (spriteRenderer) spriteRenderer->color.a = 0;
  }
  // However often it was tapped, the button comes back up: stepping its state on would leave a twice-tapped one down.
  if (musicNote && musicNote->isTap) musicNote->Rest();
}

void IOMusicNoteTap::Init() {
  IOSimpleTap::Init();
  isStatic = true;
  if (const Ref<Node> above = GetNode().Parent()) musicNoteManager = above->GetInParents<MusicNoteManager>();
  audioSource = Get<AudioSource>();
  if (!audioSource) audioSource = GetNode().Add<AudioSource>();
  if (spriteRenderer) spriteRenderer->color.a = 0;
}

// The row is told last. By then isTap is set, so a try that ends on this tap brings this button
// back up along with the others.
bool IOMusicNoteTap::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  isTap = true;
  if (spriteRenderer) Restart(appearing, AppearMusicSprite(spriteRenderer));
  if (audioSource) {
    audioSource->loop = false;
    audioSource->Stop();
    audioSource->Play();
  }
  ++currentState;
  UpdateState();
  if (musicNoteManager) musicNoteManager->MusicNoteTap(musicNoteNo);
  return true;
}

// A picture already at full alpha is left alone; one caught partway through a fade starts again
// from 0.1.
Routine IOMusicNoteTap::AppearMusicSprite(Ref<SpriteRenderer> renderer) {
  if (!renderer || renderer->color.a >= 1) co_return;
  float alpha = 0.1F;
  renderer->color.a = alpha;
  while (alpha < 1) {
    co_await Seconds(MusicNoteManager::kFadeStep);
    if (!renderer) co_return;
    alpha = std::min(1.0F, alpha + kFrameTime);
    renderer->color.a = alpha;
  }
}

void IOMusicNoteTap::Rest() {
  currentState = 0;
  UpdateState();
  isTap = false;
}

// The pottery

void PotteryVaseSlot::Init() {
  id = ID::POT_SLOT;
  isStatic = true;
  placementSound = SoundManager::GetAudioKey(placementSound, "jigsaw piece drop");
}

// A slot takes one piece, and filled is set before anything else changes. The name test looks for
// a substring: a piece named "Neck" fits a slot named "NeckSlot", but also any other slot with
// "Neck" in its name, so piece names must not occur in the names of foreign slots.
bool PotteryVaseSlot::OnHandleInteractee(IObject& interactee) {
  const Ref<MudPot> piece = interactee.As<MudPot>();
  if (filled || interactee.id != ID::POT_MUD || !piece) return false;
  if (GetNode().Name().find(interactee.GetNode().Name()) == std::string::npos) return false;
  filled = true;
  piece->SetParent(this);
  piece->Place(Position());
  if (pottery) pottery->Increment();
  PlayPlacementSound();
  return true;
}

void PotteryVase::OnStart() {
  for (const Ref<PotteryVaseSlot>& slot : pottery) {
    if (slot) slot->InitGame(this);
  }
  // The upper bound is exclusive and capped by the pictures there are: five pictures still draw
  // from 0 to 2, two pictures from 0 to 1.
  design = potSprite.empty() ? 0 : Random().Range(0, std::min(kDesigns, static_cast<int>(potSprite.size())));
  for (const Ref<MudPot>& piece : mud) {
    if (piece) piece->InitGame(design);
  }
  if (mainPot && design < std::ssize(potSprite)) mainPot->sprite = potSprite[design];
  audioSource = Get<AudioSource>();
  count = 0;
}

// Testing for equality makes the treasure come once, on the call that brings the count up to the
// number of slots.
void PotteryVase::Increment() {
  if (++count == std::ssize(pottery)) SpawnTreasure();
}

void PotteryVase::SpawnTreasure() const {
  if (const Ref<Animator> animator = Get<Animator>()) animator->Play("anim1");
  if (audioSource) {
    audioSource->PlayOneShot(finishDiggingSound);
  } else if (const Ref<IObject> any = GetNode().Get<IObject>()) {
    any->PlaySound(finishDiggingSound);
  }
}

void MudPot::InitID() {
  selfID = ID::POT_MUD;
  onReleaseFilter.AddInteractors({ID::POT_SLOT, ID::POTTERYTOOLS});
}

// The position at this moment is the one CheckPlacement later slides the piece back to. The piece
// stays static until DigOut.
void MudPot::Init() {
  IOHoverModify::Init();
  ogPos = GetNode().Position();
  isStatic = true;
  particle = GetNode().GetInChildren<ParticleSystem>(Search::All);
}

void MudPot::InitGame(int no) {
  if (no >= 0 && no < std::ssize(pieceSprites)) {
    if (const Ref<SpriteRenderer> own = Get<SpriteRenderer>()) own->sprite = pieceSprites[no];
  }
  diggingSound = SoundManager::GetAudioKey(diggingSound, "sand dig single");
  finishDiggingSound = SoundManager::GetAudioKey(finishDiggingSound, "water color change chime");
}

// A layer goes when the ticks pass maxTicks, not when they reach it: with maxTicks 5, the sixth
// tap removes it and the ticks start again from 0. An empty entry in mudSprites still counts as a
// layer.
void MudPot::Dig() {
  ++noOfTicks;
  if (particle) particle->Play();
  PlayDiggingSound();
  if (noOfTicks > maxTicks) {
    if (count < std::ssize(mudSprites) && mudSprites[count]) mudSprites[count]->SetActive(false);
    ++count;
    noOfTicks = 0;
  }
}

void MudPot::DigOut() {
  isStatic = false;
  // The exchange returns the old flag, so the finishing sound plays the first time and later calls
  // stay silent.
  if (!std::exchange(isMovable, true)) PlayDiggingSound_complete();
}

// Clearing the last layer does not free the piece yet; the next tap does. Two layers with maxTicks
// 5 take twelve taps, and the thirteenth calls DigOut.
bool MudPot::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (isPlaced) return true;
  if (LayersLeft() > 0) {
    Dig();
  } else {
    DigOut();
  }
  return true;
}

Routine MudPot::Change() {
  if (isPlaced) co_return;
  while (true) {
    if (LayersLeft() <= 0) {
      DigOut();
      co_return;
    }
    Dig();
    // Fills up the ticks so that the next Dig clears a layer by itself. With maxTicks 5, the first
    // pass goes from 0 to 1 and then to 6; after the wait Dig makes it 7, the layer goes, and 0
    // plus 5 readies the next pass.
    noOfTicks += maxTicks;
    co_await Seconds(kToolPass);
    if (isPlaced) co_return;
  }
}

// A piece picked up again within the short wait after a release must not slide away from the
// finger.
Ref<IObject> MudPot::OnPointerDown(Vec2 worldPoint, int pointerId) {
  placementCheck.Stop();
  return IOHoverModify::OnPointerDown(worldPoint, pointerId);
}

// The check is started before the base class handles the release, so that if the release leads to
// Place, there is a running check for Place to stop.
Ref<IObject> MudPot::OnPointerUp(Vec2 worldPoint, int pointerId) {
  Restart(placementCheck, CheckPlacement());
  return IOHoverModify::OnPointerUp(worldPoint, pointerId);
}

Routine MudPot::CheckPlacement() {
  co_await Seconds(kPlacementCheck);
  if (isPlaced) co_return;
  // Wherever it was let go, it goes back among the finds, and lies loose there again.
  SetParent(nullptr);
  MoveTo(ogPos, core::LerpFunction::GetLerpFunction(Ease::linear, 5 * kFrameTime));
}

// Stopping the check keeps the piece from being sent back to ogPos. Once isPlaced is set, taps and
// digging tools no longer change the piece.
void MudPot::Place(Vec3 worldPosition) {
  placementCheck.Stop();
  isStatic = true;
  isPlaced = true;
  MoveTo(worldPosition, core::LerpFunction::GetLerpFunction(Ease::linear, 5 * kFrameTime));
}

// The lotus leaves

void LotusBloom_MiniGame::OnStart() { SetUp(); }

namespace {
constexpr float kInFront = -0.05F;  // a flower before its leaf
}

// Deals the numbers 0 to n - 1 as starting states, while each leaf's right state is its own index.
// The renderers are switched on again because BloomLotus turned them off. StartGame comes after
// currentState is set, since it compares the two.
void LotusBloom_MiniGame::SetUp() {
  const int n = static_cast<int>(leafArr.size());
  tempArr.resize(n);
  std::iota(tempArr.begin(), tempArr.end(), 0);
  for (int i = 0; i < n; ++i) {
    if (!leafArr[i]) continue;
    leafArr[i]->correctLeafNo = i;
    for (const Ref<SpriteRenderer>& renderer : leafArr[i]->GetNode().GetAllInChildren<SpriteRenderer>(Search::All)) {
      renderer->SetEnabled(true);
    }
  }
  RandomizeArray(tempArr);
  for (int i = 0; i < n; ++i) {
    if (!leafArr[i]) continue;
    leafArr[i]->currentState = tempArr[i];
    leafArr[i]->UpdateState();
    leafArr[i]->StartGame(this);
  }
  count = 0;
  solved = false;
}

// Walks down from the last entry, swapping each with a random one at or before it. The range
// includes k itself, so a number may stay where it is.
void LotusBloom_MiniGame::RandomizeArray(std::vector<int>& array) const {
  RandomGenerator& random = Random();
  for (int k = static_cast<int>(array.size()) - 1; k >= 1; --k) std::swap(array[k], array[random.Range(0, k + 1)]);
}

void LotusBloom_MiniGame::CheckCompletion() {
  if (solved) return;
  if (!std::ranges::all_of(leafArr, [](const Ref<LeafTap_MiniGame>& leaf) { return leaf && leaf->isCorrect; })) return;
  // Solved: the leaves take no tap until they are dealt again, or a second bloom would double the flowers.
  solved = true;
  Start(BloomLotus());
}

// All leaves are hidden before the first flower is made, because flowers become children of the
// leaves and would be caught by the same search for renderers. With three leaves, they vanish
// after 0.5 seconds and the flowers come at 1, 1.5 and 2 seconds.
Routine LotusBloom_MiniGame::BloomLotus() {
  co_await Seconds(kBloomGap);
  for (const Ref<LeafTap_MiniGame>& leaf : leafArr) {
    if (!leaf) continue;
    for (const Ref<SpriteRenderer>& renderer : leaf->GetNode().GetAllInChildren<SpriteRenderer>(Search::All)) {
      renderer->SetEnabled(false);
    }
  }
  for (const Ref<LeafTap_MiniGame>& leaf : leafArr) {
    co_await Seconds(kBloomGap);
    if (!leaf || !flower) continue;
    // Stock until a child takes it: one left on its pad is not kept, as nothing of the game is.
    IObject& bloom = leaf->SpawnStock(flower, leaf->Position());
    bloom.SetParent(leaf);
    bloom.SetLocalPosition(Vec3(0, 0, kInFront));
    leaf->PlaySound(bloomSound);
  }
}

// The restart handle keeps further removals from starting a second wait; DelayStart clears it once
// SetUp has set the count back to 0.
void LotusBloom_MiniGame::CheckRestart() {
  if (++count >= std::ssize(leafArr) && !restart) restart = Start(DelayStart());
}

Routine LotusBloom_MiniGame::DelayStart() {
  co_await Seconds(kRestartDelay);
  SetUp();
  restart = {};
}

void LeafTap_MiniGame::StartGame(const Ref<LotusBloom_MiniGame>& mini) {
  main = mini;
  checkState();
}

// Taps are swallowed while the game is solved or while any leaf still holds something. Otherwise
// the base class steps the state first, then isCorrect is refreshed, and CheckCompletion reads it
// last.
bool LeafTap_MiniGame::OnTap(Vec2 worldPoint, int pointerId) {
  if (!main || main->IsSolved()) return true;
  for (const Ref<LeafTap_MiniGame>& leaf : main->leafArr) {
    if (leaf && !leaf->HeldObjects().empty()) return true;
  }
  IOSimpleTap::OnTap(worldPoint, pointerId);
  checkState();
  main->CheckCompletion();
  return true;
}

void LeafTap_MiniGame::OnChildRemoved(IEntity& child) {
  IOSimpleTap::OnChildRemoved(child);
  if (main) main->CheckRestart();
}

}  // namespace lumo::minigames
