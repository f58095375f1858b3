/*
 * Looks up assets by guid, name or path across the mounted packages, and finds the originals of
 * room items. Guid and name searches go through one catalogue per package in package order, so the
 * earliest package wins when a name occurs twice. IsRoomItem decides what LoadRoomItem may return,
 * for templates and custom objects alike.
 */
#include "shell/assets/AssetLoader.h"

#include "core/entities/IObject.h"
#include "engine/assets/Assets.h"
#include "engine/system/Log.h"
#include "shell/assets/WorldAssetManager.h"

namespace lumo::shell::AssetLoader {

namespace {

/// In the order of their packages. One that was mounted later is read when next asked for.
const std::vector<WorldAssetManager>& Catalogues() {
  const auto& packages = Service<Assets>().Packages();
  // Catalogue i belongs to package i: with two catalogues and three packages, only packages[2] is
  // read now. This relies on packages being added at the end.
  auto& catalogues = Service<std::vector<WorldAssetManager>>();
  while (catalogues.size() < packages.size()) catalogues.emplace_back(*packages[catalogues.size()]);
  return catalogues;
}

}  // namespace

std::string GetPath(std::string_view attributeValue, std::string_view attributeName) {
  if (attributeValue.empty() || (attributeName != "guid" && attributeName != "name")) return {};
  for (const WorldAssetManager& catalogue : Catalogues()) {
    for (const AssetContainer& asset : catalogue.AllAssetContainers()) {
      if ((attributeName == "guid" ? asset.guid : asset.name) == attributeValue) return asset.path;
    }
  }
  return {};
}

std::string GuidOfName(std::string_view name) {
  for (const WorldAssetManager& catalogue : Catalogues()) {
    // Searches templates only, whereas GetPath goes through all asset containers.
    const std::vector<AssetContainer>& templates = catalogue.templateHandler.assetContainers;
    const auto found = std::ranges::find(templates, name, &AssetContainer::name);
    if (found != templates.end()) return found->guid;
  }
  return {};
}

std::string GuidOfPath(std::string_view path) {
  // A template's guid is its path without the extension, given only when the packages can read
  // that path.
  if (!path.ends_with(kTemplateExtension) || !Service<Assets>().Read(path)) return {};
  return std::string(path.substr(0, path.size() - kTemplateExtension.size()));
}

bool IsRoomItem(const Node& original) {
  const Ref<core::IObject> object = original.Get<core::IObject>();
  // The guid must lead back to this very node, so a copy of a template does not pass.
  return object && !object->templateGuid.empty() && object->Keeper() == core::SavedBy::Room &&
         FindTemplate(object->templateGuid).Get() == &original;
}

Ref<core::IObject> LoadRoomItem(std::string_view guid) {
  // A template that is found but refused ends the search; custom objects are tried only when no
  // template has the guid.
  if (const Ref<Node> root = FindTemplate(guid)) {
    if (IsRoomItem(*root)) return root->Get<core::IObject>();
    LogWarning("refused \"{}\": it is not something that a room keeps", guid);
    return nullptr;
  }
  const Ref<Node> copy = CustomAssetManager::LoadCustomObject(guid, IsRoomItem);
  return copy ? copy->Get<core::IObject>() : nullptr;
}

}  // namespace lumo::shell::AssetLoader
