#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Type.h"
#include "engine/system/Json.h"

namespace lumo::shell {

enum class IslandNames {
  None = -1,
  Apartment,
  Beach,
  Bank,
  Clinic,
  Museum,
  PoliceStation,
  School,
  Spa,
  CharacterCreator,
  SceneCreator,
  Garden,
  Supermarket,
  Airport,
  Restaurant,
  SwimmingPool,
  ClothShop,
  Cinema,
  HairSalon,
  Office,
  Train
};
LUMO_ENUM(IslandNames, None, Apartment, Beach, Bank, Clinic, Museum, PoliceStation, School, Spa, CharacterCreator,
          SceneCreator, Garden, Supermarket, Airport, Restaurant, SwimmingPool, ClothShop, Cinema, HairSalon, Office,
          Train)

enum class SceneType { NONE, GAME_SCENE, SCENE_SELECTION };
LUMO_ENUM(SceneType, NONE, GAME_SCENE, SCENE_SELECTION)

/// Reads and writes the configuration that goes with every change of scene. What is missing reads as none or empty.
namespace SceneConfigHelper {

IslandNames GetWorldName(const Json& configData);
void SetWorldName(Json& configData, IslandNames island);
std::string GetBundleName(const Json& configData);
void SetBundleName(Json& configData, std::string_view bundleName);
std::string GetSceneIDName(const Json& configData);
void SetSceneIDName(Json& configData, std::string_view sceneId);
SceneType GetNextSceneType(const Json& configData);
void SetNextSceneType(Json& configData, SceneType sceneType);

/// The configuration that opens a room for play. An empty bundle name is left out.
Json ForRoom(IslandNames island, std::string_view sceneId, std::string_view bundleName = {});

}  // namespace SceneConfigHelper

/// One authored entry of a configuration.
struct JsonParameter {
  LUMO_RECORD(JsonParameter, Key, Value)

  /// Adds the pairs to the object as texts; a later one wins.
  static Json GenerateJSON(const std::vector<JsonParameter>& jsonParameters, Json node = Json::Object());

  std::string Key;
  std::string Value;
};

}  // namespace lumo::shell
