/*
 * Keeps the keys of a scene change's configuration, and the conversion of its enums to text, in
 * one place, so that writers and readers agree. Enums are stored by name rather than by number.
 * ForRoom builds a complete room configuration through the same setters, while GenerateJSON lays
 * authored pairs over an object.
 */
#include "shell/SceneConfigHelper.h"

namespace lumo::shell {

namespace SceneConfigHelper {
namespace {

constexpr std::string_view kWorldName = "worldName";
constexpr std::string_view kBundleName = "bundleName";
constexpr std::string_view kSceneId = "sceneId";
constexpr std::string_view kNextSceneType = "nextSceneType";

}  // namespace

IslandNames GetWorldName(const Json& configData) {
  return ParseEnum<IslandNames>(configData[kWorldName].AsString()).value_or(IslandNames::None);
}

void SetWorldName(Json& configData, IslandNames island) { configData.Set(kWorldName, NameOf(island)); }

std::string GetBundleName(const Json& configData) { return configData[kBundleName].AsString(); }

void SetBundleName(Json& configData, std::string_view bundleName) { configData.Set(kBundleName, bundleName); }

std::string GetSceneIDName(const Json& configData) { return configData[kSceneId].AsString(); }

void SetSceneIDName(Json& configData, std::string_view sceneId) { configData.Set(kSceneId, sceneId); }

SceneType GetNextSceneType(const Json& configData) {
  // A missing or unknown type becomes NONE, so SceneBuilder does not treat such a scene as a room.
  return ParseEnum<SceneType>(configData[kNextSceneType].AsString()).value_or(SceneType::NONE);
}

void SetNextSceneType(Json& configData, SceneType sceneType) { configData.Set(kNextSceneType, NameOf(sceneType)); }

Json ForRoom(IslandNames island, std::string_view sceneId, std::string_view bundleName) {
  Json configData = Json::Object({{"playMode", true}});
  SetSceneIDName(configData, sceneId);
  if (!bundleName.empty()) SetBundleName(configData, bundleName);
  SetWorldName(configData, island);
  // This entry makes SceneBuilder mute the menu music and hold the loading screen for its least
  // time.
  SetNextSceneType(configData, SceneType::GAME_SCENE);
  return configData;
}

}  // namespace SceneConfigHelper

Json JsonParameter::GenerateJSON(const std::vector<JsonParameter>& jsonParameters, Json node) {
  // Pairs are set in list order: A=1 followed by A=2 leaves A as the text 2.
  for (const JsonParameter& parameter : jsonParameters) node.Set(parameter.Key, parameter.Value);
  return node;
}

}  // namespace lumo::shell
