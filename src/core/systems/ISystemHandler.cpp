/*
 * Carries a room from one mode to the other: the old drawer slides out and is switched off, held
 * fingers are released, and then the new mode shows its drawer and prepares the entities. It also
 * turns the scroller's position into the camera's.
 */
#include "core/systems/ISystemHandler.h"

#include "core/systems/IInputSystem.h"
#include "core/systems/IOScrollingObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Guard.h"

namespace lumo::core {

namespace {

constexpr float kSlideOutTime = 0.5F;  // seconds

}  // namespace

void ISystemHandler::OnEnter() {
  if (!palette) return;
  palette->TogglePalette(Drawer::State::Hidden);
  palette->GetNode().SetActive(true);
}

Routine ISystemHandler::OnExit() {
  if (!palette) co_return;
  palette->TogglePalette(Drawer::State::NA);
  co_await Seconds(kSlideOutTime);
  // The drawer is tested again because it may have gone during the wait.
  if (palette) palette->GetNode().SetActive(false);
}

Vec3 ISystemHandler::UpdateCamera(Vec3 cameraPosition) {
  const Vec2 scrolled = iSystem->scrollingListner->camPosition;
  // Without a drawer the height passed in is kept, so the scroller's y has no effect.
  return {scrolled.x, palette ? scrolled.y + palette->camOffsetY : cameraPosition.y, kCameraZ};
}

Routine ISystemHandler::SwitchTo(Ref<ISystemHandler> next) {
  co_await OnExit();
  // What a finger holds may be fixed in its place in the other mode.
  if (const std::shared_ptr<IInputSystem> router = iSystem->iInputSystem) router->ReleaseAllPointers();
  next->OnEnter();
  next->InitAllEntities();
}

void ISystemHandler::InitAllEntities() {
  const Node& drawers = iSystem->Camera->GetNode();
  for (const Ref<IEntity>& entity : iSystem->GetNode().GetAllInChildren<IEntity>(Search::All)) {
    if (!entity->GetNode().IsWithin(drawers)) Guard(*entity, "a change of mode", [&] { InitIEntity(*entity); });
  }
}

}  // namespace lumo::core
