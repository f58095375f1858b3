#include "shell/assets/CustomAssetManager.h"

#include <set>

#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "shell/storage/StorageManager.h"

namespace lumo::shell::CustomAssetManager {

namespace {

constexpr std::string_view kTemplateKey = "PrefabGuid";
/// Where the creator keeps the clothes it designs; a new design is a new file.
constexpr std::string_view kGarments = "BodyWear";

void NoteTexts(const Json& value, std::set<std::string, std::less<>>& texts) {
  if (value.IsString()) texts.insert(value.AsString());
  for (const Json& item : value.Items()) NoteTexts(item, texts);
  for (const auto& [key, member] : value.Members()) NoteTexts(member, texts);
}

/// Whether a stored file may name another: a JSON file, or one of the creator's, which have no ending.
bool MayName(std::string_view file) {
  const std::string_view name = file.substr(file.rfind('/') + 1);
  return name.ends_with(".json") || name.find('.') == std::string_view::npos;
}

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

void RemoveUnusedGarments() {
  const std::vector<std::string> garments = StorageManager::FilesIn(kGarments);
  if (garments.empty()) return;
  std::set<std::string, std::less<>> named;
  for (const std::string& file : StorageManager::AllFiles()) {
    if (!MayName(file)) continue;
    const std::optional<std::string> text = StorageManager::ReadBytesNow(file);
    const std::optional<Json> data = text ? Json::Parse(*text) : std::nullopt;
    // What cannot be read may name a garment.
    if (!data || text->size() > StorageManager::kLargestText) return;
    NoteTexts(*data, named);
  }
  for (const std::string& garment : garments) {
    const std::string guid = fmt::format("{}/{}", kGarments, garment);
    if (!named.contains(guid) && StorageManager::Delete(guid)) LogInfo("removed {}, which nothing wears", guid);
  }
}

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
