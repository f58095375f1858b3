/*
 * Steps a hidden door according to whether all the pictures of its wall are in state 0. An
 * accepted tap on a tile runs the base tap first and then asks the wall to check, so CheckPattern
 * sees the new state. OnStart records the door's starting state, by which a later check tells
 * whether the door has moved.
 */
#include "minigames/HiddenPicPuzzle.h"

#include <algorithm>

#include "engine/scene/Define.h"
#include "objects/library/doors/IOAnimatedDoor.h"

namespace lumo::minigames {

LUMO_DEFINE(HiddenPicPuzzle);
LUMO_DEFINE(HiddenPicTile);

void HiddenPicPuzzle::OnStart() {
  initialStatesPuzzle.clear();
  for (const Ref<core::IOSimpleTap>& piece : puzzlePieces)
    initialStatesPuzzle.push_back(piece ? piece->currentState : 0);
  if (hiddenDoor) hiddenDoorInitState = hiddenDoor->currentState;
}

void HiddenPicPuzzle::CheckPattern() {
  if (!hiddenDoor) return;
  // A missing piece counts as turned back.
  const bool allFirst = std::ranges::all_of(
      puzzlePieces, [](const Ref<core::IOSimpleTap>& piece) { return !piece || piece->currentState == 0; });
  // Turned away again, the pictures only shut a door that they had moved.
  if (!allFirst && hiddenDoor->currentState == hiddenDoorInitState) return;
  ++hiddenDoor->currentState;
  hiddenDoor->UpdateState();
}

void HiddenPicTile::Init() {
  // Set before the base call, so that the base set-up finds the start state in place.
  currentState = startState;
  IOSimpleTap::Init();
}

void HiddenPicTile::OnRestored() {
  currentState = startState;
  IOSimpleTap::OnRestored();
}

bool HiddenPicTile::OnTap(Vec2 worldPoint, int pointerId) {
  if (!IOSimpleTap::OnTap(worldPoint, pointerId)) return false;
  if (const Ref<Node> above = GetNode().Parent()) {
    if (const Ref<HiddenPicPuzzle> wall = above->GetInParents<HiddenPicPuzzle>()) wall->CheckPattern();
  }
  return true;
}

}  // namespace lumo::minigames
