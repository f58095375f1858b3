/*
 * Plays each room in the real engine and stores a screenshot of it as a sprite. The engine reads
 * the packages from the output folder, so they have to be written there first. One engine serves
 * to compute the cache keys of all rooms; after it is gone, each room whose picture is not cached
 * gets an engine of its own.
 */
#include "baker/RoomPictures.h"

#include "baker/Bake.h"
#include "baker/UsedAssets.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PictureFormat.h"
#include "engine/system/Files.h"
#include "shell/SceneBuilder.h"
#include "shell/launchers/SceneSelectionItem.h"
#include "shell/storage/StorageManager.h"

namespace lumo::baker {
namespace {

// Part of every key. The key does not cover the code of Photograph, the size or the frame, so
// raise this when one of them changes, or old pictures come back from the cache.
constexpr int kVersion = 1;
constexpr Vec2 kPixels{994, 714};
// Matches kPixels at 140 pixels a unit both ways: 994 / 7.1 and 714 / 5.1.
constexpr PictureFrame kFrame{.width = 7.1F, .height = 5.1F};

Key KeyOf(const std::string& room) {
  Key key("room picture", kVersion);
  for (const std::string& entry : {ScenePath(room), shell::StorageManager::ShippedPath(room + ".json")}) {
    // An entry that does not exist counts as empty text, so the key changes once it gets contents.
    key.Add(Service<Assets>().Read(entry).value_or(""));
    AddUsedAssets(Service<Assets>().ReadJson(entry), key);
  }
  return key;
}

/// What the child sees on first coming in. In no mode, so that there is no drawer and nothing is saved.
std::string Photograph(const std::string& room, const Environment& environment) {
  Engine engine(environment);
  const auto hub = shell::SceneBuilder::FetchObjectFromScene<core::InteractiveSystem>(*LoadScene(room));
  const RoutineHandle loading = hub->Start(hub->OnSceneLoaded(Json::Object({{"sceneId", room}})));
  while (loading) engine.Step();
  // Runs on for one second of frames after loading has finished, and only then takes the picture.
  for (int frame = 0; frame < kFramesPerSecond; ++frame) engine.Step();
  return EncodePicture(Service<Graphics>().CaptureScreen().Pixels(), kFrame);
}

}  // namespace

void TakeRoomPictures(Bake& bake) {
  const TemporaryDir noSaves;
  const Environment environment{.assetDirs = {bake.options.output}, .dataDir = noSaves.Path(), .screenSize = kPixels};
  std::map<std::string, Key> keys;
  {
    // Lives only in this block, so that it is gone before Photograph starts another engine.
    const Engine engine(environment);
    for (const Room& room : bake.rooms) {
      if (SceneExists(room.scene->guid)) keys.emplace(room.scene->guid, KeyOf(room.scene->guid));
    }
  }
  for (const auto& [room, key] : keys) {
    const std::string guid = shell::RoomPictureGuid(room);
    bake.packages.Add(std::string(kRoomPicturesPackage), PictureEntry(guid),
                      bake.cache.Get(key, [&] { return Photograph(room, environment); }));
    bake.packages.List(std::string(kRoomPicturesPackage), "sprites", guid, PictureEntry(guid));
  }
}

}  // namespace lumo::baker
