#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/system/Json.h"

namespace lumo::core {
class InteractiveSystem;
}

namespace lumo::characters {
class PaletteObject;
}

namespace lumo::palette {

class CharacterDatabase;

/// The record of who stands in one room, and where. Nobody is in two tabs at once.
class ISystemTab {
 public:
  static constexpr std::string_view SYSTEM_TABS_FILE = "SystemTabs.json";

  /// The id of the tab that holds those who are on their way between two rooms.
  static constexpr std::string_view kPortal = "Portal";

  explicit ISystemTab(const Json& entry = {});

  /// Replaces all tabs by those in the file.
  static void Init();
  static void SaveAll();

  /// Made if it is new. An empty id gives a tab that is never saved.
  static std::shared_ptr<ISystemTab> GetSystemTab(std::string_view sceneId);
  static std::shared_ptr<ISystemTab> GetSystemTab(core::InteractiveSystem& hub);

  /// Records the object in this tab and in no other. These two do nothing without a tab.
  static void AddObjectTo(const characters::PaletteObject& object, const std::shared_ptr<ISystemTab>& tab);
  static void RemoveObjectFrom(const characters::PaletteObject& object, const std::shared_ptr<ISystemTab>& tab);

  /// Notes the object's place and posture.
  void SaveObjectData(characters::PaletteObject& object);

  /// Puts this tab's characters into the room, and has the room's portal bring out the travellers. Answers them all.
  std::vector<Ref<characters::PaletteObject>> ApplyPlacement(CharacterDatabase& database) const;

  Ref<core::InteractiveSystem> ISystem;
  Json characters = Json::Object();  // preferred GUID to record
  Json portalObj = Json::Object();   // what else travels; saved for the portal's tab only
};

}  // namespace lumo::palette
