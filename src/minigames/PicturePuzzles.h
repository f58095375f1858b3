#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Template.h"
#include "engine/system/Event.h"

namespace lumo::library {
class IOSewerDoor;
}

namespace lumo::minigames {

class PuzzleFrame;
class PuzzleFrameHeadManager;

/// A picture cut into framed tiles, shuffled on the wall. Two tiles tapped one after the other change places; once
/// every tile is back in its place the puzzle cheers, and may shake the room, hide its tiles and free a secret door.
class PuzzleFrameManager : public core::IObject {
  LUMO_COMPONENT(PuzzleFrameManager, IObject, secretDoor, earthquakeEffectAfterCompletion, earthquakeMagnitude,
                 disabledFrameAfterCompletion, swipeSound, successSound)

 public:
  static constexpr float kCheckDelay = 0.5F;     // seconds from a swap to the look at the picture
  static constexpr float kShuffleRest = 1;       // seconds
  static constexpr float kQuakeDuration = 1.5F;  // seconds
  static constexpr float kSwapStep = 0.1F;       // of the way, each frame

  void Init() override;
  void OnStart() override;
  /// The frame lets fingers through to what lies in it: its tiles, or the niche behind them.
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  Routine ShufflePuzzle();
  void FrameTap(PuzzleFrame& frame, bool selected);
  void InterchangePosition();
  void PositionInterchanged() { isFrameInterchaning = false; }
  bool IsPuzzleCompleted() const;
  Routine PuzzleCompleted();
  void DisabledFrames() const;

  std::vector<Ref<PuzzleFrame>> puzzleFrames;
  Ref<PuzzleFrame> frame1;
  Ref<PuzzleFrame> frame2;
  Ref<library::IOSewerDoor> secretDoor;
  Ref<PuzzleFrameHeadManager> headManager;
  bool earthquakeEffectAfterCompletion = false;
  float earthquakeMagnitude = 0.5F;
  bool disabledFrameAfterCompletion = false;
  Sound swipeSound;
  Sound successSound;
  bool isFrameInterchaning = false;

 private:
  RoutineHandle completionCheck;
};

/// One tile of a picture-frame puzzle. An upper tile is fixed: it cannot be tapped and is never shuffled.
class PuzzleFrame : public core::IObject {
  LUMO_COMPONENT(PuzzleFrame, IObject, selectedSpriteRen, frameSelectionSound, isUpperFrame)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  bool IsSelected() const { return selectedSpriteRen && selectedSpriteRen->IsActiveSelf(); }
  void DeselectFrame() const;
  /// Whether it stands where it belongs, to the nearest whole unit.
  bool CheckPlacedOnRightPlace() const;

  Vec3 truePosition{0};
  Ref<Node> selectedSpriteRen;  // the highlight, shown while the tile is selected
  Ref<PuzzleFrameManager> puzzleFrameManager;
  Sound frameSelectionSound;
  bool isUpperFrame = false;
};

/// Groups frame puzzles, and opens its hidden compartments once all of them are solved.
class PuzzleFrameHeadManager : public Component {
  LUMO_COMPONENT(PuzzleFrameHeadManager, Component, hiddenCompartments)

 public:
  void OnStart() override;
  void OpenHiddenThings() const;

  std::vector<Ref<PuzzleFrameManager>> puzzleFrameManagers;
  std::vector<Ref<library::IOSewerDoor>> hiddenCompartments;
};

class PuzzlePiece;

/// A board that, at a tap, brings down a map picked at random with four empty slots and its four loose pieces, and
/// takes it up again at the next tap or once all four pieces are in their slots.
class PuzzleMapMiniGame : public core::IObject {
  LUMO_COMPONENT(PuzzleMapMiniGame, IObject, puzzleMapParent, puzzleMap, moveDistance, SucessSound)

 public:
  static constexpr float kWait = 1.5F;  // seconds from the tap to the slide
  static constexpr int kPiecesToFinish = 4;

  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Routine MoveMap();
  void GenerateCastleInstance();
  void PuzzlePiecePlaced();

  bool IsSliding() const { return static_cast<bool>(slide); }

  Ref<Node> puzzleMapParent;
  std::vector<Template<>> puzzleMap;
  float moveDistance = 0;
  Ref<Node> currPuzzleMap;
  bool isMovingUp = false;
  int pieceCount = 0;
  Sound SucessSound;

 private:
  /// The current map's pieces, wherever they are, a finger's included.
  std::vector<Ref<PuzzlePiece>> pieces;
  RoutineHandle slide;
};

/// A loose piece of a map. Let go anywhere but on its own slot, it flies back home.
class PuzzlePiece : public core::IObject {
  LUMO_COMPONENT(PuzzlePiece, IObject, matchId, parentTransform, piecePicked, piecePlaced)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  void UpdateStartPosition() { startPos = Position(); }
  void MoveToOriginalPosition() { MoveTo(startPos); }
  bool IsPlaced() const;

  int matchId = 0;
  Ref<Node> parentTransform;
  Vec3 startPos{0};
  Sound piecePicked;
  Sound piecePlaced;
};

/// A slot of a map, which takes the piece of its number.
class PuzzleSlot : public core::IObject {
  LUMO_COMPONENT(PuzzleSlot, IObject, slotId)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  bool OnObstructInteractee(IObject& interactee) override;

  int slotId = 0;
  Event<> onSlotFilled;
};

}  // namespace lumo::minigames
