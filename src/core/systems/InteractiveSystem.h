#pragma once

#include <bitset>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/systems/CreatorSystemHandler.h"
#include "core/systems/GameSystemHandler.h"
#include "engine/input/Input.h"
#include "engine/system/Event.h"
#include "engine/system/IntMap.h"

namespace lumo {
class Camera;
class ParticleSystem;
}  // namespace lumo

namespace lumo::core {

class IComboSystem;
class IEMainGround;
class IInputSystem;
class IOScrollingObject;
class MergerSystem;
class SoundManager;
class TrashSystem;

constexpr float kCameraZ = -50;

/// What cameras and photos tell one another, in whatever room they are: `Service<PhotoEvents>()`.
struct PhotoEvents {
  Event<> Click;  // a photo was taken
  Event<> Dump;   // a photo was thrown away
};

/// The hub of a scene: it knows the entities below it, steps them, hands them the touches, and loads and saves them.
class InteractiveSystem : public Component, public PointerListener {
  LUMO_COMPONENT(InteractiveSystem, Component, width, rightEdge, mainGround, scrollingListner, multilevelCameraTracks,
                 Audio, ComboSystem, mergerSystem, creator, CharScale, ToggleSystemHandler, StartPanning)

 public:
  void OnCreate() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;

  /// Saves the room as leaving it does.
  void OnQuit() override;

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

  /// Lets go of whatever is held. Safe while the router is set aside.
  void ReleaseAllPointers();

  /// True if something in the room used the Back key.
  virtual bool OnBackButton();

  // Loading and saving

  /// Registers and settles what the scene brought, restores what was saved, and enters the mode.
  virtual Routine OnSceneLoaded(Json config);

  /// Writes the room's file, once, unless the room is still being restored.
  virtual Routine OnSceneUnload();

  /// While this holds, nothing merges or sounds.
  bool IsRestoring() const { return isRestoring; }

  /// Whether the records of the room's file are being brought back, during which nothing takes in a loose thing.
  bool IsRestoringRecords() const { return isRestoringRecords; }
  /// While a finger is lifted, and so what it carried is let go.
  bool IsLettingGo() const { return isLettingGo; }
  bool IsUnloaded() const { return isUnloaded; }

  /// Re-creates a saved object and lets it settle; the caller hands it its record. None for an unusable record.
  /// Holders have a shorter way in IEntity::RestoreChild and RetakeChild.
  Ref<IObject> GenerateIObject(const Json& record);

  /// The same without the settling.
  Ref<IObject> Recreate(const Json& record);

  /// What a record that cannot be restored held comes back loose, where it was.
  void RestoreContentsOf(const Json& record);

  /// What the room's file would hold now.
  Json ExportJSON();

  // The registries

  /// Has every active entity on or below the object join this hub.
  void Attach(const Node& root);

  void RegisterIEntity(IEntity& entity);
  void UnRegisterIEntity(IEntity& entity);
  void RegisterIObject(IObject& object);
  void UnRegisterIObject(IObject& object);
  /// Grows whenever an object joins the room or leaves it.
  std::uint64_t ObjectsVersion() const { return objectsVersion; }
  virtual void RegisterTouchCollider(Collider& touchCollider, IObject& object);
  void UnRegisterTouchCollider(const Collider& touchCollider);

  /// Runs the entity's Init unless that has been done, and then its mode's hook. False when Init failed.
  bool InitIEntity(IEntity& entity);

  /// The registered entity whose main collider has that id, or none.
  Ref<IEntity> GetIEntityByInstanceId(int instanceId) const;

  /// The object that has registered the collider for touches, or none.
  Ref<IObject> GetTouchListener(const Collider& touchCollider) const;

  /// The registered objects, the oldest first.
  std::vector<Ref<IObject>> Objects() const;

  // Modes

  bool IsPlayMode() const { return currentHandler == &gameplay; }
  bool IsCreateMode() const { return currentHandler == &creator; }
  void ToggleSystemHandler();

  // The view

  /// The world rectangle of the whole scene.
  Rect Extent() const;

  /// Only x counts.
  bool IsInsideCamera(Vec2 position) const { return std::abs(position.x - cameraPosition.x) < cameraSize.x / 2; }

  /// Lets go of everything, and shakes the camera with touches switched off.
  void EarthQuake(float duration, float magnitude);

  /// Pans in from the right.
  void StartPanning();
  void SpawnBubble(Vec3 position) const;

  std::string sceneId;
  Json configData;
  float CharScale = 1;  // of the characters in this scene
  bool IsUnderwaterScene = false;
  bool IsInitialized = false;  // its camera, services and router are there

  Ref<lumo::Camera> Camera;
  Vec2 cameraSize{0};  // the whole view, in world units
  Vec3 cameraPosition{0};
  std::vector<float> multilevelCameraTracks;  // the camera's height on each storey
  Ref<IOScrollingObject> scrollingListner;

  Ref<IEMainGround> mainGround;
  Ref<SoundManager> Audio;
  Ref<TrashSystem> Trash;
  Ref<IComboSystem> ComboSystem;
  Ref<MergerSystem> mergerSystem;

  /// May be set aside for a while, which switches touches off.
  std::shared_ptr<IInputSystem> iInputSystem;
  Ref<IObject> selectedIObject;  // took the latest touch; none once any finger lifts

  GameSystemHandler gameplay;
  CreatorSystemHandler creator;
  Ref<ISystemHandler> currentHandler;  // none in a menu

 protected:
  // The steps of loading and saving, for a hub that has its own order.

  /// Takes the scene id and the mode from the configuration.
  void Configure(const Json& config);
  void FetchAll() { Attach(GetNode()); }

  /// Settles every object, the highest first.
  void StartIObjects();

  /// The room's file; one without items when there is none.
  Json ReadSceneFile() const;

  /// Restores the items, at three frames each.
  Routine LoadAll(Json sceneData);
  void SaveAll(const Json& data) const;

 private:
  void ApplyWidth();
  void FitToScreen();
  void CreateServices();
  void SortTaggedByHeight();
  void StepObjects();
  void OnObjectsChanged();
  void UpdateCamera();
  bool AcceptsPointers() const { return iInputSystem && !isShaking; }
  void DeliverMissedLifts();
  Routine Shake(float duration, float magnitude);
  Routine SwitchMode();

  float width = 0;      // when set, the scene runs from x = 0 to here, whatever its box says
  Ref<Node> rightEdge;  // is moved to the right end of the scene

  std::unordered_set<int> initializedEntities;
  IntMap<Ref<IEntity>> iEntities;  // by their main colliders' ids
  std::map<int, Ref<IObject>> iObjects;
  std::unordered_map<int, Ref<IObject>> touchColliders;
  std::vector<Ref<IObject>> stepList;
  bool stepListIsStale = true;
  std::uint64_t objectsVersion = 0;

  std::bitset<kMaxPointers> missedLifts;
  Ref<ParticleSystem> bubbleSpawner;
  RoutineHandle modeSwitch;
  DateTime gameStartTime = Now();  // also for a scene that was opened without being loaded
  bool isShaking = false;
  bool isRestoring = false;
  bool isRestoringRecords = false;
  bool isLettingGo = false;
  bool isUnloaded = false;
};

}  // namespace lumo::core
