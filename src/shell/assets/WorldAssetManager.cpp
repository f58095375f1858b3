/*
 * Reads a package's catalogue into one handler for each asset type and can join them into a single
 * list. A catalogue that is absent or does not parse becomes an empty one, so the handlers simply
 * hold nothing.
 */
#include "shell/assets/WorldAssetManager.h"

#include "engine/assets/Assets.h"
#include "engine/system/Json.h"

namespace lumo::shell {
namespace {

AssetHandler ReadHandler(const Json& catalogue, const std::string& type) {
  AssetHandler handler{type, {}};
  for (const Json& entry : catalogue[type].Items()) {
    handler.assetContainers.push_back({entry["name"].AsString(), entry["guid"].AsString(), entry["path"].AsString()});
  }
  return handler;
}

}  // namespace

WorldAssetManager::WorldAssetManager(const Package& package) {
  // The catalogue is the entry that bears the package's own name.
  const Json catalogue = Json::Parse(package.Read(package.Name()).value_or("")).value_or(Json());
  templateHandler = ReadHandler(catalogue, "templates");
  sceneHandler = ReadHandler(catalogue, "scenes");
  spriteHandler = ReadHandler(catalogue, "sprites");
  soundHandler = ReadHandler(catalogue, "sounds");
  miscHandler = ReadHandler(catalogue, "misc");
}

std::vector<AssetContainer> WorldAssetManager::AllAssetContainers() const {
  std::vector<AssetContainer> all;
  // This order decides which asset a search for the first match finds: templates come before
  // scenes, and misc comes last.
  for (const AssetHandler* handler : {&templateHandler, &sceneHandler, &spriteHandler, &soundHandler, &miscHandler}) {
    all.insert(all.end(), handler->assetContainers.begin(), handler->assetContainers.end());
  }
  return all;
}

}  // namespace lumo::shell
