#pragma once

#include "core/entities/IObject.h"

namespace lumo::core {

/// What a room needs of the drawer that slides in at the bottom of the screen, with characters or decorations.
class Drawer : public IObject {
  LUMO_COMPONENT(Drawer, IObject)

 public:
  enum class State { NA = -1, Hidden, Visible };

  void TogglePalette() { TogglePalette(IsShowing == State::Visible ? State::Hidden : State::Visible); }
  virtual void TogglePalette(State state) { IsShowing = state; }

  /// The child tapped where nothing answered. Closes the drawer.
  virtual void OnBackgroundTap();

  /// Play hangs it under the camera; no room keeps it among its items.
  SavedBy Keeper() const override { return SavedBy::Nobody; }

  // Called by play mode only.

  /// Hangs itself under the camera, and puts the room's characters back through the hub's `gameplay`.
  virtual Routine OnSceneLoaded(Ref<InteractiveSystem> hub, Json configData);

  /// Saves the room's characters and takes them out.
  virtual void OnSceneUnload() {}

  /// Slides one frame on.
  virtual void UpdatePositions() {}

  /// Counts the character among those that stand in this room.
  virtual void Adopt(IObject& /*character*/) {}

  /// Remembers what the character wears and holds.
  virtual void SaveCharacterState(IObject& /*character*/) {}

  State IsShowing = State::NA;
  float camOffsetY = 0;  // how far the camera makes way for it
};

}  // namespace lumo::core
