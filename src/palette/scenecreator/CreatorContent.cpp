/*
 * Shows a row of previews and makes a new object in the room when one is pulled upwards, while the
 * preview stays behind. SetWrappers swaps the row and starts a routine that loads the previews in
 * turn; each one loaded shifts the places of all, and IUpdate glides them there. The palette must
 * be set beforehand, since its hub runs the loading.
 */
#include "palette/scenecreator/CreatorContent.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"
#include "palette/scenecreator/IOPaper.h"
#include "palette/scenecreator/PaletteWrapper.h"

namespace lumo::palette {
namespace {

constexpr float kGlide = 0.3F;  // of the remaining way, each frame

}  // namespace

LUMO_DEFINE(CreatorContent);

void CreatorContent::SetWrappers(SceneCreatorDB::Wrappers items) {
  // Stopped before the old wrappers are unloaded, or the routine could fill one of them again.
  loading.Stop();
  for (const auto& wrapper : std::exchange(wrappers, std::move(items))) wrapper->Unload();
  scroll.targetPosition = 0;
  // On the hub, so that it outlasts the drawer's being put away.
  loading = palette->iSystem->Start(LoadObjectsAsyc());
}

Routine CreatorContent::LoadObjectsAsyc() {
  // Runs over its own copy, because it is suspended between items while the member can be
  // replaced.
  for (const auto& wrapper : std::vector(wrappers)) {
    co_await wrapper->LoadAsync(GetNode(), restLine);
    // A width is known only once its preview has loaded, so the row is laid out afresh after each.
    UpdatePositions();
    co_await NextFrame();
  }
}

void CreatorContent::UpdatePositions() {
  float width = 0;
  for (const auto& wrapper : wrappers) width += wrapper->Width;
  limits = ScrollLimits::Centred(width, 0);

  // Widths of 4 and 6 make a row of 10 from -5 to 5, with centres at -3 and 2. The height was set
  // by LoadAsync and is kept.
  float x = -width / 2;
  for (const auto& wrapper : wrappers) {
    wrapper->Position = {x + wrapper->Width / 2, wrapper->Position.y, zOrder};
    x += wrapper->Width;
  }
}

void CreatorContent::IUpdate() {
  scroll.Step(GetNode(), kGlide, limits);
  for (const auto& wrapper : wrappers) wrapper->IUpdate();
}

Ref<core::IObject> CreatorContent::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (scroll.IsHeld()) return nullptr;
  dragWrapper = WrapperAt(worldPoint);
  scroll.Grab(pointerId, InDrawer(worldPoint), GetNode());
  return palette;
}

Ref<core::IObject> CreatorContent::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  if (!scroll.IsHeldBy(pointerId)) return nullptr;
  const Vec2 finger = InDrawer(worldPoint);
  if (!dragWrapper || scroll.Rise(finger) < DRAG_THRESHOLD) {
    scroll.Drag(finger);
    return palette;
  }
  scroll.Free();
  // The new object begins where the preview is and at its size, and takes over the finger.
  // Anything but a paper then grows to full size.
  core::IObject& pulled = dragWrapper->GetNewInstance(*palette->iSystem, dragWrapper->loadedObject->Position());
  const Ref<core::IObject> holder = pulled.OnPointerDown(worldPoint, pointerId);
  // The finger is well above the preview by now. The new thing comes to it instead of trailing behind the tray.
  pulled.offset = Vec2(pulled.Position()) - pulled.Bounds().Center();
  return holder;
}

Ref<core::IObject> CreatorContent::OnPointerUp(Vec2 /*worldPoint*/, int pointerId) {
  if (!scroll.IsHeldBy(pointerId)) return nullptr;
  dragWrapper = nullptr;
  scroll.Fling();
  return palette;
}

bool CreatorContent::OnTap(Vec2 worldPoint) const {
  const Ref<PaletteWrapper> tapped = WrapperAt(worldPoint);
  const Ref<IOPaper> paper = tapped ? tapped->loadedObject.As<IOPaper>() : nullptr;
  if (!paper) return false;
  // The preview itself is laid, so it needs its id and filter first. It stays in the row, as only
  // OnReleased destroys a paper.
  paper->Init();
  return paper->LayIn(*palette->iSystem);
}

Ref<PaletteWrapper> CreatorContent::WrapperAt(Vec2 worldPoint) const {
  for (const auto& wrapper : wrappers) {
    if (wrapper->IsOverlapPoint(worldPoint)) return *wrapper;
  }
  return nullptr;
}

Vec2 CreatorContent::InDrawer(Vec2 worldPoint) const { return worldPoint - Vec2(palette->Position()); }

}  // namespace lumo::palette
