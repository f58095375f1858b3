#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace lumo::shell {

struct CustomizableData {
  std::string templateGuid;
  std::string fileName;  // the object's own GUID
  Json data;
};

/// Something that the child has changed, kept in a file of its own.
class ICustomizable {
 public:
  virtual ~ICustomizable() = default;
  virtual CustomizableData GetCustomizableData() = 0;
  virtual void SetCustomizableData(const std::string& guid, const Json& node) = 0;
};

/// Keeps the files of customised objects.
namespace CustomAssetManager {

/// A name for a new file in that folder, such as "BodyWear/0f8fad5b-d9cb-469f-a165-70867728950e".
std::string NewGuid(std::string_view folder);

void SaveCustomizable(ICustomizable& customizable);
void DestroyCustomizable(std::string_view customizedGuid);

/// Deletes the designed clothes that no stored file names any more; nothing at all while a stored file cannot be read.
/// For the start of a run, before anything is loaded.
void RemoveUnusedGarments();

/// A live copy restored from the file, at the root of the scene. None unless the file names a template that is
/// customisable and that `isWanted`.
Ref<Node> LoadCustomObject(std::string_view guid, bool (*isWanted)(const Node& original));

template <class T = Node>
Ref<T> LoadCustomAsset(std::string_view guid) {
  const Ref<Node> copy = LoadCustomObject(guid, [](const Node& node) { return static_cast<bool>(node.Get<T>()); });
  return copy ? copy->Get<T>() : nullptr;
}

/// The same as a routine, which ends in the frame in which it starts.
template <class T = Node>
Routine LoadCustomAssetAsync(std::string guid, std::function<void(Ref<T>)> onAssetLoaded) {
  onAssetLoaded(LoadCustomAsset<T>(guid));
  co_return;
}

}  // namespace CustomAssetManager

}  // namespace lumo::shell
