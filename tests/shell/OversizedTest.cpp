// Files far beyond what play writes count as damaged, and the clothes that nothing wears any more go.

#include <filesystem>

#include "engine/system/Settings.h"
#include "shell/storage/StorageManager.h"
#include "support/GameTest.h"

namespace lumo::shell {
namespace {

namespace fs = std::filesystem;

using Oversized = GameTest;

// Joins the records with commas but puts none before the first, so the result fits straight
// between brackets. The x runs from 0 to 19 and starts over: apple 20 lies where apple 0 does.
std::string Apples(int count) {
  std::string items;
  for (int i = 0; i < count; ++i) {
    items += fmt::format(R"({}{{"guid":"common/Apple","pos":[{},-4,10],"rot":[0,0,0,1]}})", i ? "," : "", i % 20);
  }
  return items;
}

/// Valid, but larger or longer than any real play makes: set aside, and the shipped room comes instead.
TEST_F(Oversized, ARoomFileBeyondTheLimitsIsSetAside) {
  // The spaces alone are as long as the largest text allowed, so the few characters around them
  // push the file over the limit.
  const std::string padding(StorageManager::kLargestText, ' ');
  // The first text is too long, the second has one record too many. The third has only one record
  // at the top, but the fridge and its kMostRecords children together are again one too many, so
  // nested records must count too.
  for (const std::string& text :
       {fmt::format(R"({{"items":[{}],"note":"{}"}})", Apples(1), padding),
        fmt::format(R"({{"items":[{}]}})", Apples(StorageManager::kMostRecords + 1)),
        fmt::format(R"({{"items":[{{"guid":"apartment/Fridge","pos":[0,0,0],"children":[{}]}}]}})",
                    Apples(StorageManager::kMostRecords))}) {
    StorageManager::Write("Apartment_Kitchen.json", text);
    game.Open("Apartment_Kitchen");
    // Both checks are needed. The first text also holds a single apple, and only the fridge tells
    // the shipped room from it; the third holds a fridge, and there the number of apples decides.
    EXPECT_EQ(room.Count("Apple"), 1) << "the shipped one";
    EXPECT_TRUE(room.Has("Fridge"));
    EXPECT_TRUE(StorageManager::IsFileExist("Apartment_Kitchen.json.damaged"));
    game.Open("SelectionScreen");
    // Without this, the file set aside in one round would satisfy the check in the next.
    fs::remove(dataDir.Path() + "/Storage/Apartment_Kitchen.json.damaged");
  }
  // Within the limits, the same file is the room.
  StorageManager::Write("Apartment_Kitchen.json", fmt::format(R"({{"items":[{}]}})", Apples(30)));
  // The last ten of the thirty apples lie exactly where the first ten do, and all of them must
  // still be there.
  game.Open("Apartment_Kitchen");
  EXPECT_EQ(room.Count("Apple"), 30);
}

TEST_F(Oversized, SettingsAndClothesBeyondTheLimitsAreSetAside) {
  // The settings lie outside the storage folder and have a limit of their own, so they are written
  // directly.
  WriteFile(dataDir.Path() + "/settings.json",
            fmt::format(R"({{"Global_volume":0,"note":"{}"}})", std::string(Settings::kLargestFile, ' ')));
  // This character wears the garment written below, so opening the creator has a reason to read
  // that file.
  const std::string slot = ReadFile(std::string(LUMO_FUZZ_INPUTS) + "/seeds/character/slot").value();
  StorageManager::Write("CharacterBehaviour/SLOT_0", slot);
  StorageManager::Write("BodyWear/e523f9ce-21a9-0354-4e1c-c74aec6b3d58",
                        fmt::format(R"({{"PrefabGuid":"characters/NoClothes","note":"{}"}})",
                                    std::string(StorageManager::kLargestText, ' ')));
  game.Restart(false);
  game.Open("CharacterCreator");
  // The file says 0 and the fallback is 1, so getting 1 shows that nothing was taken from the
  // oversized file.
  EXPECT_EQ(Service<Settings>().GetInt("Global_volume", 1), 1);
  EXPECT_TRUE(fs::exists(dataDir.Path() + "/settings.json.damaged"));
  EXPECT_TRUE(StorageManager::IsFileExist("BodyWear/e523f9ce-21a9-0354-4e1c-c74aec6b3d58.damaged"));
}

TEST_F(Oversized, ClothesThatNoFileNamesGoAtTheNextStart) {
  const std::string slot = ReadFile(std::string(LUMO_FUZZ_INPUTS) + "/seeds/character/slot").value();
  // Of the three garments, the character's slot names the first and the room file the second,
  // there as a plain string under a key of its own. Nothing names the third.
  StorageManager::Write("CharacterBehaviour/SLOT_0", slot);
  StorageManager::Write("Apartment_Kitchen.json", R"({"items":[],"lying":"BodyWear/on-the-floor"})");
  for (const char* garment : {"e523f9ce-21a9-0354-4e1c-c74aec6b3d58", "on-the-floor", "worn-by-nobody"}) {
    StorageManager::Write(fmt::format("BodyWear/{}", garment), R"({"PrefabGuid":"characters/NoClothes"})");
  }
  // While a file cannot be read, it might name any of them.
  StorageManager::Write("SystemTabs.json", "{damaged");
  game.Restart(false);
  game.Open("SelectionScreen");
  // Even the garment that nobody wears is kept, since the unreadable file might have named it.
  EXPECT_EQ(StorageManager::FilesIn("BodyWear").size(), 3U);

  // With that file gone, everything left can be read, and the next start removes just the garment
  // without a name in any of them.
  StorageManager::Delete("SystemTabs.json");
  game.Restart(false);
  game.Open("SelectionScreen");
  EXPECT_THAT(StorageManager::FilesIn("BodyWear"),
              testing::ElementsAre("e523f9ce-21a9-0354-4e1c-c74aec6b3d58", "on-the-floor"));
}

}  // namespace
}  // namespace lumo::shell
