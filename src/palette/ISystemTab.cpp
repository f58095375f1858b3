/*
 * Keeps one JSON record per character in a tab per scene id, with one more tab for travellers
 * between rooms. The tabs live in a shared list that Init fills from the file and SaveAll writes
 * back. AddObjectTo moves a character's entry into one tab, and SaveObjectData then fills in its
 * place. On arrival ApplyPlacement takes the way back: it gets each character from the
 * CharacterDatabase and has the room or its portal place it.
 */
#include "palette/ISystemTab.h"

#include "characters/PaletteObject.h"
#include "core/systems/InteractiveSystem.h"
#include "palette/CharacterDatabase.h"
#include "shell/portals/Portal.h"
#include "shell/storage/StorageManager.h"

namespace lumo::palette {
namespace {

using characters::PaletteObject;

/// Marks someone who was still falling when the room was left, and would otherwise hang in the air ever after.
constexpr std::string_view kUnsettled = "unsettled";

/// By scene id, in the order in which they were first asked for.
struct SystemTabs : std::vector<std::pair<std::string, std::shared_ptr<ISystemTab>>> {};

std::shared_ptr<ISystemTab> Find(std::string_view sceneId) {
  for (const auto& [id, tab] : Service<SystemTabs>()) {
    if (id == sceneId) return tab;
  }
  return nullptr;
}

/// Brings each character of the records to life in the room, and has `place` put it where it belongs.
void BringIn(const Json& records, CharacterDatabase& database, core::InteractiveSystem& hub,
             const std::function<void(PaletteObject&, const Json&)>& place) {
  // Placing somebody may change the tabs.
  for (const auto& [guid, record] : records.Clone().Members()) {
    const Ref<PaletteObject> character = database.GetCharacterByGuid(guid);
    // New and buffered characters are inactive, so an active one already stands somewhere and is
    // left there.
    if (!character || character->GetNode().IsActive()) continue;
    // Parent and system are set before the character is activated, so it does not wake without a
    // room.
    character->GetNode().SetParent(hub.GetNode());
    character->SetISystem(hub);
    character->GetNode().SetActive(true);
    place(*character, record);
  }
}

}  // namespace

ISystemTab::ISystemTab(const Json& entry) {
  for (const auto& [guid, record] : entry["characters"].Members()) {
    if (record.IsObject()) characters.Set(guid, record);
  }
  if (entry["Objects"].IsObject()) portalObj = entry["Objects"];
}

void ISystemTab::Init() {
  auto& tabs = Service<SystemTabs>();
  // Tabs that someone still holds live on, but are no longer in the list and so no longer saved.
  tabs.clear();
  for (const auto& [sceneId, entry] : shell::StorageManager::ReadJson(SYSTEM_TABS_FILE).Members()) {
    if (entry.IsObject()) tabs.emplace_back(sceneId, std::make_shared<ISystemTab>(entry));
  }
}

void ISystemTab::SaveAll() {
  Json root = Json::Object();
  for (const auto& [sceneId, tab] : Service<SystemTabs>()) {
    Json entry = Json::Object({{"characters", tab->characters}});
    if (sceneId == kPortal) entry.Set("Objects", tab->portalObj);
    root.Set(sceneId, entry);
  }
  shell::StorageManager::Write(SYSTEM_TABS_FILE, root.Dump());
}

std::shared_ptr<ISystemTab> ISystemTab::GetSystemTab(std::string_view sceneId) {
  if (std::shared_ptr<ISystemTab> known = Find(sceneId)) return known;
  auto tab = std::make_shared<ISystemTab>();
  // A tab without an id stays out of the list, so each such request makes a new one.
  if (!sceneId.empty()) Service<SystemTabs>().emplace_back(sceneId, tab);
  return tab;
}

std::shared_ptr<ISystemTab> ISystemTab::GetSystemTab(core::InteractiveSystem& hub) {
  std::shared_ptr<ISystemTab> tab = GetSystemTab(hub.sceneId);
  // The tab outlasts the room, so the room is set anew on each visit. ApplyPlacement relies on it.
  tab->ISystem = hub;
  return tab;
}

void ISystemTab::AddObjectTo(const PaletteObject& object, const std::shared_ptr<ISystemTab>& tab) {
  // Returns before anything is removed, so without a tab the character keeps the records it has.
  if (!tab) return;
  for (const auto& [sceneId, other] : Service<SystemTabs>()) {
    if (other != tab) RemoveObjectFrom(object, other);
  }
  // Starts with an empty record, also for someone already in this tab, whose noted place is lost.
  tab->characters.Set(object.PreferredGuid(), Json::Object());
}

void ISystemTab::RemoveObjectFrom(const PaletteObject& object, const std::shared_ptr<ISystemTab>& tab) {
  if (tab) tab->characters.Remove(object.PreferredGuid());
}

void ISystemTab::SaveObjectData(PaletteObject& object) {
  Json record = object.GetSceneStateData();
  if (object.moveRoutine) record.Set(kUnsettled, true);
  // Replaces the whole record, so the mark of an earlier fall is gone once the character is saved
  // at rest.
  characters.Set(object.PreferredGuid(), record);
}

std::vector<Ref<PaletteObject>> ISystemTab::ApplyPlacement(CharacterDatabase& database) const {
  std::vector<Ref<PaletteObject>> placed;
  BringIn(characters, database, *ISystem, [&](PaletteObject& character, const Json& record) {
    character.PlaceInsideScene(record);
    // Only someone who has no parent after being placed is let go to finish the fall.
    if (record.Has(kUnsettled) && !character.parent) character.OnReleased();
    placed.emplace_back(character);
  });

  const std::shared_ptr<ISystemTab> travellers = Find(kPortal);
  const Ref<shell::Portal> portal = ISystem->GetNode().GetInChildren<shell::Portal>();
  if (!travellers || !portal) return placed;
  // What else travels is handed to the portal before the first traveller steps out.
  portal->objFromJSon(travellers->portalObj);
  BringIn(travellers->characters, database, *ISystem, [&](PaletteObject& character, const Json& record) {
    portal->PortalOut(character, record);
    placed.emplace_back(character);
  });
  return placed;
}

}  // namespace lumo::palette
