#pragma once

#include <vector>

#include "core/entities/IOHoverDrag.h"
#include "core/entities/IOSimpleTap.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace lumo {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::library {
class IOSewerDoor;
}

namespace lumo::minigames {

class IOMusicNoteTap;

/// A row of note buttons, each secretly given a number. Tapped in order of their numbers they free a secret door; a
/// tap out of order shuts it again. Either way the numbers fade a second later, and the row starts afresh.
class MusicNoteManager : public Component {
  LUMO_COMPONENT(MusicNoteManager, Component, musicNoteTaps, musicNoSprite, soundClips, hiddenDoor)

 public:
  static constexpr float kFadeDelay = 1;     // seconds from the last tap of a try to the fading
  static constexpr float kFadeStep = 0.01F;  // seconds between two steps of a fade

  void OnStart() override;

  /// Gives every button its own number, with that number's picture and note.
  void AssignRandomMusicNote();
  void MusicNoteTap(int noteNo);
  bool CheckIsCorrectSequence(int noteNo);
  void WrongSequence();
  void SequenceCompleted();
  Routine DisappearMusicSprite(Ref<SpriteRenderer> spriteRenderer, Ref<IOMusicNoteTap> musicNote);

  int NextNumber() const { return nextSeqNo; }

  std::vector<Ref<IOMusicNoteTap>> musicNoteTaps;
  std::vector<Sprite> musicNoSprite;  // the picture of number k at k - 1
  std::vector<Sound> soundClips;      // the note of number k at k - 1
  Ref<library::IOSewerDoor> hiddenDoor;

 private:
  int nextSeqNo = 1;
};

/// One note button: a tap lights its number, plays its note and tells the row.
class IOMusicNoteTap : public core::IOSimpleTap {
  LUMO_COMPONENT(IOMusicNoteTap, IOSimpleTap, spriteRenderer)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Routine AppearMusicSprite(Ref<SpriteRenderer> renderer);
  /// The button shows it is up again, however often it was tapped meanwhile.
  void Rest();

  int musicNoteNo = 0;
  Ref<SpriteRenderer> spriteRenderer;  // the number's picture
  Ref<MusicNoteManager> musicNoteManager;
  Ref<AudioSource> audioSource;
  bool isTap = false;  // tapped since its number last faded

 private:
  RoutineHandle appearing;
};

class PotteryVase;

/// A place in a vase for the pot piece whose name its own name holds.
class PotteryVaseSlot : public core::IObject {
  LUMO_COMPONENT(PotteryVaseSlot, IObject, placementSound)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;

  void InitGame(const Ref<PotteryVase>& pot) { pottery = pot; }
  void PlayPlacementSound() const { PlaySound(placementSound); }
  bool IsFilled() const { return filled; }

  Ref<PotteryVase> pottery;
  Sound placementSound;

 private:
  bool filled = false;
};

class MudPot;

/// A vase drawn in one of three designs, which its dug-up pieces fill. It sounds once every slot has its piece.
class PotteryVase : public Component {
  LUMO_COMPONENT(PotteryVase, Component, pottery, mud, potSprite, mainPot, finishDiggingSound)

 public:
  static constexpr int kDesigns = 3;

  void OnStart() override;
  void Increment();
  void SpawnTreasure() const;

  int Design() const { return design; }
  int Placed() const { return count; }

  std::vector<Ref<PotteryVaseSlot>> pottery;
  std::vector<Ref<MudPot>> mud;
  std::vector<Sprite> potSprite;  // one a design
  Ref<SpriteRenderer> mainPot;
  Sound finishDiggingSound;
  Ref<AudioSource> audioSource;

 private:
  int design = 0;
  int count = 0;
};

/// A pot piece under layers of mud. Taps, or a digging tool held over it, clear the mud one layer at a time; then it
/// can be carried to its slot in the vase. Let go anywhere else, it slides back to where it was found.
class MudPot : public core::IOHoverModify {
  LUMO_COMPONENT(MudPot, IOHoverModify, mudSprites, pieceSprites, maxTicks, diggingSound, finishDiggingSound)

 public:
  static constexpr float kToolPass = 1.5F;         // seconds a tool takes over one layer
  static constexpr float kPlacementCheck = 0.05F;  // seconds after a release

  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  void InitGame(int no);
  void Dig();
  void PlayDiggingSound() const { PlaySound(diggingSound); }
  void PlayDiggingSound_complete() const { PlaySound(finishDiggingSound); }
  /// Goes into its slot for good.
  void Place(Vec3 worldPosition);

  int LayersLeft() const { return static_cast<int>(mudSprites.size()) - count; }

  std::vector<Ref<Node>> mudSprites;  // removed first to last
  std::vector<Sprite> pieceSprites;   // one a design
  int count = 0;
  int noOfTicks = 0;
  int maxTicks = 5;
  bool isPlaced = false;
  bool isMovable = false;
  Vec3 ogPos{0};
  Sound diggingSound;
  Sound finishDiggingSound;
  Ref<ParticleSystem> particle;

 protected:
  void InitID() override;
  Routine Change() override;

 private:
  Routine CheckPlacement();
  void DigOut();

  RoutineHandle placementCheck;
};

class LeafTap_MiniGame;

/// Leaves on the water, each turned by taps. Once each shows its own state, the leaves fade and a lotus flower comes
/// up on each. The flowers are the child's; once every one is taken, the leaves are dealt afresh.
class LotusBloom_MiniGame : public Component {
  LUMO_COMPONENT(LotusBloom_MiniGame, Component, leafArr, flower, bloomSound)

 public:
  static constexpr float kBloomGap = 0.5F;   // seconds between two flowers
  static constexpr float kRestartDelay = 1;  // seconds

  void OnStart() override;
  void SetUp();
  void RandomizeArray(std::vector<int>& array) const;
  void CheckCompletion();
  void CheckRestart();

  /// From solving until the leaves are dealt again, no tap turns a leaf.
  bool IsSolved() const { return solved; }

  std::vector<Ref<LeafTap_MiniGame>> leafArr;
  Template<core::IObject> flower;
  Sound bloomSound;  // as each flower comes up

 private:
  Routine DelayStart();
  Routine BloomLotus();

  std::vector<int> tempArr;
  int count = 0;  // flowers taken since the last deal
  bool solved = false;
  RoutineHandle restart;
};

/// A leaf of the lotus game.
class LeafTap_MiniGame : public core::IOSimpleTap {
  LUMO_COMPONENT(LeafTap_MiniGame, IOSimpleTap)

 public:
  void OnChildRemoved(IEntity& child) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  void StartGame(const Ref<LotusBloom_MiniGame>& mini);
  void checkState() { isCorrect = currentState == correctLeafNo; }

  int correctLeafNo = 0;
  Ref<LotusBloom_MiniGame> main;
  bool isCorrect = false;
};

}  // namespace lumo::minigames
