#pragma once

#include <array>
#include <vector>

#include "core/entities/IOSimple.h"

namespace lumo::library {

class CircuitBoardElement;
class IOSewerDoor;

/// A puzzle of five pipes to turn. Its doors stand open while the pipes join up.
class CircuitBoard : public Component {
  LUMO_COMPONENT(CircuitBoard, Component, L_shape, I_shape, referencePt, sewerDoor)

 public:
  static constexpr int kPieceCount = 5;

  void OnStart() override;

  /// Gives that piece a quarter turn.
  void onChange(int index);

 private:
  void Check() const;

  Template<CircuitBoardElement> L_shape;  // drawn joining left and down
  Template<CircuitBoardElement> I_shape;  // drawn joining left and right
  Ref<Node> referencePt;                  // the cell that the water comes from
  std::vector<Ref<IOSewerDoor>> sewerDoor;

  std::array<Ref<CircuitBoardElement>, kPieceCount> elements;
  std::array<int, kPieceCount> question{};  // each piece's quarter turns
};

/// One pipe of the puzzle.
class CircuitBoardElement : public core::IOSimple {
  LUMO_COMPONENT(CircuitBoardElement, IOSimple)

 public:
  void Init() override;
  void InitGame(CircuitBoard& board, int place);
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  Ref<CircuitBoard> circuit;
  int index = 0;
};

}  // namespace lumo::library
