/*
 * Moves the queued objects out of their present parents to a random spot around the target scene's
 * spawn point when Switch is called.
 */
#include "objects/library/scene_links/IOSceneSwitch.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "platform/AnalyticsManager.h"

namespace lumo::library {

LUMO_DEFINE(IOSceneSwitch);

void IOSceneSwitch::Switch() {
  platform::AnalyticsManager::Builder("Switch Scene").Add("Scene", targetScene->Name()).Send();
  // The queue is emptied before the first delivery, so a parcel queued while others are being
  // delivered waits for the next Switch.
  for (const Ref<IObject>& parcel : std::exchange(parcels, {})) {
    if (parcel) Deliver(*parcel);
  }
}

void IOSceneSwitch::Deliver(IObject& parcel) const {
  const Vec2 scatter{Random().Range(-2, 1), Random().Range(-2.0F, 2.0F)};
  parcel.SetParent(nullptr);
  parcel.GetNode().SetParent(targetScene->GetNode());
  parcel.GetNode().SetPosition({Vec2(spawnPoint->Position()) + scatter, 0});
  targetScene->Attach(parcel.GetNode());
  parcel.OnReleased();
}

}  // namespace lumo::library
