/*
 * Runs a drawer of real objects that outlives the scenes: SwitchISystem hangs it under the camera
 * of the next hub, and OnDisable takes it off again when that hub unloads. Create mode shows one
 * category at a time, laid out from the left, while play mode shows one fixed set, centred.
 * TogglePalette flips isShowing, and the slide then brings the drawer, the camera offset and the
 * row to the places that follow from it. Touches scroll the row until a finger rises far enough to
 * pull an object out. Init and the layout read the hub's camera size, so a hub must be set before
 * them.
 */
#include "palette/legacy/IEPalette.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Define.h"
#include "engine/scene/Scene.h"
#include "platform/AnalyticsManager.h"

namespace lumo::palette {
namespace {

using Analytics = platform::AnalyticsManager::Builder;
using core::IObject;
using core::LerpFunction;

constexpr float kDistanceFromCamera = 10;
constexpr float kSlideSpeed = 15;  // units a second
constexpr float kGlide = 0.1F;     // of the remaining way, each frame
constexpr float kOverscroll = 2;
constexpr float kLowestObject = 2;
constexpr float kTallestObject = 5;
constexpr float kButtonMargin = 2.5F;
constexpr Vec3 kOutOfSight{0, 999, 0};

LerpFunction Direct() { return {Ease::linear, 1}; }
LerpFunction BounceBack() { return {Ease::outCubic, 0.05F}; }

}  // namespace

LUMO_DEFINE(IEPalette);

void IEPalette::OnCreate() {
  IObject::OnCreate();
  // The first drawer stays the instance; a later one does not replace it.
  if (!Instance()) InstanceOf<IEPalette>() = this;
  KeepAcrossScenes(GetNode());
}

void IEPalette::OnDisable() {
  IObject::OnDisable();
  // The camera that it hangs under is about to go with its scene.
  if (!iSystem || !iSystem->IsUnloaded()) return;
  SetISystem(nullptr);
  // Marked again, since SwitchISystem has hung the node under a camera of the scene in the
  // meantime.
  KeepAcrossScenes(GetNode());
}

void IEPalette::Init() {
  if (std::exchange(isInitialized, true)) return;
  id = core::ID::PALETTE;
  isStatic = true;
  if (IsCreateMode) {
    PalBtn(0);
  } else {
    // These start far up, and the layout below brings them into the row.
    Fill(prefabs, kOutOfSight);
  }
  // Must be read before the row is moved below, because the height set in the scene is the one for
  // an open drawer.
  contentShowOffset = contents->LocalPosition().y;
  scroll.targetPosition = contents->LocalPosition().x;
  SetLocalPosition(WithZ(DrawerPlace(), 0));
  contents->SetLocalPosition(WithY(contents->LocalPosition(), RowPlace()));
  UpdatePositions(Direct());
  // There and back, which brings the camera and the touch area into line.
  TogglePalette(true);
  TogglePalette(true);
  FitToView();
}

void IEPalette::FitToView() {
  const Vec2 size(iSystem->cameraSize.x, MainCollider().Size().y);
  const Ref<Node> background = GetNode().Find("Background");
  // Without a background there is no drag collider, and OnPointerDown then lets a touch scroll
  // wherever it lands.
  dragCollider = background ? background->Get<Collider>() : nullptr;
  MainCollider().SetSize(size);
  TouchCollider().SetSize(size);
  if (dragCollider) dragCollider->SetSize(size);
  // Keeps the button a fixed way in from the left edge: a view 20 wide puts it at 2.5 - 10 = -7.5.
  if (toggleButton) toggleButton->SetLocalPosition(WithX(toggleButton->LocalPosition(), kButtonMargin - size.x / 2));
}

void IEPalette::SwitchISystem(core::InteractiveSystem& hub) {
  SetISystem(hub);
  GetNode().SetParent(hub.Camera->GetNode());
  // Starts from the hidden place in the new scene, so a drawer that was open slides up again.
  SetLocalPosition({hidePosition, kDistanceFromCamera});
  if (isShowing) Restart(slide, Slide());
  std::erase(list, nullptr);
  for (const Ref<IObject>& object : list) {
    object->SetISystem(hub);
    object->SetISystem(nullptr);
  }
}

void IEPalette::IUpdate() { scroll.Step(*contents, kGlide, limits); }

void IEPalette::Fill(const std::vector<Template<IObject>>& templates, Vec3 position) {
  for (const Template<IObject>& original : templates) {
    IObject& object = original.Instantiate({.position = position});
    IsCreateMode ? object.InitInCreateMode() : object.InitInPlayMode();
    // The index -1 is clamped to 0, so each newcomer goes to the front and the row runs backwards:
    // templates A, B, C end up as C, B, A.
    AddIObject(object, -1);
  }
}

void IEPalette::PalBtn(int index) {
  // An index out of range leaves the present row as it is.
  if (index < 0 || index >= std::ssize(allObj)) return;
  for (const Ref<IObject>& object : std::exchange(list, {})) {
    // One that was pulled out in create mode is still listed, but is the room's now.
    if (object && object->parent == this) object->GetNode().Destroy();
  }
  Fill(allObj[index].prefabs, Vec3(0));
  UpdatePositions(Direct());
}

void IEPalette::AddIObject(IObject& object, int index) {
  object.SetParent(this, contents);
  if (const float height = object.Height(); IsCreateMode && height > 0) {
    // Brings the height between 2 and 5: something 8 high is scaled by 0.625, something 1 high by
    // 2, and something 3 high keeps its size. The check above keeps a height of zero out of the
    // division.
    const float factor = std::clamp(height, kLowestObject, kTallestObject) / height;
    object.SetLocalScale({Vec2(object.GetNode().LocalScale()) * factor, 1});
  }
  list.emplace(list.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(list)), object);
}

