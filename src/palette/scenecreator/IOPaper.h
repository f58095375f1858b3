#pragma once

#include "core/entities/IObject.h"

namespace lumo {
class Sprite;
}

namespace lumo::palette {

/// A sample of a room's skin. Wherever it is let go, it covers its surface and is gone.
class IOPaper : public core::IObject {
  LUMO_COMPONENT(IOPaper, core::IObject)

 public:
  bool OnHoverEnter(IEntity& /*interactor*/) override { return false; }
  void OnReleased() override;
  core::SavedBy Keeper() const override { return core::SavedBy::Nobody; }

  /// Offers this to the surface that it is meant for.
  bool LayIn(core::InteractiveSystem& hub);
  const Sprite& GetSprite() const;

 private:
  virtual Ref<IEntity> SurfaceIn(const core::InteractiveSystem& hub) const = 0;
};

class IOWallpaper : public IOPaper {
  LUMO_COMPONENT(IOWallpaper, IOPaper)

 public:
  void Init() override;

 private:
  Ref<IEntity> SurfaceIn(const core::InteractiveSystem& hub) const override;
};

class IOFloorpaper : public IOPaper {
  LUMO_COMPONENT(IOFloorpaper, IOPaper)

 public:
  void Init() override;

 private:
  Ref<IEntity> SurfaceIn(const core::InteractiveSystem& hub) const override;
};

}  // namespace lumo::palette
