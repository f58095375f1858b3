#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "palette/PaletteTab.h"
#include "shell/SceneConfigHelper.h"

namespace lumo::characters {
class CharacterBehaviour;
class PaletteObject;
}  // namespace lumo::characters

namespace lumo::palette {

enum class CharacterType { ADULT, KID, BABY, PET };

/// Who lives on one island. With `rooms`, who lives only in those rooms of the island, hidden ones: they come first
/// in those rooms' drawer and are in no other room's.
struct CharacterPaletteData {
  LUMO_RECORD(CharacterPaletteData, island, rooms, worldIconAnimation, adultGUIDs, kidGUIDs, babyGUIDs, petGUIDs)
  using Cast = std::vector<Template<characters::PaletteObject>>;

  shell::IslandNames island = shell::IslandNames::None;
  std::vector<std::string> rooms;
  Template<> worldIconAnimation;
  Cast adultGUIDs, kidGUIDs, babyGUIDs, petGUIDs;
};

/// Makes characters from their GUIDs, never two of one, and remembers what each wears and holds.
class CharacterDatabase {
 public:
  static constexpr std::string_view CHARACTER_DATA_FILE = "CharacterPalette.json";
  static constexpr std::string_view CUSTOM_CHARACTERS_TAB_FILE = "FavouritesTab.json";

  /// For GetTab: the age group that was shown last.
  static constexpr int kSameType = -1;

  /// Reads the saved states and the rooms' tabs. The custom characters become one more island, the last.
  void Load(std::vector<CharacterPaletteData> islands, Template<> customIcon,
            Template<characters::CharacterBehaviour> customBase);
  void SaveAll() const;

  // Characters

  /// The live character, or else a new one in its saved state, inactive and at the root. None for an unknown GUID.
  Ref<characters::PaletteObject> GetCharacterByGuid(const std::string& guid);

  /// Whether a saved tab or a custom character may name that character: one of a cast, a custom slot or the custom
  /// characters' base. The bare rigs that the casts are made from are none of these.
  bool MayHold(std::string_view guid) const;

  /// None unless the character is alive.
  Ref<characters::PaletteObject> FetchCharacterFromCache(const std::string& guid) const;
  void SaveCharacterState(characters::PaletteObject& object);

  /// Deactivates the object and moves it to the root; with `destroy` it is saved and goes.
  static void PutInBuffer(characters::PaletteObject& object, bool destroy);

  // Custom characters

  bool IsCustomSlot(const std::string& guid) const;
  characters::CharacterBehaviour& GetEmptyCustomCharacter(const std::string& slot, Node& parent);
  void SaveCustomCharacter(characters::CharacterBehaviour& character);

  /// Destroys the character, and answers the fresh one that takes its slot and its parent.
  characters::CharacterBehaviour& ResetCustomCharacter(characters::CharacterBehaviour& character, Vec3 localPosition,
                                                       Vec3 localScale);

  // Tabs

  /// Everyone of an age group (0 adults, 1 kids), those of the current island first, and before them the room's own
  /// locals while the island is the room's.
  PaletteTab GetTab(int types);
  PaletteTab GetCustomCharactersTab() const { return allCustomCharacters; }

  const Template<>& GetCurrentWorldIconAnimation() const { return data[currentIndex].worldIconAnimation; }
  /// The next island, passing over the rooms' locals.
  void ToggleWorld();

  /// Does nothing for an island that is not listed.
  void SetWorld(shell::IslandNames island);

  /// The room that the drawer is in: its locals, if it has any, join its island's tabs.
  void SetRoom(std::string_view room);

  CharacterType currentType = CharacterType::ADULT;

 private:
  std::vector<CharacterPaletteData> data;
  size_t currentIndex = 0;
  static constexpr size_t kNoLocals = static_cast<size_t>(-1);
  size_t localsIndex = kNoLocals;  // in `data`, of the room's locals
  Template<characters::CharacterBehaviour> emptyCustomCharacter;
  std::map<std::string, Ref<characters::PaletteObject>> allCharacters;
  PaletteTab allCustomCharacters;
  Json characterStatesData = Json::Object();
};

}  // namespace lumo::palette
