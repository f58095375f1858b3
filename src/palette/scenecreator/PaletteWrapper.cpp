#include "palette/scenecreator/PaletteWrapper.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/system/Log.h"
#include "palette/scenecreator/IOPaper.h"

namespace lumo::palette {
namespace {

constexpr float kTallestPreview = 3;
constexpr float kGap = 2;
constexpr float kEntryDepth = 5;  // below its place
constexpr float kGlide = 0.05F;   // of the remaining way, each frame

}  // namespace

Routine PaletteWrapper::LoadAsync(Ref<Node> strip, float restLine) {
  if (loadedObject) co_return;
  if (!container.Get()) {
    LogWarning("the scene creator has no template \"{}\"", container.Guid());
    co_return;
  }
  loadedObject = container.Instantiate({.parent = strip});
  const Ref<Node> preview = loadedObject->GetNode();
  preview->SetName(preview->Name() + "Preview");
  // It has no size while the drawer is put away.
  while (loadedObject->Height() <= 0) co_await NextFrame();

  preview->SetLocalScale(preview->LocalScale() * std::min(1.0F, kTallestPreview / loadedObject->Height()));
  // A rug reaches lower than the box by which it is put down.
  const float bottom = std::min(loadedObject->Bottom(), loadedObject->TouchCollider().Bounds().min.y);
  Position.y = restLine + preview->Position().y - bottom;
  preview->SetLocalPosition(Position - Vec3(0, kEntryDepth, 0));
  Width = loadedObject->Width() + kGap;
}

void PaletteWrapper::Unload() {
  if (const Ref<core::IObject> preview = std::exchange(loadedObject, nullptr)) preview->GetNode().Destroy();
}

void PaletteWrapper::IUpdate() {
  if (loadedObject) loadedObject->SetLocalPosition(Lerp(loadedObject->LocalPosition(), Position, kGlide));
}

bool PaletteWrapper::IsOverlapPoint(Vec2 worldPoint) const {
  // Flat things, such as plates, have a touch area larger than themselves.
  return loadedObject &&
         (loadedObject->IsOverlapPoint(worldPoint) || loadedObject->TouchCollider().Contains(worldPoint));
}

core::IObject& PaletteWrapper::GetNewInstance(core::InteractiveSystem& hub, Vec3 worldPosition) const {
  core::IObject& object = container.Instantiate({.parent = hub.GetNode(), .position = worldPosition});
  hub.Attach(object.GetNode());
  const Vec3 fullScale = object.GetNode().LocalScale();
  object.SetLocalScale(loadedObject->GetNode().LocalScale());
  if (!object.As<IOPaper>()) object.SetLocalScaleLerped(fullScale);
  return object;
}

}  // namespace lumo::palette
