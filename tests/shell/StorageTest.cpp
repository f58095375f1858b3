/*
 * Checks the files that the game keeps in its data folder, along with the settings, the asset
 * catalogues and the record of launches, on a real engine with a temporary folder. The tests write
 * through StorageManager or plant files on disk behind its back, then compare what the two sides
 * show. Relaunch puts a second engine on the same folder, to see what outlasts a run or is cleared
 * at a start. The ring of rooms at the end borrows the same fixture.
 */
#include <unistd.h>

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/system/Settings.h"
#include "platform/AnalyticsLog.h"
#include "shell/GameSceneDataScriptable.h"
#include "shell/assets/AssetLoader.h"
#include "shell/storage/PlayerInfo.h"
#include "shell/storage/ReadOperation.h"
#include "shell/storage/StorageManager.h"
#include "support/EngineTest.h"

namespace lumo::shell {
namespace {

using Storage = EngineTest;
using namespace StorageManager;

// Two of the names carry a NUL byte and are built with their lengths, 10 and 32, since a plain
// literal would end at the NUL. A system call that stops there would see just `..` in the first of
// them.
TEST_F(Storage, NoNameLeadsOutOfTheFolder) {
  const std::string outside = dataDir.Path() + "/secret";
  WriteFile(outside, "kept");
  // Makes the folder custom_rooms, so that the names which climb out through it start from a
  // folder that exists.
  Write("custom_rooms/1.json", "room");
  // Such as the fuzzing programs make of the names in saved files.
  for (const std::string& name :
       {outside, std::string("../secret"), std::string("custom_rooms/../../secret"), std::string(), std::string(".."),
        std::string("./../secret"), std::string("custom_rooms/..//../secret"), std::string("..\0/secret", 10),
        std::string("CharacterBehaviour/\0../../secret", 32), std::string("//secret")}) {
    // The chain stops at the first call that succeeds, so a failure here means that at least one
    // of the four accepted the name.
    EXPECT_FALSE(IsFileExist(name) || Write(name, "spoilt") || Delete(name) || ReadBytesNow(name)) << name;
    EXPECT_EQ(ReadNow(name, "default"), "default");
  }
  EXPECT_EQ(ReadFile(outside), "kept");
}

/// A link planted in the data folder, to a file or a folder outside it, leads nowhere.
TEST_F(Storage, NoLinkInTheFolderLeadsOutOfIt) {
  namespace fs = std::filesystem;
  const TemporaryDir outside;
  const std::string secret = outside.Path() + "/secret";
  WriteFile(secret, "kept");
  const std::string data = dataDir.Path();
  const std::string storage = data + "/Storage";
  // The links below need their folder to exist before anything has been saved.
  fs::create_directories(storage);
  // Where a save and the settings write their drafts.
  fs::create_symlink(secret, fmt::format("{}/Room.json.{}.tmp", storage, gettid()));
  // A draft's name holds a thread id, so the link has to carry that of the thread which saves,
  // here the test's own.
  fs::create_symlink(secret, fmt::format("{}/settings.json.{}.tmp", data, gettid()));
  // Folders of photos and of the creator's characters and clothes.
  for (const char* folder : {"photos", "CharacterBehaviour", "BodyWear"}) {
    fs::create_symlink(outside.Path(), storage + "/" + folder);
  }
  fs::create_symlink(secret, data + "/analytics.jsonl");
  fs::create_symlink(secret, storage + "/Linked.json");

  // A link in the draft's place must not stop the save, whereas a link in place of a folder makes
  // the write fail.
  EXPECT_TRUE(Write("Room.json", "{}"));
  Service<Settings>().SetInt("planted", 1);
  Service<Settings>().Save();
  EXPECT_FALSE(Write("CharacterBehaviour/SLOT_0", "{}"));
  EXPECT_FALSE(Write("BodyWear/0f8fad5b", "{}"));
  EXPECT_FALSE(ReadBytesNow("photos/secret"));
  EXPECT_FALSE(Delete("photos/secret"));
  EXPECT_FALSE(ReadBytesNow("Linked.json"));
  // ReadJson answers a refused file with an empty object, where ReadBytesNow gives nothing.
  EXPECT_EQ(ReadJson("Linked.json"), Json::Object());
  Service<platform::AnalyticsLog>().LogEvent("Planted", Json::Object());

  EXPECT_EQ(ReadFile(secret), "kept");
  // The one entry is the secret itself. A save that went through a linked folder would have left a
  // second.
  EXPECT_EQ(std::distance(fs::directory_iterator(outside.Path()), fs::directory_iterator()), 1);
  for (const std::string& file : {storage + "/Room.json", data + "/settings.json"}) {
    // symlink_status looks at the name itself and does not follow it, so a link to a regular file
    // would fail here.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << file;
  }
}

TEST_F(Storage, DraftsThatAKillLeftAreClearedAtTheNextStart) {
  for (const char* draft : {"/settings.json.4242.tmp", "/Storage/Room.json.17.tmp", "/Storage/BodyWear/x.9.tmp"}) {
    WriteFile(dataDir.Path() + draft, "cut short");
  }
  // This ends in .tmp too but has no number before it, so the clearing cannot go by the extension
  // alone.
  Write("BodyWear/notes.tmp", "the child's own");
  Relaunch();
  // The draft is dropped, not finished into the file it was meant for.
  EXPECT_FALSE(IsFileExist("Room.json"));
  EXPECT_EQ(Service<Settings>().GetInt("planted"), 0);
  std::vector<std::string> left;
  // The search goes into subfolders because the drafts were planted at three depths.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir.Path())) {
    if (entry.path().extension() == ".tmp") left.push_back(entry.path().filename());
  }
  EXPECT_THAT(left, testing::ElementsAre("notes.tmp"));
}

TEST_F(Storage, AStoredFileHidesTheShippedOneUntilItIsErased) {
  const std::string shipped = ReadNow("Yard.json");
  // Without a shipped file to begin with, the comparison after the erasing would prove nothing.
  ASSERT_THAT(shipped, testing::HasSubstr("tests/Pebble"));
  Write("Yard.json", "mine");
  Write("custom_rooms/1.json", "room");
  EXPECT_EQ(ReadNow("Yard.json"), "mine");
  // Neither a stored copy of Yard.json nor a custom room counts as use of the storage, but
  // SystemTabs.json does.
  EXPECT_TRUE(IsStorageEmpty());
  Write("SystemTabs.json", "{}");
  EXPECT_FALSE(IsStorageEmpty());
  EraseEverything();
  EXPECT_EQ(ReadNow("Yard.json"), shipped);
  // Custom rooms outlive the erasing, in spite of the method's name.
  EXPECT_EQ(ReadNow("custom_rooms/1.json"), "room");
}

TEST_F(Storage, ARefusedWriteIsReportedAndHarmsNothing) {
  Write("room", "old");
  // A file already bears the name that would have to be a folder here.
  EXPECT_FALSE(Write("room/inside", "new"));
  EXPECT_EQ(ReadNow("room"), "old");
}

TEST_F(Storage, AReadOperationAnswersOnceWithTheFileOrItsDefault) {
  Write("there", "text");
  std::vector<std::string> answers;
  for (const char* file : {"there", "missing"}) {
    ReadOperation read = Read(file, "default");
    // Registered before Start, which has finished by the time it returns. A callback that ran
    // twice would put a third answer in the list.
    read.OnComplete([&](const std::string& data) { answers.push_back(data); });
    // Read merely prepares the operation, and nothing is complete until Start.
    EXPECT_FALSE(read.IsComplete());
    EXPECT_TRUE(read.Start(Make<GameSceneDataScriptable>()).IsComplete());
  }
  EXPECT_THAT(answers, testing::ElementsAre("text", "default"));
}

TEST_F(Storage, NewNamesPassOverTakenOnesAndTheFolderCanBeMoved) {
  Write("photo2.png", "taken");
  EXPECT_EQ(GetNewFileName("photo", ".png"), "photo1.png");
  Relaunch();
  // The name photo1.png was given out but never written, and still it is not offered again after
  // the relaunch. The next number, 2, is taken by a file, which leaves 3.
  EXPECT_EQ(GetNewFileName("photo", ".png"), "photo3.png");

  Init(dataDir.Path() + "/Elsewhere");
  EXPECT_FALSE(GetFullPath("photo2.png"));
  Write("photo2.png", "moved");
  EXPECT_EQ(GetFullPath("photo2.png"), dataDir.Path() + "/Elsewhere/photo2.png");
  // Moving the folder leaves the shipped files where they were, and they are still found.
  EXPECT_EQ(GetFullPath("Yard.json"), ShippedPath("Yard.json"));
}

TEST_F(Storage, TheCataloguesKnowEveryTypeOfAssetByGuidAndByName) {
  EXPECT_EQ(AssetLoader::GetPath("tests/Pebble", "guid"), "tests/Pebble.template");
  // The second argument picks the catalogue, so a name finds nothing among the GUIDs. Names also
  // have to match in upper and lower case, as the last check shows.
  EXPECT_EQ(AssetLoader::GetPath("Pebble", "guid"), "");
  EXPECT_TRUE(Service<Assets>().Read(AssetLoader::GetPath("fanfare", "name")));
  EXPECT_EQ(AssetLoader::GetPath("Fanfare", "name"), "");
}

TEST_F(Storage, CustomFilesCannotNameOneAnother) {
  Write("first", R"({"PrefabGuid":"second"})");
  Write("second", R"({"PrefabGuid":"first"})");
  Write("plain", R"({"PrefabGuid":"tests/Pebble"})");
  // The two files point at each other, so a loader that kept following them would never come to an
  // end.
  EXPECT_FALSE(AssetLoader::LoadAssetByGUID("first"));
  EXPECT_FALSE(AssetLoader::LoadAssetByGUID("plain")) << "a pebble cannot be customised";
  EXPECT_EQ(AssetLoader::LoadAssetByName("Pebble"), AssetLoader::LoadAssetByGUID("tests/Pebble"));
  EXPECT_TRUE(AssetLoader::LoadAssetByPath("tests/Pebble.template"));
}

TEST_F(Storage, LaunchesAreRecordedUnderOneUser) {
  // A copy, so that the next launch cannot change the values compared below.
  const PlayerInfo first = PlayerInfo::GetPlayerInfo();
  EXPECT_EQ(first.userID.size(), 36U);
  environment.launchTime = first.currentLaunchTime + 3600;
  // With the same seed, a user ID made anew might come out equal to the old one and hide the loss.
  environment.seed += 1;
  Relaunch();
  const PlayerInfo& second = PlayerInfo::GetPlayerInfo();
  EXPECT_EQ(second.userID, first.userID);
  EXPECT_EQ(second.firstLaunchTime, first.currentLaunchTime);
  EXPECT_EQ(second.currentLaunchTime - second.firstLaunchTime, 3600);
  EXPECT_EQ(Service<Settings>().GetString("lastLaunchTime"), first.currentLaunchTime.ToString());
}

using SceneTables = EngineTest;

// Going back from A wraps round to C, and going on from C wraps round to A. A room that is not in
// the table is treated as if it stood between the two ends: C comes before it and A after it.
TEST_F(SceneTables, TheRoomsFormARing) {
  auto& tables = Make<GameSceneDataScriptable>();
  for (const char* name : {"A", "B", "C"}) tables.gameScenesData.push_back({.sceneID = name, .sceneName = name});
  for (const auto& [from, previous, next] : {std::tuple("A", "C", "B"), {"C", "B", "A"}, {"unknown", "C", "A"}}) {
    EXPECT_EQ(tables.GetPreviousGameSceneData(from, from).sceneID, previous);
    EXPECT_EQ(tables.GetNextGameSceneData(from, from).sceneID, next);
  }
}

}  // namespace
}  // namespace lumo::shell
