#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/audio/Sound.h"
#include "engine/system/Event.h"

namespace lumo {
class ParticleSystem;
}

namespace lumo::minigames {

class DinoPuzzlePiece;
class DinoPuzzleSlot;

/// A dinosaur's dark outline with numbered slots. Some slots are filled when the room opens; the child drags each loose
/// piece onto the slot of its number, and once all are in, a puff of smoke lets the living dinosaur take the outline's
/// place.
class DinoPuzzle_minigame : public core::IObject {  // NOLINT(readability-identifier-naming): named so in data
  LUMO_COMPONENT(DinoPuzzle_minigame, IObject, maskParent, animatedDino, poofEffect, waitingSpots, finishSound)

 public:
  static constexpr int kFewestPlaced = 3;
  static constexpr int kMostPlaced = 4;
  static constexpr float kPoofDelay = 0.15F;  // seconds from the last piece to the puff
  static constexpr float kShowDelay = 0.4F;   // seconds from the puff to the dinosaur

  void Init() override;
  void OnStart() override;
  /// The board lets fingers through to the pieces on it.
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  Routine ToggleStaticStateOnSceneLoad();
  void OnPuzzlePiecePlaced();
  Routine PlayAnimatedDino();

  bool IsFinished() const { return finished; }

  std::vector<Ref<DinoPuzzlePiece>> puzzlepieces;
  std::vector<Ref<DinoPuzzleSlot>> puzzleSlots;
  int randomPlacedCount = kFewestPlaced;
  int piecePlacedCount = 0;
  Ref<Node> maskParent;
  Ref<Node> animatedDino;
  Ref<ParticleSystem> poofEffect;
  /// Where the loose pieces wait, and go back to when let go anywhere but on their own slot.
  std::vector<Ref<Node>> waitingSpots;
  Sound finishSound;

 private:
  /// The pieces left loose at set-up, which wait still until the room has come in.
  std::vector<Ref<DinoPuzzlePiece>> loose;
  bool finished = false;
};

/// A piece of the dinosaur. It goes only onto the slot of its number; let go anywhere else it flies back to where it
/// waited, so that it never lies about the room.
class DinoPuzzlePiece : public core::IOSimple {
  LUMO_COMPONENT(DinoPuzzlePiece, IOSimple, matchId, picksound, dropsound)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  bool IsPlaced() const { return placed; }
  /// Sends it back to its waiting spot, under the puzzle.
  void GoHome();

  int matchId = 0;
  Sound picksound;
  Sound dropsound;
  Sound sound1;
  Sound sound2;
  Ref<Node> home;        // the waiting spot
  Ref<Node> homeParent;  // what it waits under
  bool placed = false;
};

/// A numbered place in the outline, which takes the piece of its number.
class DinoPuzzleSlot : public core::IObject {
  LUMO_COMPONENT(DinoPuzzleSlot, IObject, slotId)

 public:
  static constexpr float kPlaceStep = 0.1F;  // of the way, each frame

  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  /// Takes the piece, gliding it in, or at once while the room is set up.
  bool Take(DinoPuzzlePiece& piece, bool glide);
  void OnObjectPlaced() { onSlotFilled.Raise(); }
  bool IsFilled() const { return filled; }

  int slotId = 0;
  Event<> onSlotFilled;

 private:
  bool filled = false;
};

}  // namespace lumo::minigames
