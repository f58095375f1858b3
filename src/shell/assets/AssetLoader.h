#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace lumo::core {
class IObject;
}
#include "shell/assets/CustomAssetManager.h"

/// Finds templates in the catalogues of the asset packages. Sprites and sounds find themselves by GUID and key.
/// T is a component of the template's root, or Node. What is not found is none.
namespace lumo::shell::AssetLoader {

/// The package entry of the first asset of any type whose "guid" or "name" is that value, or empty.
std::string GetPath(std::string_view attributeValue, std::string_view attributeName);

/// The GUID of the first template of that name in catalogue order, or empty.
std::string GuidOfName(std::string_view name);

/// The GUID of the template at that path of a package, or empty.
std::string GuidOfPath(std::string_view path);

template <class T = Node>
Ref<T> LoadAssetByName(std::string_view name) {
  return Template<T>(GuidOfName(name)).Get();
}

template <class T = Node>
Ref<T> LoadAssetByPath(std::string_view path) {
  return Template<T>(GuidOfPath(path)).Get();
}

/// The template; or, for the GUID of something customised, a live copy restored from its file (see Node::IsTemplate).
template <class T = Node>
Ref<T> LoadAssetByGUID(std::string_view guid) {
  if (const Ref<Node> root = FindTemplate(guid)) return root->Get<T>();
  return CustomAssetManager::LoadCustomAsset<T>(guid);
}

template <class T>
Ref<T> LoadAssetByGUID(std::string_view guid, const Ref<T>& defaultAsset) {
  const Ref<T> found = guid.empty() || guid == "none" ? nullptr : LoadAssetByGUID<T>(guid);
  return found ? found : defaultAsset;
}

/// Whether a room may keep an object of this template as one of its items: the baker gave the template its GUID as its
/// own (parts, rigs and bases have none or another), and its class is one that a room keeps, which drawers, screens'
/// buttons and the parts that only code makes are not. A saved record may name nothing else.
bool IsRoomItem(const Node& original);

/// The template, or a customised copy restored from its file, of an item that a room may keep; else none, logged.
Ref<core::IObject> LoadRoomItem(std::string_view guid);

}  // namespace lumo::shell::AssetLoader
