// The shipped rooms' saved files keep their meaning. For each room, tests/fixtures/saves/ holds:
//
//   ROOM.play          a short visit, as a script of `tool play`, that changes what a child would change;
//   ROOM.json          the file that the game wrote when it left the room after that visit;
//   ROOM.expected.txt  what loading that file gives: one object a line, as NAME, GUID, HOLDERS and X Y (to 0.01),
//                      separated by tabs and sorted. HOLDERS are the names of the things that hold it, the outermost
//                      first and joined by "/", or "-" for none; X Y is "moves" for what moves by itself.
//
// The test loads each ROOM.json into its shipped room and compares the objects with ROOM.expected.txt. The files are
// made only deliberately, by a mode of this test:
//
//   LUMO_MAKE_SAVE_FIXTURES=expected ./test --gtest_filter='SavedRoom*'
//       writes ROOM.expected.txt anew from the saves that are kept, for a change to what loading should give;
//   LUMO_MAKE_SAVE_FIXTURES=all ./test --gtest_filter='SavedRoom*'
//       plays each visit and writes ROOM.json too. The saves were made by the code of before the saved state was
//       declared; made anew by later code, they no longer show that the files of that time still load.

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core/entities/IObject.h"
#include "core/systems/Drawer.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/system/Files.h"
#include "engine/system/Strings.h"
#include "play/Child.h"
#include "play/Room.h"
#include "play/Script.h"
#include "play/Town.h"
#include "shell/SceneConfigHelper.h"
#include "support/EngineTest.h"

namespace lumo {
namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::path(LUMO_TESTS_DIR) / "fixtures" / "saves";

/// Where the game would leave for, so that the room is saved.
constexpr std::string_view kElsewhere = "SelectionScreen";

/// The seconds after which whatever has moved since the room was open counts as moving by itself.
constexpr float kStillness = 3;

std::string Mode() {
  const char* mode = std::getenv("LUMO_MAKE_SAVE_FIXTURES");
  return mode ? mode : "";
}

std::vector<std::string> Places() {
  std::vector<std::string> places;
  for (const fs::directory_entry& entry : fs::directory_iterator(kFolder)) {
    if (entry.path().extension() == ".play") places.push_back(entry.path().stem().string());
  }
  std::ranges::sort(places);
  return places;
}

/// The room's own file in the storage folder, as the hub names it.
std::string StoredFile(const play::Game& game, const std::string& place) {
  const Json config = play::ConfigurationFor(place);
  return fmt::format("{}/Storage/{}.json", game.environment.dataDir,
                     Trim(shell::SceneConfigHelper::GetSceneIDName(config)));
}

std::string Holders(const Node& node) {
  std::string holders;
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    if (above->Get<core::IEntity>())
      holders = holders.empty() ? std::string(above->Name()) : fmt::format("{}/{}", above->Name(), holders);
  }
  return holders.empty() ? "-" : holders;
}

struct Seen {
  std::string what;  // name, GUID and holders
  Vec2 position;
};

/// What the room holds: not the drawer's people, which the drawer keeps, nor what is part of the view.
bool IsOfTheRoom(const core::IObject& object) {
  const Node& node = object.GetNode();
  const Ref<core::InteractiveSystem> hub = play::Room::FindHub();
  if (hub && hub->Camera && node.IsWithin(hub->Camera->GetNode())) return false;
  return std::ranges::none_of(FindAllOfType<core::Drawer>(),
                              [&](const Ref<core::Drawer>& drawer) { return node.IsWithin(drawer->GetNode()); });
}

std::vector<Seen> Look() {
  std::vector<Seen> seen;
  for (const Ref<core::IObject>& object : FindAllOfType<core::IObject>()) {
    if (!IsOfTheRoom(*object)) continue;
    seen.push_back({fmt::format("{}\t{}\t{}", object->Name(), object->templateGuid, Holders(object->GetNode())),
                    Vec2(object->Position())});
  }
  return seen;
}

std::string Place(Vec2 position) { return fmt::format("{:.2f} {:.2f}", position.x, position.y); }

