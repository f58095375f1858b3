#include "shell/assets/CustomAssetManager.h"

#include "shell/storage/StorageManager.h"

namespace lumo::shell::CustomAssetManager {

namespace {

constexpr std::string_view kTemplateKey = "PrefabGuid";

}  // namespace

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
