/*
 * Keeps a shared list of the enabled cameras, from which the window's is picked, and works out
 * view, conversions and shots afresh on each call from the node's position and the pixel size.
 */
#include "engine/render/Camera.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Define.h"
#include "engine/system/Environment.h"

namespace lumo {
namespace {

struct EnabledCameras : std::vector<Ref<Camera>> {};

}  // namespace

LUMO_DEFINE(Camera);

Ref<Camera> Camera::Main() {
  Ref<Camera> main;
  for (const Ref<Camera>& camera : Service<EnabledCameras>()) {
    // With `>=`, a later entry wins a tie: depths 0, 2, 2 give the third.
    if (camera && !camera->HasTarget() && (!main || camera->depth >= main->depth)) main = camera;
  }
  return main;
}

// At 1600 by 800 pixels and an orthographicSize of 5, the view is 20 by 10 units.
Rect Camera::View() const { return Rect::Around(GetNode().Position(), Vec2(Aspect(), 1) * (2 * orthographicSize)); }

Vec2 Camera::ViewportToWorld(Vec2 point) const {
  const Rect view = View();
  return view.min + point * view.Size();
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
  const Rect view = View();
  return (point - view.min) / view.Size();
}

Texture Camera::Render() const {
  Shot shot{.view = View(), .size = PixelSize(), .background = background};
  // Left unset without a target, so that DrawList then skips nothing by depth.
  if (HasTarget()) shot.beyondZ = GetNode().Position().z;
  return Service<Graphics>().Render(shot);
}

// Appending keeps the list in order of enabling, which settles ties in Main.
void Camera::OnEnable() { Service<EnabledCameras>().emplace_back(this); }

void Camera::OnDisable() { std::erase(Service<EnabledCameras>(), this); }

Vec2 Camera::PixelSize() const { return HasTarget() ? targetSize : Env().screenSize; }

}  // namespace lumo
