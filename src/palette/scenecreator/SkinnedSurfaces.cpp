/*
 * Puts paper on the wall and floor panels of a room and remembers which paper it was. A paper
 * handed over and a guid from a saved record both pass through Cover, which keeps the guid that
 * ToJSON later writes, so FromJSON can bring back the same look.
 */
#include "palette/scenecreator/SkinnedSurfaces.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "palette/scenecreator/IOPaper.h"

namespace lumo::palette {
namespace {

// These keys are part of the saved record: under a changed key, FromJSON would miss the papers of
// rooms already saved.
constexpr std::string_view kWallKey = "wallpaper";
constexpr std::string_view kFloorKey = "floorpaper";

/// Shows the paper, if there is one, and notes which it was.
bool Cover(const Node& panels, const Ref<IOPaper>& paper, std::string& guid) {
  // Without a paper, the panels and the noted guid both stay as they were.
  if (!paper) return false;
  for (const Ref<SpriteRenderer>& panel : panels.GetAllInChildren<SpriteRenderer>()) panel->sprite = paper->GetSprite();
  guid = paper->templateGuid;
  return true;
}

Json RecordOf(std::string_view key, const std::string& guid) { return guid.empty() ? Json() : Json().Set(key, guid); }

}  // namespace

LUMO_DEFINE(IESkinnedWall);

bool IESkinnedWall::OnHandleInteractee(core::IObject& interactee) {
  // Whatever is not wallpaper goes on to the plain wall's handling; the floor below has no such
  // second step and answers false.
  return Cover(*panels, interactee.As<IOWallpaper>(), currentWallpaperGuid) || IEWall::OnHandleInteractee(interactee);
}

Json IESkinnedWall::ToJSON() { return RecordOf(kWallKey, currentWallpaperGuid); }

void IESkinnedWall::FromJSON(const Json& record) {
  Cover(*panels, Template<IOWallpaper>(record[kWallKey].AsString()).Get(), currentWallpaperGuid);
}

LUMO_DEFINE(IESkinnedFloor);

bool IESkinnedFloor::OnHandleInteractee(core::IObject& interactee) {
  return Cover(*panels, interactee.As<IOFloorpaper>(), currentFloorpaperGuid);
}

Json IESkinnedFloor::ToJSON() { return RecordOf(kFloorKey, currentFloorpaperGuid); }

void IESkinnedFloor::FromJSON(const Json& record) {
  Cover(*panels, Template<IOFloorpaper>(record[kFloorKey].AsString()).Get(), currentFloorpaperGuid);
}

}  // namespace lumo::palette
