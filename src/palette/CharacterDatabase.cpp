/*
 * Turns GUIDs into live characters and keeps their saved states, the custom slots and the choice
 * of cast that a tab lists. Load has to come first, since it fills the casts and states that the
 * lookups read. A request by GUID tries the live objects, then the check in MayHold, then the
 * asset loader, and caches the result under the GUID asked for. The selection is held in
 * currentIndex, localsIndex and currentType, so GetTab answers by what the last SetWorld,
 * ToggleWorld and SetRoom left there.
 */
#include "palette/CharacterDatabase.h"

#include <algorithm>

#include "characters/CharacterBehaviour.h"
#include "characters/wear/BodyWear.h"
#include "palette/ISystemTab.h"
#include "shell/assets/AssetLoader.h"
#include "shell/storage/StorageManager.h"

namespace lumo::palette {
namespace {

using characters::CharacterBehaviour;
using characters::PaletteObject;
using shell::IslandNames;

constexpr int kCustomSlots = 3;

// Whatever is not ADULT, KID or BABY falls through to the pets.
const CharacterPaletteData::Cast& CastOf(const CharacterPaletteData& island, CharacterType type) {
  if (type == CharacterType::ADULT) return island.adultGUIDs;
  if (type == CharacterType::KID) return island.kidGUIDs;
  return type == CharacterType::BABY ? island.babyGUIDs : island.petGUIDs;
}

}  // namespace

void CharacterDatabase::Load(std::vector<CharacterPaletteData> islands, Template<> customIcon,
                             Template<CharacterBehaviour> customBase) {
  for (const auto& [guid, record] : shell::StorageManager::ReadJson(CHARACTER_DATA_FILE).Members()) {
    if (record.IsObject()) characterStatesData.Set(guid, record);
  }
  ISystemTab::Init();

  CharacterPaletteData custom{.island = IslandNames::CharacterCreator, .worldIconAnimation = std::move(customIcon)};
  // Gives the GUIDs that end in SLOT_0, SLOT_1 and SLOT_2, each listed both as a favourite and as
  // an adult of the extra island.
  for (int slot = 0; slot < kCustomSlots; ++slot) {
    const std::string guid = fmt::format("CharacterBehaviour/SLOT_{}", slot);
    allCustomCharacters.Add(guid);
    custom.adultGUIDs.emplace_back(guid);
  }
  data = std::move(islands);
  // Appended after the move, so that it is the last entry. It also keeps `data` from being empty
  // and has no rooms, which ToggleWorld needs for its remainder and for its loop to end.
  data.push_back(std::move(custom));
  emptyCustomCharacter = std::move(customBase);
}

// Writes the states as SaveCharacterState last noted them. Newer changes to a live character are
// not gathered here, so they have to be noted before this call.
void CharacterDatabase::SaveAll() const {
  shell::StorageManager::Write(CHARACTER_DATA_FILE, characterStatesData.Dump());
  ISystemTab::SaveAll();
  Json favourites = Json::Array();
  for (const std::string& guid : allCustomCharacters.characters) favourites.Add(guid);
  shell::StorageManager::Write(CUSTOM_CHARACTERS_TAB_FILE, favourites.Dump());
}

// A cached character is answered as it stands, active or not and under whatever parent it has.
// Only one that is newly made here is deactivated, moved to the root and given its saved state.
Ref<PaletteObject> CharacterDatabase::GetCharacterByGuid(const std::string& guid) {
  if (Ref<PaletteObject> alive = FetchCharacterFromCache(guid)) return alive;
  if (!MayHold(guid)) {
    LogWarning("refused \"{}\": no cast has such a character", guid);
    return nullptr;
  }
  Ref<PaletteObject> character = shell::AssetLoader::LoadAssetByGUID<PaletteObject>(guid);
  if (!character) {
    LogDebug("{} Not found", guid);
    return nullptr;
  }
  // A custom character is made from one that the drawer may hold, not from a bare rig.
  if (!character->GetNode().IsTemplate() &&
      (IsCustomSlot(character->templateGuid) || !MayHold(character->templateGuid))) {
    LogWarning("refused \"{}\": it is made from \"{}\"", guid, character->templateGuid);
    // This branch is reached only by an object that is no template, so what is destroyed is this
    // one node.
    character->GetNode().Destroy();
    return nullptr;
  }
  if (character->GetNode().IsTemplate()) character = Instantiate(*character);
  // Listed before its state is read, so that a lookup of the same GUID from here on finds this
  // object instead of making a second one.
  allCharacters[guid] = character;
  PutInBuffer(*character, false);
  character->FromJSON(characterStatesData[guid]);
  return character;
}

bool CharacterDatabase::MayHold(std::string_view guid) const {
  if (IsCustomSlot(std::string(guid)) || guid == emptyCustomCharacter.Guid()) return true;
  return std::ranges::any_of(data, [&](const CharacterPaletteData& island) {
    return std::ranges::any_of(std::array{&island.adultGUIDs, &island.kidGUIDs, &island.babyGUIDs, &island.petGUIDs},
                               [&](const CharacterPaletteData::Cast* cast) {
                                 return std::ranges::find(*cast, guid, &Template<PaletteObject>::Guid) != cast->end();
                               });
  });
}

Ref<PaletteObject> CharacterDatabase::FetchCharacterFromCache(const std::string& guid) const {
  const auto cached = allCharacters.find(guid);
  // Entries are not erased when a character goes. An empty reference or a doomed node counts as
  // absent, and the next GetCharacterByGuid overwrites the entry.
  if (cached == allCharacters.end() || !cached->second || cached->second->GetNode().IsDoomed()) return nullptr;
  return cached->second;
}

// Changes the record in memory only; SaveAll puts it on disk.
void CharacterDatabase::SaveCharacterState(PaletteObject& object) {
  characterStatesData.Set(object.PreferredGuid(), object.ToJSON());
}

void CharacterDatabase::PutInBuffer(PaletteObject& object, bool destroy) {
  object.GetNode().SetActive(false);
  object.GetNode().SetParent(nullptr);
  if (destroy) object.UnloadObject();
}

bool CharacterDatabase::IsCustomSlot(const std::string& guid) const {
  return std::ranges::count(allCustomCharacters.characters, guid) > 0;
}

CharacterBehaviour& CharacterDatabase::GetEmptyCustomCharacter(const std::string& slot, Node& parent) {
  CharacterBehaviour& character = emptyCustomCharacter.Instantiate({.parent = parent});
  character.SetISystem();
  character.SetCustomizableData(slot, Json::Object());
  SaveCustomCharacter(character);
  // Replaces whatever was cached for the slot without destroying it. The caller has to deal with
  // the former character, as ResetCustomCharacter does.
  allCharacters[slot] = character;
  return character;
}

void CharacterDatabase::SaveCustomCharacter(CharacterBehaviour& character) {
  shell::CustomAssetManager::SaveCustomizable(character);
  SaveCharacterState(character);
  if (shell::StorageManager::IsFileExist(character.customizedGuid)) allCustomCharacters.Add(character.customizedGuid);
}

CharacterBehaviour& CharacterDatabase::ResetCustomCharacter(CharacterBehaviour& character, Vec3 localPosition,
                                                            Vec3 localScale) {
  // The clothes that the slot's character was dressed in have a file of their own. Clothes that lie in a room keep
  // their design in the room's file; only another slot's character could still be wearing them.
  const Ref<characters::BodyWear> clothes =
      character.wearablesData ? character.wearablesData->bodyWearHandler.Clothes() : nullptr;
  // Equal GUIDs mean that the clothes are still those of their template, with no file of their own
  // to delete, and the name stays empty.
  const std::string clothesFile =
      clothes && clothes->PrefferedGuid() != clothes->templateGuid ? clothes->PrefferedGuid() : std::string();
  // A plain text search for the clothes' GUID in the other slots' files. When SLOT_1 is reset, the
  // files of SLOT_0 and SLOT_2 are read, and a hit in either keeps the clothes.
  const auto wearsThem = [&](const std::string& slot) {
    return slot != character.customizedGuid &&
           shell::StorageManager::ReadNow(slot).find(clothesFile) != std::string::npos;
  };
  if (!clothesFile.empty() && std::ranges::none_of(allCustomCharacters.characters, wearsThem)) {
    shell::CustomAssetManager::DestroyCustomizable(clothesFile);
  }
  shell::CustomAssetManager::DestroyCustomizable(character.customizedGuid);
  CharacterBehaviour& fresh = GetEmptyCustomCharacter(character.customizedGuid, *character.GetNode().Parent());
  fresh.SetLocalPosition(localPosition);
  fresh.SetLocalScaleLerped(localScale);
  // Destroyed last, because its slot GUID and its parent are still needed for the fresh one.
  character.GetNode().Destroy();
  return fresh;
}

// Numbers other than 0 and 1, such as kSameType, leave currentType as it was.
PaletteTab CharacterDatabase::GetTab(int types) {
  if (types == 0) currentType = CharacterType::ADULT;
  if (types == 1) currentType = CharacterType::KID;

  PaletteTab tab;
  const auto add = [&](const CharacterPaletteData& island) {
    for (const Template<PaletteObject>& character : CastOf(island, currentType)) tab.Add(character.Guid());
  };
  // Locals at entry 4 that belong to the island of entry 1 lead the tab while currentIndex is 1,
  // and drop out once it moves to 2.
  if (localsIndex != kNoLocals && data[localsIndex].island == data[currentIndex].island) add(data[localsIndex]);
  add(data[currentIndex]);
  if (currentType != CharacterType::ADULT && currentType != CharacterType::KID) return tab;
  // The current island comes by a second time here, so whether a GUID is listed once rests on how
  // PaletteTab::Add treats one that it already has.
  for (const CharacterPaletteData& island : data) {
    if (island.island != IslandNames::CharacterCreator && island.rooms.empty()) add(island);
  }
  return tab;
}

// If only entry 2 of four lists rooms, the index runs 0, 1, 3 and back to 0.
void CharacterDatabase::ToggleWorld() {
  do {
    currentIndex = (currentIndex + 1) % data.size();
  } while (!data[currentIndex].rooms.empty());
}

// Several entries may share an island, so the one without rooms is looked for. Neither this nor
// ToggleWorld selects an entry of locals.
void CharacterDatabase::SetWorld(IslandNames island) {
  const auto found = std::ranges::find_if(
      data, [&](const CharacterPaletteData& cast) { return cast.island == island && cast.rooms.empty(); });
  if (found != data.end()) currentIndex = found - data.begin();
}

// A room without locals, or an empty name, clears the previous room's choice. If several entries
// list the room, the first one counts.
void CharacterDatabase::SetRoom(std::string_view room) {
  const auto locals = std::ranges::find_if(data, [&](const CharacterPaletteData& cast) {
    return !room.empty() && std::ranges::count(cast.rooms, room) > 0;
  });
  localsIndex = locals == data.end() ? kNoLocals : static_cast<size_t>(locals - data.begin());
}

}  // namespace lumo::palette
