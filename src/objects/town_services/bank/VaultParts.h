#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "objects/town_services/ServiceParts.h"

namespace lumo {
class Animator;
}

namespace lumo::core {
class InteractiveSystem;
}

namespace lumo::services {

class IOBigVault;

// What the bank's vault doors share with every other door that a game unlocks.

/// The game that a vault door pops up, which calls the door back when the code is right.
class ICodeGame {
 public:
  virtual ~ICodeGame() = default;

  /// Clears the game for a new try.
  virtual void StartGame() = 0;

  /// The door that the game reports to.
  virtual Ref<IOBigVault> GameVault() const = 0;
};

/// A game that is told when the code typed on its keypad is right.
class IVaultGame {
 public:
  virtual ~IVaultGame() = default;
  virtual void GameWin() = 0;
};

/// Keeps a copy of the object's present touch shape, as that of the closed door or the loose key.
Collider& KeepClosedTouchShape(const core::IObject& object);

/// Gives a door the touch shape of its state, and makes what lies in its slots reachable a second after it opened and
/// out of reach a second after it closed. Slots of the other list follow the other way round.
class GatedSlots {
 public:
  static constexpr float kDelay = 1;  // seconds

  void Follow(const core::IObject& door, bool isOpen, const Ref<Collider>& closedShape, const Ref<Collider>& openShape,
              const std::vector<Ref<Node>>& slots, const std::vector<Ref<Node>>& closedSlots = {});

 private:
  int state = -1;
  float since = 0;  // game time
};

/// The door of a vault that a game unlocks: it swings open and shut with the two states of its animator, and takes
/// the touch shape of its state, with what lies on its shelves in reach only while it is open.
class VaultDoor {
 public:
  /// Finds the door's animator and keeps the closed door's touch shape.
  void Init(core::IObject& door);

  /// Each frame: the touch shape and the shelves follow the door's state.
  void Follow(const core::IObject& door, bool isOpen, const Ref<Collider>& openShape,
              const std::vector<Ref<Node>>& slots);

  /// Plays the door swinging open, or shut.
  void Swing(bool open) const;

 private:
  Ref<Animator> animator;
  Ref<Collider> closedShape;
  GatedSlots gate;
};

/// Grows a game panel out from nothing, or shrinks it away and hides it. One transition runs at a time: starting one
/// stops the other.
class PopUpPanel {
 public:
  /// Shows the panel, growing from nothing.
  void TransitionOut(Component& owner, const Ref<Node>& panel);

  /// Shrinks the panel from full size and then hides it.
  void TransitionIn(Component& owner, const Ref<Node>& panel);

  void Stop() { transitionRoutine.Stop(); }
  bool IsRunning() const { return static_cast<bool>(transitionRoutine); }

 private:
  RoutineHandle transitionRoutine;
};

}  // namespace lumo::services
