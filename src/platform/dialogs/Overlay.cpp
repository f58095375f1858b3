/*
 * Keeps a shared list of open overlays, so that a new one is drawn above the last and Front can
 * find it. Closed ones need not sign off, since every look at the list first drops those that are
 * gone or hidden.
 */
#include "platform/dialogs/Overlay.h"

#include "engine/scene/Define.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace lumo::platform {
namespace {

/// In the order in which they were opened.
std::vector<Ref<Overlay>>& OpenOverlays() {
  auto& all = Service<std::vector<Ref<Overlay>>>();
  std::erase_if(all, [](const Ref<Overlay>& each) { return !each || !each->GetNode().IsActive(); });
  return all;
}

}  // namespace

LUMO_DEFINE(Overlay);

Ref<Overlay> Overlay::Front() { return OpenOverlays().empty() ? nullptr : OpenOverlays().back(); }

void Overlay::OnCreate() {
  // Must come before the overlay joins the list, or it would find itself in front.
  if (const Ref<Overlay> behind = Front()) Get<Canvas>()->order = behind->Get<Canvas>()->order + 1;
  OpenOverlays().emplace_back(this);
  KeepAcrossScenes(GetNode());
}

void Overlay::Dismiss(float destroyDelay) {
  // Takes the overlay out of Front at once, even when its destruction is delayed.
  GetNode().SetActive(false);
  GetNode().Destroy(destroyDelay);
}

}  // namespace lumo::platform
