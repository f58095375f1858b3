#pragma once

#include "palette/scenecreator/SceneCreatorDB.h"

namespace lumo::core {
class InteractiveSystem;
}

namespace lumo::palette {

/// One item of the decoration strip. Its preview is a copy of the template that belongs to no hub, and so does nothing.
class PaletteWrapper : public Object {
 public:
  explicit PaletteWrapper(IEntityContainer container) : container(std::move(container)) {}

  /// Makes the preview, below the line on which it is to stand. An entry without a template gets none.
  Routine LoadAsync(Ref<Node> strip, float restLine);
  void Unload();

  /// Eases the preview towards Position.
  void IUpdate();
  bool IsOverlapPoint(Vec2 worldPoint) const;

  /// A real object in the room. It starts at the preview's size.
  core::IObject& GetNewInstance(core::InteractiveSystem& hub, Vec3 worldPosition) const;

  Ref<core::IObject> loadedObject;
  Vec3 Position{0};  // in the strip
  float Width = 0;   // with the gap to its neighbours; 0 until it is loaded

 private:
  IEntityContainer container;
};

}  // namespace lumo::palette
