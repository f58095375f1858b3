/*
 * Finds out which scenes the packages ship and how each is to be opened. A scene counts as a room
 * if it has a shipped scene file and is not a test scene. Its island is found through the package
 * it shares with a room in the scene table, and ConfigurationFor builds on that.
 */
#include "play/Town.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "shell/GameSceneDataScriptable.h"
#include "shell/storage/StorageManager.h"

namespace lumo::play {
namespace {

// The first package that can read the scene wins. The pointer stays owned by the assets service,
// and is null when no package has the scene.
const Package* PackageOf(const std::string& sceneId) {
  for (const auto& package : Service<Assets>().Packages()) {
    if (package->Read(ScenePath(sceneId))) return package.get();
  }
  return nullptr;
}

bool IsTestScene(const std::string& sceneId) { return PackageOf(sceneId) == Service<Assets>().FindPackage("tests"); }

bool HasSceneFile(const std::string& sceneId) {
  return Service<Assets>().Read(shell::StorageManager::ShippedPath(sceneId + ".json")).has_value();
}

}  // namespace

std::vector<std::string> AllRooms() {
  std::vector<std::string> rooms = Service<Assets>().List(kSceneExtension);
  std::erase_if(rooms, [](const std::string& scene) { return !HasSceneFile(scene) || IsTestScene(scene); });
  return rooms;
}

std::vector<std::string> AllPlaces() {
  std::vector<std::string> places = AllRooms();
  for (const char* creator : {"CharacterCreator", "SceneCreator"}) {
    // A creator that AllRooms already lists is not added twice.
    if (SceneExists(creator) && std::ranges::count(places, creator) == 0) places.emplace_back(creator);
  }
  return places;
}

shell::IslandNames IslandOf(const std::string& sceneId) {
  if (const auto table = Template<shell::GameSceneDataScriptable>("screens/SceneTable").Get()) {
    for (const shell::GameSceneData& room : table->gameScenesData) {
      // Packages are compared, not names, so the first listed room of the same package decides.
      if (PackageOf(room.sceneName) == PackageOf(sceneId)) return room.islandName;
    }
  }
  return shell::IslandNames::None;
}

Json ConfigurationFor(const std::string& sceneId) {
  // The creators are handled first, as they need fixed settings of their own whether or not they
  // have a scene file.
  if (sceneId == "CharacterCreator") {
    return Json::Object({{"sceneId", sceneId}, {"CharacterCreator", true}, {"nextSceneType", "GAME_SCENE"}});
  }
  if (sceneId == "SceneCreator") return Json::Object({{"sceneId", "custom_rooms/1"}, {"createMode", 1}});
  if (HasSceneFile(sceneId) || IsTestScene(sceneId))
    return shell::SceneConfigHelper::ForRoom(IslandOf(sceneId), sceneId);
  return Json::Object();
}

}  // namespace lumo::play
