// How an InteractiveSystem loads and saves its room.

#include <chrono>

#include "core/sound/SoundManager.h"
#include "core/systems/IOScrollingObject.h"
#include "core/systems/InteractiveSystem.h"
#include "core/systems/SceneItems.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Guard.h"
#include "engine/system/Strings.h"
#include "platform/AnalyticsManager.h"
#include "shell/GameManager_2.h"
#include "shell/SceneConfigHelper.h"
#include "shell/assets/AssetLoader.h"
#include "shell/storage/StorageManager.h"

namespace lumo::core {

namespace {

namespace Config = shell::SceneConfigHelper;

constexpr std::string_view kUnderwaterScene = "Beach";
constexpr float kLongestLanding = 0.7F;  // seconds

/// Files from before the rooms' fixed holders kept their own records, whose loose things had to find their holders
/// again.
constexpr int kFormat = 2;

/// The share of a frame that restoring a room may take, counted from when the frame's work on it began, or in
/// records where the environment asks for the same run every time.
class FrameBudget {
 public:
  /// Whether this frame has room for no more records; where it has, the record is counted in it.
  bool IsSpent() {
    const bool spent = perFrame ? records >= *perFrame : std::chrono::steady_clock::now() - start > kLength;
    if (!spent) ++records;
    return spent;
  }
  /// A new frame, with the record that the last one had no room for.
  void Renew() {
    start = std::chrono::steady_clock::now();
    records = 1;
  }

