#include "core/entities/IObject.h"

#include "core/Utilities.h"
#include "core/entities/Overlaps.h"
#include "core/surfaces/IEMainGround.h"
#include "core/surfaces/WaterBody.h"
#include "core/systems/Drawer.h"
#include "core/systems/IComboSystem.h"
#include "core/systems/IInputSystem.h"
#include "core/systems/InteractiveSystem.h"
#include "core/systems/MergerSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "platform/AnalyticsManager.h"
#include "shell/GameManager_2.h"
#include "shell/SceneConfigHelper.h"

namespace lumo::core {

namespace {

using Analytics = platform::AnalyticsManager::Builder;

constexpr float kLiftDelay = 0.2F;  // seconds
constexpr float kLiftHeight = 1.5F;
constexpr int kLiftFrames = 10;
constexpr float kAutoScrollCatchUp = 0.3F;  // of the way to the finger

/// The collider of the named child; without one, a copy of the model.
Collider& FetchCollider(Node& owner, const std::string& name, Layer layer, const Collider& model) {
  const Ref<Node> authored = owner.Find(name);
  Node& child = authored ? *authored : Node::Create(name, owner);
  child.SetLayer(layer);
  if (!child.Get<Collider>()) child.Add<Collider>().CopyFrom(model);
  return *child.Get<Collider>();
}

/// Whether it lies in a drawer: in the keeping of one, or of someone in it.
bool IsInDrawer(const IEntity& entity) {
  const Ref<Node> above = entity.GetNode().Parent();
  return above && above->GetInParents<Drawer>();
}

}  // namespace

LUMO_DEFINE(IObject);

void IObject::OnCreate() {
  IEntity::OnCreate();
  InteracteeCollider();
  StartPosition = Position();
}

void IObject::OnRegistered() {
  iSystem->RegisterIObject(*this);
  iSystem->RegisterTouchCollider(TouchCollider(), *this);
}

void IObject::OnUnRegistered() {
  iSystem->UnRegisterIObject(*this);
  iSystem->UnRegisterTouchCollider(TouchCollider());
}

void IObject::IUpdate() {  // NOLINT(bugprone-virtual-near-miss)
  if (IsSelected() && !isStatic) FollowFinger();
  if (parent) UpdateInWater();
}

int IObject::CompareTo(const IObject& other) const {
  const float above = other.Position().y - Position().y;
  return static_cast<int>(above > 0) - static_cast<int>(above < 0);
}

void IObject::FollowFinger() {
  if (iSystem && iSystem->iInputSystem) touchPoint = iSystem->iInputSystem->GetCurrentWorldPosition(draggingPointerId);
  currPos = touchPoint + offset;
  speed = currPos - prevPos;
  prevPos = Position();
  SetPosition(Position() + Vec3(speed * speedMultiplier * kFrameTime, 0));
}

Ref<IObject> IObject::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (IsSelected()) return nullptr;
  touchPoint = worldPoint;
  prevPos = currPos = Position();
  offset = currPos - worldPoint;
  draggingPointerId = pointerId;
  if (!isStatic) OnSelected();
  return this;
}

Ref<IObject> IObject::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  if (pointerId != draggingPointerId) return nullptr;
  if (isInsideWater && Water()) DragInWater(*Water());
  touchPoint = worldPoint;
  if (!isStatic && iSystem && iSystem->iInputSystem) iSystem->iInputSystem->AutoScroll();
  return this;
}

Ref<IObject> IObject::OnPointerUp(Vec2 /*worldPoint*/, int pointerId) {
  constexpr float kSplashChance = 0.05F;
  if (pointerId != draggingPointerId) return nullptr;
  // Flicked out in one move, it has left the water since its last drag was looked at.
  if (isInsideWater && Water()) DragInWater(*Water());
  if (isInsideWater && Water()) {
    Water()->SplashWaterAtPosition(Position() + Vec3(MainCollider().Offset().x, waterHeightOffset, -1), kSplashChance);
  }
  draggingPointerId = EMPTY;
  if (!isStatic) OnReleased();
  return this;
}

void IObject::AutoScrolled() {
  SetPosition(Lerp(Position(), Vec3(touchPoint + offset, Position().z), kAutoScrollCatchUp));
}

