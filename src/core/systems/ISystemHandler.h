#pragma once

#include "core/systems/Drawer.h"

namespace lumo::core {

/// A mode of a room, play or create: it has a drawer, prepares the entities and places the camera.
class ISystemHandler : public Object {
 public:
  virtual Routine OnSceneLoaded(Json configData, Json sceneData) = 0;

  /// May add to what goes into the room's file.
  virtual void OnSceneUnload(Json& data) = 0;
  virtual void InitIEntity(IEntity& entity) = 0;
  virtual void OnEnter();
  virtual Routine OnExit();
  virtual Vec3 UpdateCamera(Vec3 cameraPosition);

  /// Leaves this mode, enters the other and prepares every entity for it.
  Routine SwitchTo(Ref<ISystemHandler> next);

  Ref<InteractiveSystem> iSystem;
  Ref<Drawer> palette;  // none in a room without one

 protected:
  /// All but the drawers and what is in them.
  void InitAllEntities();
};

}  // namespace lumo::core