 private:
  static constexpr std::chrono::microseconds kLength{4000};
  std::optional<int> perFrame = Env().recordsRestoredPerFrame;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  int records = 0;
};

std::string SceneFile(const std::string& sceneId) { return sceneId + ".json"; }

void SortHighestFirst(std::vector<Ref<IObject>>& objects) {
  std::erase(objects, nullptr);
  std::ranges::stable_sort(objects,
                           [](const auto& first, const auto& second) { return first->CompareTo(*second) < 0; });
}

/// Restoring a state may show parts that were hidden when their owner joined the hub.
void AttachNewParts(const Ref<IObject>& owner) {
  if (!owner) return;
  for (const Ref<IObject>& part : owner->GetNode().GetAllInChildren<IObject>()) {
    if (!part->iSystem) part->SetISystem(owner->iSystem);
  }
}

void Settle(const Ref<IObject>& object) {
  if (!object || !object->IsActiveAndEnabled() || object->IsSelected()) return;
  Guard(*object, "OnReleased", [&] { object->OnReleased(); });
}

/// What was eaten or thrown away waits far below the room until it comes back. Saved there, it would turn up at the
/// front of the floor instead of in its place, so it comes back now, into whatever holds its place.
void EndAbsence(IObject& object, const Rect& room) {
  constexpr float kFarBelow = 50;
  if (object.parent || object.Position().y >= room.min.y - kFarBelow) return;
  object.GetNode().SetPosition(object.StartPosition);
  Settle(object);
}

}  // namespace

Routine InteractiveSystem::OnSceneLoaded(Json config) {
  isRestoring = true;
  Configure(config);
  const Json sceneData = ReadSceneFile();
  scrollingListner->InitializeCameraPosition(configData, sceneData);
  FetchAll();
  StartIObjects();
  if (!sceneId.empty()) co_await LoadAll(sceneData);
  if (currentHandler) currentHandler->OnEnter();
  if (sceneId == kUnderwaterScene) bubbleSpawner = Get<ParticleSystem>();
  IsUnderwaterScene = static_cast<bool>(bubbleSpawner);
  isRestoring = false;
  gameStartTime = Now();
}

void InteractiveSystem::Configure(const Json& config) {
  configData = config.IsNull() ? Json::Object() : config;
  sceneId = Trim(Config::GetSceneIDName(config));
  gameStartTime = Now();
  if (config["createMode"].AsBool()) {
    currentHandler = creator;
  } else if (config["playMode"].AsBool()) {
    currentHandler = gameplay;
  }
  const Ref<Node> layout = GetNode().Find("Scene");
  if (layout && config.Has("export")) layout->SetActive(true);
}

Json InteractiveSystem::ReadSceneFile() const {
  return sceneId.empty() ? Json::Object() : shell::StorageManager::ReadJson(SceneFile(sceneId), "items");
}

void InteractiveSystem::StartIObjects() {
  std::vector<Ref<IObject>> objects = Objects();
  SortHighestFirst(objects);
  std::ranges::for_each(objects, Settle);
}

Routine InteractiveSystem::LoadAll(Json sceneData) {
  // Every holder's record says what it held, so what lay loose stays loose: no holder takes it in.
  isRestoringRecords = sceneData["format"].AsInt() >= kFormat;
  const Json parts = sceneData["parts"];
  for (const auto& [key, part] : FixedHolders(*this)) {
    if (const Json record = parts[key]; !record.IsNull() && part) {
      Guard(*part, "restoring", [&] { part->Restore(record); });
    }
  }
  // As many records a frame as fit the budget, so that a room full of things does not take minutes to open. Each
  // record is still read, started in a frame of its own making and then given its parts, in the saved order. Each
  // thing still settles in a frame of its own: what it lands on may still be on its way.
  FrameBudget budget;
  std::vector<Ref<IObject>> restored;
  std::size_t unattached = 0;
  for (const Json& record : sceneData["items"].Items()) {
    if (budget.IsSpent()) {
      co_await NextFrame();
      for (std::size_t i = unattached; i < restored.size(); ++i) AttachNewParts(restored[i]);
      unattached = restored.size();
      budget.Renew();
    }
    const Ref<IObject> object = Recreate(record);
    if (!object) continue;
    // It settles only when all is there that it might stand on.
    Guard(*object, "restoring", [&] { object->Restore(record); });
    restored.push_back(object);
    Audio->KeepSilentFor(kLongestLanding);
  }
  co_await NextFrame();
  for (std::size_t i = unattached; i < restored.size(); ++i) AttachNewParts(restored[i]);
  co_await NextFrame();
  SortHighestFirst(restored);
  for (const Ref<IObject>& object : restored) {
    Audio->KeepSilentFor(kLongestLanding);
    Settle(object);
    co_await NextFrame();
  }
  isRestoringRecords = false;
  shell::GameManager_2::ShowBackButton(true);
  if (currentHandler) co_await gameplay.OnSceneLoaded(configData, sceneData);
  if (IsCreateMode()) co_await creator.OnSceneLoaded(configData, sceneData);
}

Ref<IObject> InteractiveSystem::GenerateIObject(const Json& record) {
  Ref<IObject> object = Recreate(record);
  Settle(object);
  return object;
}

Ref<IObject> InteractiveSystem::Recreate(const Json& record) {
  if (record.IsNull()) return nullptr;
  const std::string guid = record["guid"].AsString();
  Ref<IObject> object = IsSoundRecord(record) ? shell::AssetLoader::LoadRoomItem(guid) : nullptr;
  const bool isCustomised = object && !object->GetNode().IsTemplate();
  if (!object || object->Keeper() != SavedBy::Room) {
    if (isCustomised) object->GetNode().Destroy();
    LogWarning("{}: skipped a saved object \"{}\" that cannot be restored", sceneId, guid);
    RestoreContentsOf(record);
    return nullptr;
  }

  const Vec3 position = record["pos"].AsVec3();
  const Quat rotation = record["rot"].AsQuat();
  if (isCustomised) {
    object->GetNode().SetParent(GetNode());
    object->GetNode().SetPosition(position);
    object->GetNode().SetRotation(rotation);
    object->StartPosition = position;
  } else {
    object = Instantiate(*object, {.parent = GetNode(), .position = position, .rotation = rotation});
  }
  object->belongsToChild = true;
  Attach(object->GetNode());
  return object;
}

void InteractiveSystem::RestoreContentsOf(const Json& record) {
  for (const Json& content : RecordsWithin(record)) {
    const Ref<IObject> object = Recreate(content);
    if (!object) continue;
    Guard(*object, "restoring", [&] { object->Restore(content); });
    Settle(object);
  }
}

Json InteractiveSystem::ExportJSON() {
  RoomRecords records = SerializeRoom(*this);
  return Json::Object({{"format", kFormat},
                       {"items", std::move(records.items)},
                       {"parts", std::move(records.parts)},
                       {"cameraPosition", cameraPosition.x}});
}

void InteractiveSystem::SaveAll(const Json& data) const {
  if (!sceneId.empty()) shell::StorageManager::Write(SceneFile(sceneId), data.Dump());
}

Routine InteractiveSystem::OnSceneUnload() {
  if (std::exchange(isUnloaded, true)) co_return;
  ReleaseAllPointers();
  scrollingListner->SaveCameraPosition(configData);
  if (currentHandler && !isRestoring) {
    for (const Ref<IObject>& object : Objects()) EndAbsence(*object, Extent());
    Json data = ExportJSON();
    Guard(*this, "saving the characters", [&] { gameplay.OnSceneUnload(data); });
    Guard(*this, "saving the skins", [&] { creator.OnSceneUnload(data); });
    SaveAll(data);
  }
  platform::AnalyticsManager::Builder("Scene_Closed")
      .Add("scene_id",
           fmt::format("{}_{}", NameOf(Config::GetWorldName(configData)), Config::GetSceneIDName(configData)))
      .Add("Time_Played_in_mins", (Now() - gameStartTime) / 60)
      .Send();
}

void InteractiveSystem::OnQuit() {
  if (currentHandler) FinishBeforeQuit(Start(OnSceneUnload()));
}

}  // namespace lumo::core
