/*
 * Lays a wallpaper or floor sample on the one surface that the hub names for its kind, wherever
 * the sample was let go. Both a release and a tap in the drawer go through LayIn, but only a
 * release destroys the paper.
 */
#include "palette/scenecreator/IOPaper.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::palette {

namespace ID = core::ID;

LUMO_DEFINE(IOPaper);

void IOPaper::OnReleased() {
  LayIn(*iSystem);
  // Goes even if the surface refused it.
  DestroySceneObject();
}

bool IOPaper::LayIn(core::InteractiveSystem& hub) {
  const Ref<IEntity> surface = SurfaceIn(hub);
  if (!surface || !OnHandleInteractor(*surface)) return false;
  // Played by the surface, since a released paper is destroyed right afterwards.
  surface->PlaySound("magic");
  return true;
}

const Sprite& IOPaper::GetSprite() const { return Get<SpriteRenderer>()->sprite; }

LUMO_DEFINE(IOWallpaper);

void IOWallpaper::Init() {
  id = ID::WALLPAPER;
  onReleaseFilter.AddInteractors({ID::WALL, ID::GROUND});
}

Ref<core::IEntity> IOWallpaper::SurfaceIn(const core::InteractiveSystem& hub) const { return hub.creator.skinnedWall; }

LUMO_DEFINE(IOFloorpaper);

void IOFloorpaper::Init() {
  id = ID::FLOORPAPER;
  onReleaseFilter.AddInteractors({ID::FLOOR, ID::GROUND, ID::WALL});
}

Ref<core::IEntity> IOFloorpaper::SurfaceIn(const core::InteractiveSystem& hub) const {
  return hub.creator.skinnedFloor;
}

}  // namespace lumo::palette