void IObject::OnSelected() {
  Analytics("Object_Selected").Add("Name", Name()).Add("Hierarchy", GetAnalyticsName(*this)).Send();
  belongsToChild = true;
  if (isInsideWater) return StopFloating();
  SetParent(nullptr);
  SetPosition(WithZ(Position(), DRAG_Z_ORDER));
  moveRoutine.Stop();
  Restart(liftRoutine, Elevate());
  PlayPickSound();
}

/// Raises the object clear of the finger that would hide it.
Routine IObject::Elevate() {
  co_await Seconds(kLiftDelay);
  if (!IsSelected()) co_return;
  const float start = offset.y;
  for (int frame = 1; frame <= kLiftFrames; ++frame) {
    co_await NextFrame();
    offset.y = start + kLiftHeight * Eased(Ease::outCirc, static_cast<float>(frame) / kLiftFrames);
  }
}

Vec3 IObject::OnPositionUpdate(Vec3 newPosition) {
  OnMoved(newPosition - Position());
  return newPosition;
}

void IObject::OnMoved(Vec2 moveVector) {
  if (isStatic) return;
  dragVector = moveVector;
  TrailBubbles(moveVector);
  if (IsSelected()) UpdateHover();
}

void IObject::UpdateHover() {
  if (const Ref<IEntity> partner = hoverInteractor) {
    if (IsOverlapAABB(*partner) && OnHover(*partner)) return;
    OnHoverExit(*partner);
    hoverInteractor = nullptr;
  }
  for (const Ref<IEntity>& entity : GetCastedInteractors()) {
    if (onReleaseFilter.IsMatch(entity->id) && OnHoverEnter(*entity)) {
      hoverInteractor = entity;
      return;
    }
  }
}

bool IObject::OnHoverEnter(IEntity& interactor) {
  return interactor.id == ID::TRASH && interactor.OnHoverInteractee(*this);
}

void IObject::OnHoverExit(IEntity& interactor) {
  if (interactor.id == ID::TRASH) interactor.OnHoverInteracteeExit(*this);
}

std::vector<Ref<IEntity>> IObject::GetCastedInteractors() const {
  std::vector<Ref<IEntity>> entities = EntitiesTouching(*this, InteracteeCollider());
  // What lies in the drawer, such as the cheese in the hand of someone put away there, is out of play: a thing let go
  // over it must not join it there. The drawer itself takes what is dropped on it.
  if (IsInDrawer(*this)) return entities;
  // Most of them lie side by side in the room, in the keeping of one and the same parent.
  const Node* lastParent = nullptr;
  bool lastInDrawer = false;
  std::erase_if(entities, [&](const Ref<IEntity>& entity) {
    const Ref<Node> above = entity->GetNode().Parent();
    if (!above) return false;
    if (above.Get() != lastParent) {
      lastParent = above.Get();
      lastInDrawer = static_cast<bool>(above->GetInParents<Drawer>());
    }
    return lastInDrawer;
  });
  return entities;
}

void IObject::KeepWithinRoomHeight() {
  if (!iSystem) return;
  const Rect room = iSystem->Extent();
  float rise = 0;
  if (const float under = room.min.y - Bottom(); under > 0) rise = under;
  if (const float over = Top() - room.max.y; over > 0) rise = -over;
  if (rise != 0) SetPosition(Position() + Vec3(0, rise, 0));
}

void IObject::OnReleased() {
  if (isInsideWater) return StartFloating();
  if (isStatic || !iSystem) return;
  if (iSystem->IsRestoringRecords()) return LandLoose();
  if (!SettleAmongEntities()) iSystem->mainGround->OnHandleInteractee(*this);
  hoverInteractor = nullptr;
  isInsideWater = static_cast<bool>(Water());
}

/// While its room comes back, a thing that no holder's record held was lying loose, so nothing may take it in. One that
/// was saved in mid-air lands on the floor, or stays on the wall if it hangs there.
void IObject::LandLoose() {
  IEMainGround& floor = *iSystem->mainGround;
  if (isWallMount) {
    KeepWithinRoomHeight();
  } else if (Bottom() > floor.Top()) {
    DropTo(floor.Top(), floor.GetZOrder(floor.Top()));
    return;
  }
  floor.OnHandleInteractee(*this);
}

