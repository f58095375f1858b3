// Saved files name templates by GUID. Whatever they name, only what could have been saved there comes back.

#include "engine/scene/Scene.h"
#include "palette/CharacterPalette.h"
#include "shell/storage/StorageManager.h"
#include "support/GameTest.h"

namespace lumo::shell {
namespace {

/// Templates that a room may not keep: the drawers, the map's islands, a fitting room's button, and a rig that has no
/// GUID of its own; and the bare rigs that the casts are made from.
constexpr std::string_view kNotItems[] = {
    "common/CharacterPalette", "scenecreator/CreatorPalette", "screens/Island",  "screens/RoomCard",
    "clothshop/MoveButton",    "characters/WoodenDancer",     "characters/Baby", "characters/NewBorn"};

std::string Record(std::string_view guid, float x) {
  return fmt::format(R"({{"guid":"{}","pos":[{},-4,10],"rot":[0,0,0,1]}})", guid, x);
}

struct SavedNames : GameTest, testing::WithParamInterface<std::string_view> {
  /// Plays in the kitchen as a child does once it has come back: the drawer and its tabs.
  void Play() {
    game.Open("Apartment_Kitchen");
    for (const char* tab : {"DrawerButton", "KidsTab", "FavouritesTab", "AdultsTab"}) {
      child.Tap(tab);
      child.Wait(1);
    }
    child.LeaveAndReturn();
    child.Tap("DrawerButton");
    child.Wait(1);
    EXPECT_EQ(FindAllOfType<palette::CharacterPalette>(Search::All).size(), 1U);
  }
};

TEST_P(SavedNames, ARoomRecordNamingWhatNoRoomKeepsIsSkipped) {
  StorageManager::Write("Apartment_Kitchen.json", fmt::format(R"({{"items":[{},{}]}})", Record(GetParam(), 0),
                                                              Record("apartment/HousePlant", 3)));
  Play();
  EXPECT_TRUE(room.Has("HousePlant"));
}

TEST_P(SavedNames, ATabOrACustomCharacterNamingWhatNoCastHoldsIsSkipped) {
  StorageManager::Write("SystemTabs.json",
                        fmt::format(R"({{"Apartment_Kitchen":{{"characters":{{"{}":{{}}}}}}}})", GetParam()));
  StorageManager::Write("CharacterBehaviour/SLOT_0", fmt::format(R"({{"PrefabGuid":"{}"}})", GetParam()));
  Play();
}

INSTANTIATE_TEST_SUITE_P(Shell, SavedNames, testing::ValuesIn(kNotItems), [](const auto& info) {
  std::string name(info.param.substr(info.param.find('/') + 1));
  return name;
});

}  // namespace
}  // namespace lumo::shell
