#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"

namespace lumo::library {
class IOAnimatedDoor;
}

namespace lumo::minigames {

/// Guards a door in the wall with pictures that turn at each tap. Once every picture is turned back to its first
/// state the door moves on one state; turned away again, a door that has moved moves on once more.
class HiddenPicPuzzle : public Component {
  LUMO_COMPONENT(HiddenPicPuzzle, Component, puzzlePieces, hiddenDoor)

 public:
  void OnStart() override;

  /// Looks at the pictures, and steps the door as they say. Run after a child's tap on one of them only.
  void CheckPattern();

  std::vector<Ref<core::IOSimpleTap>> puzzlePieces;
  std::vector<int> initialStatesPuzzle;
  Ref<library::IOAnimatedDoor> hiddenDoor;
  int hiddenDoorInitState = 0;
};

/// A picture of a hidden-picture wall, which tells its wall after each tap. It is hung turned as it was drawn at each
/// visit, so that the wall is a puzzle again, as its door is shut again.
class HiddenPicTile : public core::IOSimpleTap {
  LUMO_COMPONENT(HiddenPicTile, IOSimpleTap, startState)

 public:
  void Init() override;
  void OnRestored() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  int startState = 0;
};

}  // namespace lumo::minigames