void IEPalette::RemoveIObject(IObject& object) {
  object.SetParent(nullptr);
  object.StopAllRoutines();
  std::erase(list, &object);
}

void IEPalette::UpdatePositions(const LerpFunction& lerp) {
  std::erase(list, nullptr);
  IsCreateMode ? LayOutFromLeft(lerp) : LayOutCentred(lerp);
}

void IEPalette::LayOutFromLeft(const LerpFunction& lerp) {
  const float halfView = iSystem->cameraSize.x / 2;
  float x = offsetBetweenObjects / 2 - halfView;
  for (const Ref<IObject>& object : list) {
    if (object->parent != this) continue;
    const Vec2 origin = object->Position();
    // Puts the left edge, not the pivot, at x, and the middle of the bounds at the row's own
    // height.
    object->MoveToLocal({x + origin.x - object->Left(), origin.y - object->Bounds().Center().y, 0}, lerp);
    x += object->Width() + offsetBetweenObjects;
  }
  // By now x is one offset past the last right edge. With a view 20 wide, an offset of 3 and three
  // objects 6 wide, x goes from -8.5 to 18.5, so the row may rest as far left as -8.5 and be
  // pulled to -10.5. A row that fits gives 0.
  const float farthest = std::min(0.0F, halfView - x);
  limits = {farthest - kOverscroll, kOverscroll, farthest, 0};
}

void IEPalette::LayOutCentred(const LerpFunction& lerp) {
  const float width = offsetBetweenObjects * static_cast<float>(list.size());
  limits = ScrollLimits::Centred(width, iSystem->cameraSize.x);
  // Four objects with an offset of 3 stand at -4.5, -1.5, 1.5 and 4.5, whatever their widths.
  float x = (offsetBetweenObjects - width) / 2;
  for (const Ref<IObject>& object : list) {
    object->MoveToLocal({x, gTl(object->PositionAfterSettingBottom(verticalAlignment).y), 0}, lerp);
    x += offsetBetweenObjects;
  }
}

