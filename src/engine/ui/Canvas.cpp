/*
 * Places widgets on the window or in the world: canvases and clips alter the DrawScope, and two
 * inverse conversions map pixels to a node's view and back.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Define.h"
#include "engine/system/Environment.h"

namespace lumo {
namespace {

bool IsOnScreen(const Node& node) {
  const Ref<Canvas> canvas = node.Get<Canvas>();
  return (canvas && canvas->screen && canvas->IsEnabled()) || (node.Parent() && IsOnScreen(*node.Parent()));
}

Rect ViewOf(const Node& node) {
  const Ref<Camera> camera = Camera::Main();
  // Without a main camera, objects of the world are measured by the screen's view too.
  return camera && !IsOnScreen(node) ? camera->View() : ScreenView(Env().screenSize);
}

}  // namespace

LUMO_DEFINE(Canvas);
LUMO_DEFINE(CanvasGroup);
LUMO_DEFINE(Clip);

Rect Canvas::Box() const { return screen ? ScreenView(Env().screenSize) : Boxed::Box(); }

void Canvas::Modify(DrawScope& scope) const {
  // A canvas below a screen canvas stays on the screen, but sets its own order.
  scope.onScreen = scope.onScreen || screen;
  scope.groupOrder = order;
}

void Clip::Modify(DrawScope& scope) const {
  if (const std::optional<Rect> box = BoxOf(GetNode())) scope.ClipTo(TransformRect(GetNode().Matrix(), *box));
}

Vec2 ScreenToWorldOf(const Node& node, Vec2 pixels) {
  const Rect view = ViewOf(node);
  // In a view from -7.68 to 7.68, pixel 180 of 720 lies at -7.68 + 0.25 * 15.36 = -3.84.
  return view.min + pixels / Env().screenSize * view.Size();
}

Vec2 WorldToScreenOf(const Node& node, Vec2 point) {
  const Rect view = ViewOf(node);
  return (point - view.min) / view.Size() * Env().screenSize;
}

}  // namespace lumo