/// The lines of the expectation: what was seen on opening, with the places of what has moved since left out.
std::vector<std::string> Describe(const std::vector<Seen>& opened, std::vector<Seen> later) {
  std::vector<std::string> lines;
  for (const Seen& object : opened) {
    const auto still = std::ranges::find_if(later, [&](const Seen& other) {
      return other.what == object.what && Place(other.position) == Place(object.position);
    });
    const bool isStill = still != later.end();
    if (isStill) later.erase(still);
    lines.push_back(object.what + "\t" + (isStill ? Place(object.position) : "moves"));
  }
  std::ranges::sort(lines);
  return lines;
}

/// Plays the visit and keeps the file that the game writes on leaving.
void MakeSave(const std::string& place) {
  const TemporaryDir dataDir;
  play::Game game(TestEnvironment(dataDir.Path()));
  const std::optional<std::string> visit = ReadFile((kFolder / (place + ".play")).string());
  ASSERT_TRUE(visit);
  std::ostringstream ignored;
  play::PlayScript(game, *visit, ignored);
  game.Open(std::string(kElsewhere));
  const std::optional<std::string> saved = ReadFile(StoredFile(game, place));
  ASSERT_TRUE(saved) << place << " saved nothing";
  ASSERT_TRUE(WriteFile((kFolder / (place + ".json")).string(), *saved, Durability::Scratch));
}

struct Expected {
  std::string what;
  std::optional<Vec2> position;  // none for what moves by itself
};

std::vector<Expected> ReadExpected(const std::string& text) {
  std::vector<Expected> expected;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    const std::size_t tab = line.rfind('\t');
    Expected object{line.substr(0, tab), std::nullopt};
    Vec2 position;
    if (std::sscanf(line.c_str() + tab + 1, "%f %f", &position.x, &position.y) == 2) object.position = position;
    expected.push_back(std::move(object));
  }
  return expected;
}

struct SavedRoom : testing::TestWithParam<std::string> {};

TEST_P(SavedRoom, LoadsToTheSameObjectsInTheSamePlaces) {
  const std::string place = GetParam();
  const std::string mode = Mode();
  if (mode == "all") ASSERT_NO_FATAL_FAILURE(MakeSave(place));

  const TemporaryDir dataDir;
  play::Game game(TestEnvironment(dataDir.Path()));
  const std::optional<std::string> saved = ReadFile((kFolder / (place + ".json")).string());
  ASSERT_TRUE(saved) << "no saved file for " << place;
  ASSERT_TRUE(WriteFile(StoredFile(game, place), *saved, Durability::Scratch));
  game.Open(place);
  const std::vector<Seen> opened = Look();
  const fs::path expectedFile = kFolder / (place + ".expected.txt");

  if (!mode.empty()) {
    game.Wait(kStillness);
    std::string text;
    for (const std::string& line : Describe(opened, Look())) text += line + "\n";
    ASSERT_TRUE(WriteFile(expectedFile.string(), text, Durability::Scratch));
  } else {
    const std::optional<std::string> text = ReadFile(expectedFile.string());
    ASSERT_TRUE(text) << "no expectation for " << place;
    std::vector<Seen> unexpected = opened;
    std::vector<Expected> expected = ReadExpected(*text);
    std::ranges::stable_partition(expected, [](const Expected& object) { return object.position.has_value(); });
    for (const Expected& object : expected) {
      const auto found = std::ranges::find_if(unexpected, [&](const Seen& seen) {
        return seen.what == object.what &&
               (!object.position || glm::distance(seen.position, *object.position) < 0.015F);
      });
      if (found == unexpected.end()) {
        ADD_FAILURE() << "missing: " << object.what << " at "
                      << (object.position ? Place(*object.position) : "any place");
      } else {
        unexpected.erase(found);
      }
    }
    for (const Seen& seen : unexpected)
      ADD_FAILURE() << "not expected: " << seen.what << " at " << Place(seen.position);
  }
  EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, SavedRoom, testing::ValuesIn(Places()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace lumo
