#pragma once

#include <string>
#include <vector>

#include "engine/system/Json.h"
#include "shell/SceneConfigHelper.h"

namespace lumo::play {

/// The ids of all shipped rooms, hidden ones included: the scenes that come with a first scene file.
std::vector<std::string> AllRooms();

/// The rooms and the two creators.
std::vector<std::string> AllPlaces();

/// A hidden room belongs to the island of the listed room in its package.
shell::IslandNames IslandOf(const std::string& sceneId);

/// The configuration with which the game itself would open the scene.
Json ConfigurationFor(const std::string& sceneId);

}  // namespace lumo::play