bool IObject::SettleOn(IEntity& interactor) {
  if (!OnHandleInteractor(interactor)) return false;
  isInsideWater = static_cast<bool>(Water());
  return true;
}

bool IObject::SettleAmongEntities() {
  if (const Ref<IEntity> partner = hoverInteractor) {
    OnHoverExit(*partner);
    if (OnHandleInteractor(*partner)) {
      Report(Outcome::Taken, *partner);
      return true;
    }
  }
  for (const Ref<IEntity>& entity : GetCastedInteractors()) {
    const Outcome outcome = OfferTo(*entity);
    if (outcome == Outcome::Refused) continue;
    Report(outcome, *entity);
    return true;
  }
  return false;
}

IObject::Outcome IObject::OfferTo(IEntity& entity) {
  if (onReleaseFilter.IsMatch(entity.id) && OnHandleInteractor(entity)) {
    // If it picked the entity up instead, it still has to land somewhere itself.
    return entity.GetNode().Parent() == &GetNode() ? Outcome::Refused : Outcome::Taken;
  }
  // Things that merely lay side by side must not turn into something else while the child is away.
  const bool mayJoin = !iSystem->IsRestoring();
  if (mayJoin && iSystem->ComboSystem->HandleCombination(*this, entity)) return Outcome::Combined;
  if (entity.OnObstructInteractee(*this)) return Outcome::Obstructed;
  return mayJoin && iSystem->mergerSystem->OnMergerSystem(*this, entity) ? Outcome::Taken : Outcome::Refused;
}

void IObject::Report(Outcome outcome, const IEntity& entity) const {
  if (outcome == Outcome::Taken) {
    Analytics("Interaction").Add("Interactee", Name()).Add("Interactor", entity.Name()).Send();
    PlaySound("release");
  } else if (outcome == Outcome::Obstructed) {
    Analytics("Obstruction").Add("Interactee", Name()).Add("Obstructor", entity.Name()).Send();
  }
}

void IObject::PlayPickSound() { PlaySound("pick up"); }

void IObject::PlayGroundHitSound() { PlaySound("groundHit"); }

Routine IObject::ResetPosition(float timeToWait) {
  if (isStatic) {
    co_await NextFrame();
    co_return;
  }
  const auto show = [this, sprites = GetNode().GetAllInChildren<SpriteRenderer>()](bool shown) {
    for (const Ref<SpriteRenderer>& sprite : sprites) {
      if (sprite) sprite->SetEnabled(shown);
    }
    TouchCollider().SetEnabled(shown);
    MainCollider().SetEnabled(shown);
  };
  show(false);
  SetPosition(StartPosition);
  co_await Seconds(timeToWait);
  show(true);
  SetParent(nullptr);
  OnReleased();
}

Collider& IObject::TouchCollider() const {
  if (!touchCollider) touchCollider = FetchCollider(GetNode(), "TouchCollider", kTouchableLayer, MainCollider());
  return *touchCollider;
}

Collider& IObject::InteracteeCollider() const {
  if (!interacteeCollider) {
    interacteeCollider = FetchCollider(GetNode(), "InteracteeCollider", kInteractableLayer, TouchCollider());
  }
  return *interacteeCollider;
}

int IObject::GetTouchableInstanceID() const { return TouchCollider().Id(); }

void IObject::ToggleAllColliders(bool enable) {
  MainCollider().SetEnabled(enable);
  TouchCollider().SetEnabled(enable);
  InteracteeCollider().SetEnabled(enable);
}

Json IObject::ToJSON() {
  if (templateGuid.empty() && iSystem && GetNode().Parent() == &iSystem->GetNode()) return {};
  return Json::Object(
      {{"name", Name()}, {"guid", templateGuid}, {"path", path}, {"pos", Position()}, {"rot", GetNode().Rotation()}});
}

void IObject::TriggerHiddenScene(shell::IslandNames island, const std::string& sceneName, const std::string& sceneID,
                                 const std::string& bundleName) {
  Analytics("Scene_Opened").Add("scene_id", fmt::format("{}_{}", NameOf(island), sceneName)).Send();
  shell::GameManager_2::LoadScene(sceneName, shell::SceneConfigHelper::ForRoom(island, sceneID, bundleName));
}

}  // namespace lumo::core
