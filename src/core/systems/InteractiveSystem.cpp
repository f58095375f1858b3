/*
 * Sets up a scene's camera, services and touch router, then steps the registered objects each
 * frame and moves the camera after them. Registries keyed by integer ids hold the entities, the
 * objects to step and the touch colliders. Pointer events reach the router while it is present and
 * the camera is not shaking; lifts that come at other times are stored and delivered later. A
 * change of mode runs as a routine, and the current handler is replaced at its end.
 */
#include "core/systems/InteractiveSystem.h"

#include "core/TransformExtension.h"
#include "core/sound/SoundManager.h"
#include "core/surfaces/IEMainGround.h"
#include "core/systems/IComboSystem.h"
#include "core/systems/IInputSystem.h"
#include "core/systems/IOScrollingObject.h"
#include "core/systems/MergerSystem.h"
#include "core/systems/TrashSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/scene/Guard.h"
#include "engine/system/Random.h"
#include "shell/GameManager_2.h"

namespace lumo::core {

namespace {

template <class Map>
typename Map::mapped_type LookUp(const Map& map, int key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

float BottomOf(const Node& node) {
  // A tagged node with neither collider nor sprite is sorted by its own position.
  if (const Ref<Collider> box = node.Get<Collider>()) return box->ShapeBounds().min.y;
  if (const Ref<SpriteRenderer> sprite = node.Get<SpriteRenderer>()) return sprite->Bounds().min.y;
  return node.Position().y;
}

}  // namespace

LUMO_DEFINE(InteractiveSystem);

void InteractiveSystem::OnCreate() {
  gameplay.iSystem = creator.iSystem = this;
  Camera = GetNode().GetInChildren<lumo::Camera>(Search::All);
  cameraSize = Camera->View().Size();
  cameraPosition = Camera->GetNode().LocalPosition();
  // The scroller reads the first and last track without a test, so there must be at least one, and
  // its clamp needs them in rising order.
  if (multilevelCameraTracks.empty()) multilevelCameraTracks = {cameraPosition.y};
  std::ranges::sort(multilevelCameraTracks);
  // The scroller's limits come from the box, so the width is applied before the services are made.
  // Sorting comes after them because it asks mainGround for the depth.
  ApplyWidth();
  CreateServices();
  SortTaggedByHeight();
  // In play, the items come from the room's file alone.
  if (const Ref<Node> layout = GetNode().Find("Scene")) layout->SetActive(false);

  iInputSystem = std::make_shared<IInputSystem>(*this);
  Service<Input>().Listen(this, PointerPriority::Scene);
  IsInitialized = true;
}

void InteractiveSystem::ApplyWidth() {
  if (width > 0) {
    Collider& box = GetNode().GetOrAdd<Collider>();
    box.SetSize({width, box.Size().y});
    // The offset is the box's middle: a width of 30 is centred on 15 and so runs from 0 to 30.
    box.SetOffset({width / 2, box.Offset().y});
  }
  if (rightEdge) rightEdge->SetPosition(WithX(rightEdge->Position(), Extent().max.x));
}

void InteractiveSystem::CreateServices() {
  Node& root = GetNode();
  if (!Audio) Audio = FetchComponentInChild<SoundManager>(Camera->GetNode(), "AudioSystem");
  Audio->Init();
  if (!ComboSystem) ComboSystem = FetchComponentInChild<IComboSystem>(root, "ComboSystem");
  if (!mergerSystem) mergerSystem = FetchComponentInChild<MergerSystem>(root, "mergerSystem");
  if (!mainGround) mainGround = root.GetInChildren<IEMainGround>();
  if (!scrollingListner) scrollingListner = FetchComponentInChild<IOScrollingObject>(root, "ScrollingObject");
  Trash = Node::Create("Trash", root).Add<TrashSystem>();
  // Used without a test, so the scene must contain a main ground. The hub is handed over once all
  // the services have been looked up.
  mainGround->SetISystem(this);
  scrollingListner->SetISystem(this);
  Trash->SetISystem(this);
}

void InteractiveSystem::SortTaggedByHeight() {
  GetNode().Walk([this](Node& node) {
    if (node.Tag() == "SortOnInitialize")
      node.SetPosition(WithZ(node.Position(), mainGround->GetZOrder(BottomOf(node))));
  });
}

Rect InteractiveSystem::Extent() const { return Get<Collider>()->ShapeBounds(); }

void InteractiveSystem::OnUpdate() {
  // Late lifts go first, so that objects are not stepped as if still held. The camera goes last to
  // use this frame's changes, and is left alone during a quake, when Shake places it.
  DeliverMissedLifts();
  StepObjects();
  if (!isShaking) UpdateCamera();
}

void InteractiveSystem::StepObjects() {
  // The list is a copy, so objects may join or leave during the loop: newcomers are stepped from
  // the next frame, and those that have gone are passed over by the null test below.
  if (std::exchange(stepListIsStale, false)) stepList = Objects();
  // The objects lie all over memory: each is asked for some steps before it is stepped, and what refers to it before.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < stepList.size(); ++i) {
    // At step 0 the reference at 16 is fetched and the object at 8 is prepared, whose own
    // reference was asked for eight steps before in a longer run.
    if (i + 2 * kAhead < stepList.size()) stepList[i + 2 * kAhead].Prefetch();
    if (i + kAhead < stepList.size()) {
      if (const IObject* later = stepList[i + kAhead].Get()) later->PrefetchForStep();
    }
    if (IObject* object = stepList[i].Get()) Guard(*object, "IUpdate", [object] { object->IUpdate(); });
  }
}

void InteractiveSystem::UpdateCamera() {
  // The width is brought up to date first, because the scroller clamps to limits that depend on
  // it.
  FitToScreen();
  scrollingListner->IUpdate();
  cameraPosition =
      currentHandler ? currentHandler->UpdateCamera(cameraPosition) : Vec3(scrollingListner->camPosition, kCameraZ);
  Camera->GetNode().SetLocalPosition(cameraPosition);
}

/// The window can change its shape at any time.
void InteractiveSystem::FitToScreen() {
  const float viewWidth = cameraSize.y * Camera->Aspect();
  // Stores the new width and compares the old one in a single step, so the limits are worked out
  // again just when the shape has changed. A view 10 high with an aspect of 1.6 is 16 wide.
  if (std::exchange(cameraSize.x, viewWidth) != viewWidth) scrollingListner->UpdateLimits();
}

// An object may set the router aside while it is handling an event, so each handler keeps it alive.

void InteractiveSystem::OnPointerDown(const PointerEventData& event) {
  // A new touch can reuse the id of a missed lift, so the old hold has to end before the press is
  // handled.
  DeliverMissedLifts();
  if (!AcceptsPointers()) return;
  if (Ref<IObject> owner = std::shared_ptr(iInputSystem)->OnPointerDown(event)) selectedIObject = std::move(owner);
}

void InteractiveSystem::OnDrag(const PointerEventData& event) {
  if (AcceptsPointers()) std::shared_ptr(iInputSystem)->OnDrag(event);
}

void InteractiveSystem::OnPointerUp(const PointerEventData& event) {
  if (AcceptsPointers()) {
    isLettingGo = true;
    std::shared_ptr(iInputSystem)->OnPointerUp(event);
    isLettingGo = false;
  } else {
    // The clamp keeps the index within the bitset.
    missedLifts.set(std::clamp(event.pointerId, 0, kMaxPointers - 1));
  }
  selectedIObject = nullptr;
}

/// Otherwise what a finger held when touches were switched off would be held for good.
void InteractiveSystem::DeliverMissedLifts() {
  if (missedLifts.none() || !AcceptsPointers()) return;
  const std::shared_ptr<IInputSystem> router = iInputSystem;
  // Emptied before the loop, so that a call that comes back here during a release does not deliver
  // the same lift twice.
  const auto lifted = std::exchange(missedLifts, {});
  for (int pointerId = 0; pointerId < kMaxPointers; ++pointerId) {
    if (lifted[pointerId]) router->ReleasePointer(pointerId);
  }
}

void InteractiveSystem::ReleaseAllPointers() {
  if (const std::shared_ptr<IInputSystem> router = iInputSystem) router->ReleaseAllPointers();
  selectedIObject = nullptr;
}

void InteractiveSystem::OnPause(bool paused) {
  if (!paused) return;
  ReleaseAllPointers();
  if (const auto& manager = InstanceOf<shell::GameManager_2>()) manager->isRateUsDialogPopped = false;
}

bool InteractiveSystem::OnBackButton() {
  const auto usesIt = [](const Ref<IObject>& object) { return object->OnBackButton(); };
  // Asking stops at the first object that uses the key; the create handler is asked if none does.
  return std::ranges::any_of(Objects(), usesIt) || creator.OnBack();
}

void InteractiveSystem::Attach(const Node& root) {
  for (const Ref<IEntity>& entity : root.GetAllInChildren<IEntity>()) entity->SetISystem(this);
}

void InteractiveSystem::RegisterIEntity(IEntity& entity) {
  Collider& main = entity.MainCollider();
  const int key = main.Id();
  if (iEntities.contains(key)) return;
  main.isKey = true;
  // Init runs before the entity can be found in the registry. As Init may itself lead to a
  // registration, the result of emplace decides whether OnRegistered is called, which keeps it to
  // one call. An entity whose Init failed is registered all the same.
  InitIEntity(entity);
  if (iEntities.emplace(key, entity)) entity.OnRegistered();
}

bool InteractiveSystem::InitIEntity(IEntity& entity) {
  // Marked before Init runs, so that a nested call does not start it again; a failure removes the
  // mark, and a later call can try once more. The mode's hook below runs on repeated calls too.
  if (const int key = entity.GetInstanceID(); initializedEntities.insert(key).second) {
    try {
      entity.Init();
    } catch (const std::exception& error) {
      initializedEntities.erase(key);
      ReportCaught(entity, "Init", error);
      return false;
    }
  }
  if (currentHandler) Guard(entity, "a mode's Init", [&] { currentHandler->InitIEntity(entity); });
  return true;
}

void InteractiveSystem::UnRegisterIEntity(IEntity& entity) {
  if (iEntities.erase(entity.GetInstanceID()) > 0) entity.OnUnRegistered();
}

void InteractiveSystem::RegisterIObject(IObject& object) {
  if (iObjects.emplace(object.GetTouchableInstanceID(), object).second) OnObjectsChanged();
}

void InteractiveSystem::UnRegisterIObject(IObject& object) {
  if (iObjects.erase(object.GetTouchableInstanceID()) > 0) OnObjectsChanged();
}

void InteractiveSystem::OnObjectsChanged() {
  // The list is rebuilt at the next step and not here, so many changes in one frame cost one
  // rebuild.
  stepListIsStale = true;
  ++objectsVersion;
}

void InteractiveSystem::RegisterTouchCollider(Collider& touchCollider, IObject& object) {
  touchColliders.emplace(touchCollider.Id(), object);
}

void InteractiveSystem::UnRegisterTouchCollider(const Collider& touchCollider) {
  touchColliders.erase(touchCollider.Id());
}

Ref<IEntity> InteractiveSystem::GetIEntityByInstanceId(int instanceId) const {
  const Ref<IEntity>* entity = iEntities.find(instanceId);
  return entity ? *entity : nullptr;
}

Ref<IObject> InteractiveSystem::GetTouchListener(const Collider& touchCollider) const {
  return LookUp(touchColliders, touchCollider.Id());
}

std::vector<Ref<IObject>> InteractiveSystem::Objects() const {
  std::vector<Ref<IObject>> objects;
  for (const auto& [key, object] : iObjects) {
    if (object) objects.push_back(object);
  }
  return objects;
}

void InteractiveSystem::ToggleSystemHandler() {
  // Does nothing in a menu, which has no mode, or while a switch is under way.
  if (currentHandler && !modeSwitch) modeSwitch = Start(SwitchMode());
}

Routine InteractiveSystem::SwitchMode() {
  const Ref<ISystemHandler> next = IsPlayMode() ? Ref<ISystemHandler>(creator) : gameplay;
  // currentHandler is still the old mode here and until SwitchTo has finished, so this passes true
  // when create mode is the one to come.
  creator.ShowMode(IsPlayMode());
  co_await currentHandler->SwitchTo(next);
  currentHandler = next;
}

void InteractiveSystem::EarthQuake(float duration, float magnitude) {
  if (!isShaking) Start(Shake(duration, Clamp01(magnitude)));
}

Routine InteractiveSystem::Shake(float duration, float magnitude) {
  constexpr float kZoom = 0.85F;
  constexpr float kStillTime = 0.25F;  // seconds of the duration

  // Set before the release, so no new touch is accepted from here on. It also stops UpdateCamera
  // from overwriting the shaken position.
  isShaking = true;
  ReleaseAllPointers();
  const Vec3 home = Camera->GetNode().Position();
  Camera->orthographicSize *= kZoom;
  // A duration of 1 second shakes for 0.75; one of 0.25 or less does not shake at all. Each offset
  // starts from home, so the camera does not drift.
  for (const float end = GameTime() + duration - kStillTime; GameTime() < end;) {
    Camera->GetNode().SetPosition(home + Random().InsideUnitSphere() * magnitude);
    co_await NextFrame();
  }
  // Position and zoom are put back before the flag falls and UpdateCamera takes over again.
  Camera->GetNode().SetPosition(home);
  Camera->orthographicSize /= kZoom;
  isShaking = false;
}

void InteractiveSystem::StartPanning() {
  constexpr float kPanLength = 20;
  // Begins 20 units to the right and ends at the present x, which StartPanning clamps to the
  // limits.
  scrollingListner->StartPanning(cameraPosition.x + kPanLength, cameraPosition.x);
}

void InteractiveSystem::SpawnBubble(Vec3 position) const {
  if (bubbleSpawner) bubbleSpawner->EmitAt(position);
}

}  // namespace lumo::core
