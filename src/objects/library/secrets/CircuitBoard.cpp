/*
 * Builds the pipes from two templates and tracks each one's quarter turns in question. A tap
 * travels from the element to onChange, which turns the pipe, and on to Check, which compares the
 * counts with the answers. The doors are told the result after every turn.
 */
#include "objects/library/secrets/CircuitBoard.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/Define.h"
#include "objects/library/secrets/IOSewerDoor.h"

namespace lumo::library {

namespace {

struct Piece {
  bool isStraight;
  int startTurn;
  int answer;
  Vec3 cell;
};

constexpr std::array<Piece, CircuitBoard::kPieceCount> kPieces{{
    {true, 0, 0, {1, 0, -0.01F}},
    {false, 2, 0, {2, 0, -0.01F}},
    {false, 1, 2, {2, -1, -0.01F}},
    {false, 3, 0, {3, -1, -0.01F}},
    {true, 0, 1, {3, -2, -0.01F}},
}};
constexpr float kCellSize = 1.1F;
constexpr float kQuarterTurn = 90;  // degrees

}  // namespace

LUMO_DEFINE(CircuitBoard);
LUMO_DEFINE(CircuitBoardElement);

void CircuitBoard::OnStart() {
  for (int index = 0; index < kPieceCount; ++index) {
    const Piece& piece = kPieces[index];
    CircuitBoardElement& element = (piece.isStraight ? I_shape : L_shape).Instantiate({.parent = GetNode()});
    element.SetISystem();
    element.SetLocalPosition(referencePt->LocalPosition() + piece.cell * kCellSize);
    element.GetNode().SetLocalAngle(kQuarterTurn * static_cast<float>(piece.startTurn));
    element.InitGame(*this, index);
    elements[index] = element;
    question[index] = piece.startTurn;
  }
}

void CircuitBoard::onChange(int index) {
  // A straight pipe looks the same after a half turn, so it counts modulo 2 and a bend modulo 4:
  // the bend that starts at 2 goes to 3, then to its answer 0.
  question[index] = (question[index] + 1) % (kPieces[index].isStraight ? 2 : 4);
  Node& pipe = elements[index]->GetNode();
  pipe.SetLocalAngle(pipe.LocalAngle() + kQuarterTurn);
  Check();
}

void CircuitBoard::Check() const {
  const bool solved = std::ranges::equal(question, kPieces, {}, {}, &Piece::answer);
  // A turn always changes one count, so the tap after a solved board unsolves it. SetTap(true)
  // therefore never comes twice running from here, which would work the door a second time.
  for (const Ref<IOSewerDoor>& door : sewerDoor) door->SetTap(solved);
}

void CircuitBoardElement::Init() {
  isStatic = true;
  pickSound = core::SoundManager::GetAudioKey(pickSound, "pipe click");
}

void CircuitBoardElement::InitGame(CircuitBoard& board, int place) {
  circuit = board;
  index = place;
}

bool CircuitBoardElement::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlaySound(pickSound);
  circuit->onChange(index);
  return true;
}

}  // namespace lumo::library