void IEPalette::TogglePalette(bool lerp) {
  isShowing = !isShowing;
  PlaySound("palette");
  // One step of unlimited length arrives at once, and the slide started next finds nothing left to
  // do.
  if (!lerp) SlideBy(std::numeric_limits<float>::max());
  Restart(slide, Slide());
  TouchCollider().GetNode().SetActive(isShowing);
  if (isShowing) Analytics("Palette_Open").Send();
}

Vec3 IEPalette::DrawerPlace() const { return {isShowing ? showPosition : hidePosition, kDistanceFromCamera}; }

bool IEPalette::SlideBy(float distance) {
  const Vec3 row = contents->LocalPosition();
  SetLocalPosition(MoveTowards(LocalPosition(), DrawerPlace(), distance));
  camOffset.y = MoveTowards(camOffset.y, CameraPlace(), distance);
  contents->SetLocalPosition(WithY(row, MoveTowards(row.y, RowPlace(), distance)));
  // The exact comparisons count on MoveTowards landing on its target, not just near it. The three
  // have different ways to go, so the slide lasts until the slowest is there.
  return LocalPosition() == DrawerPlace() && camOffset.y == CameraPlace() && contents->LocalPosition().y == RowPlace();
}

Routine IEPalette::Slide() {
  while (!SlideBy(kSlideSpeed * kFrameTime)) co_await NextFrame();
}

Ref<IObject> IEPalette::GetDragObject(Vec2 worldPoint) const {
  for (const Ref<IObject>& object : list) {
    if (object && object->TouchCollider().Contains(worldPoint)) return object;
  }
  return nullptr;
}

Ref<IObject> IEPalette::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (scroll.IsHeld()) return nullptr;
  dragObject = GetDragObject(worldPoint);
  if (dragCollider && !dragCollider->Contains(worldPoint)) {
    // Beside the background nothing scrolls: in play mode a touched object comes out at once, and
    // otherwise the touch is left to others.
    return dragObject && !IsCreateMode ? PullOut(worldPoint, pointerId) : nullptr;
  }
  scroll.Grab(pointerId, worldPoint - Vec2(Position()), *contents);
  return this;
}

Ref<IObject> IEPalette::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  if (!scroll.IsHeldBy(pointerId)) return nullptr;
  const Vec2 finger = worldPoint - Vec2(Position());
  if (dragObject && scroll.Rise(finger) >= DRAG_THRESHOLD) return PullOut(worldPoint, pointerId);
  scroll.Drag(finger);
  return this;
}

Ref<IObject> IEPalette::OnPointerUp(Vec2 /*worldPoint*/, int pointerId) {
  if (!scroll.IsHeldBy(pointerId)) return nullptr;
  dragObject = nullptr;
  scroll.Fling();
  return this;
}

// Callers make sure that dragObject is set. In play mode the object leaves the list and the others
// close the gap; in create mode it stays listed, which is why PalBtn and LayOutFromLeft look at
// the parent.
Ref<IObject> IEPalette::PullOut(Vec2 worldPoint, int pointerId) {
  scroll.Free();
  Analytics("Palette_Character_Selected").Add("Name", dragObject->Name()).Send();
  if (!IsCreateMode) {
    RemoveIObject(*dragObject);
    UpdatePositions(BounceBack());
  }
  return dragObject->OnPointerDown(worldPoint, pointerId);
}

bool IEPalette::OnHandleInteractee(IObject& interactee) {
  if (!isShowing) return false;
  interactee.SetISystem(nullptr);
  // An object pulled out in create mode may still be listed, and would otherwise stand in the row
  // twice.
  std::erase(list, &interactee);
  const auto standsFurtherRight = [&](const auto& other) {
    return other && other->Position().x > interactee.Position().x;
  };
  // World positions are compared, as the object has not joined the row yet. If nobody stands
  // further right, the index equals the size and it goes last.
  AddIObject(interactee, static_cast<int>(std::ranges::find_if(list, standsFurtherRight) - list.begin()));
  UpdatePositions(BounceBack());
  return true;
}

}  // namespace lumo::palette
