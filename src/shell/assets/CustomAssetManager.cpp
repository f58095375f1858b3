#include "shell/assets/CustomAssetManager.h"

#include "engine/system/Random.h"
#include "shell/storage/StorageManager.h"

namespace lumo::shell::CustomAssetManager {

namespace {

constexpr std::string_view kTemplateKey = "PrefabGuid";

}  // namespace

std::string NewGuid(std::string_view folder) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string guid;
  // A seeded run draws the same numbers as the one before it.
  do {
    guid = std::string(folder) + "/";
    for (const char place : std::string_view("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx")) {
      guid += place == 'x' ? Random().Pick(kDigits) : place;
    }
  } while (StorageManager::IsFileExist(guid));
  return guid;
}

void SaveCustomizable(ICustomizable& customizable) {
  CustomizableData custom = customizable.GetCustomizableData();
  StorageManager::Write(custom.fileName, custom.data.Set(kTemplateKey, custom.templateGuid).Dump());
}

void DestroyCustomizable(std::string_view customizedGuid) { StorageManager::Delete(customizedGuid); }

Ref<Node> LoadCustomObject(std::string_view guid, bool (*isWanted)(const Node& original)) {
  const Json data = Json::Parse(StorageManager::ReadNow(guid)).value_or(Json());
  // Only a catalogue may answer: files that name one another would never end.
  const Ref<Node> original = FindTemplate(data[kTemplateKey].AsString());
  if (!original || !original->Get<ICustomizable>() || !isWanted(*original)) return nullptr;
  Node& copy = Instantiate(*original);
  copy.Get<ICustomizable>()->SetCustomizableData(std::string(guid), data);
  return copy;
}

}  // namespace lumo::shell::CustomAssetManager
