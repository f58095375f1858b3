#include "fuzz/Targets.h"

#include <filesystem>

#include "engine/render/Sprite.h"
#include "engine/system/Strings.h"
#include "palette/CharacterDatabase.h"
#include "palette/ISystemTab.h"
#include "platform/LocalizationManager.h"
#include "platform/promotion/PromotionList.h"
#include "play/Child.h"
#include "shell/storage/StorageManager.h"

namespace lumo::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRoom = "Apartment_Kitchen";
constexpr std::string_view kElsewhere = "SelectionScreen";
constexpr std::string_view kUntouchable = "untouchable";

/// Empties the data folder, puts the input in place as the game itself would have written it, and starts a new run
/// as after a power cut, so that nothing of an earlier input is left.
void StartWith(play::Game& game, const std::string& file, std::string_view input) {
  const std::string& dataDir = game.environment.dataDir;
  std::error_code ignored;
  fs::remove_all(dataDir, ignored);
  if (!WriteFile(dataDir + "/" + file, input, Durability::Scratch)) throw play::PlayError("cannot write " + file);
  game.Restart(false);
}

/// Plays a little in the room and leaves it, which saves all again.
void VisitRoom(play::Game& game) {
  play::Child child(game);
  game.Open(std::string(kRoom));
  child.Tap("DrawerButton");
  child.Wait(1.5F);
  child.Tap("FavouritesTab");
  child.Wait(1);
  game.Open(std::string(kElsewhere));
}

void FeedScene(play::Game& game, std::string_view input) {
  StartWith(game, fmt::format("Storage/{}.json", kRoom), input);
  VisitRoom(game);
}

/// The first byte chooses the file.
void FeedPalette(play::Game& game, std::string_view input) {
  if (input.empty()) return;
  constexpr std::string_view kFiles[] = {palette::ISystemTab::SYSTEM_TABS_FILE,
                                         palette::CharacterDatabase::CHARACTER_DATA_FILE, "FavouritesTab.json"};
  const std::string_view file = kFiles[static_cast<unsigned char>(input.front()) % std::size(kFiles)];
  StartWith(game, fmt::format("Storage/{}", file), input.substr(1));
  VisitRoom(game);
}

/// One of the creator's three, found in the drawer of a room and in the creator itself.
void FeedCharacter(play::Game& game, std::string_view input) {
  StartWith(game, "Storage/CharacterBehaviour/SLOT_0", input);
  VisitRoom(game);
  game.Open("CharacterCreator");
  game.Wait(1);
}

/// Read at launch, before the child has even agreed to anything.
void FeedSettings(play::Game& game, std::string_view input) {
  StartWith(game, "settings.json", input);
  game.Launch();
  game.Wait(2);
  VisitRoom(game);
}

void FeedTexts(play::Game& game, std::string_view input) {
  game.Restart(false);
  for (const std::string_view language : {"English", "French", "Unknown"}) {
    platform::LocalizationManager texts;
    texts.LoadData(input, language);
    for (const std::string_view row : SplitAt(input, '\n')) {
      const std::string_view id = row.substr(0, row.find('~'));
      (void)texts.GetText(id, "fallback");
      (void)texts.GetFont(id, "fallback");
      (void)texts.GetSprite(id, Sprite());
    }
  }
}

/// Valid files of any size, up to several times what the store takes: the first byte chooses the file, the second how
/// large it grows, and the rest is one entry of it, repeated.
void FeedOversized(play::Game& game, std::string_view input) {
  if (input.size() < 3) return;
  struct Kind {
    std::string_view file, before, after;
  };
  constexpr Kind kKinds[] = {
      {"Storage/Apartment_Kitchen.json", R"({"items":[)", "]}"},
      {"settings.json", R"({"list":[)", "]}"},
      {"Storage/CharacterBehaviour/SLOT_0", R"({"PrefabGuid":"characters/Character_LUMO_2","wearables":{)", "}}"},
      {"Storage/SystemTabs.json", R"({"Apartment_Kitchen":{"characters":{)", "}}}"},
      {"Storage/CharacterPalette.json", "{", "}"},
  };
  const Kind& kind = kKinds[static_cast<unsigned char>(input[0]) % std::size(kKinds)];
  constexpr std::size_t kStep = std::size_t{24} << 10;  // up to six megabytes
  const std::size_t size = (static_cast<unsigned char>(input[1]) + 1) * kStep;
  const std::string_view entry = input.substr(2);
  std::string text(kind.before);
  for (std::size_t copy = 0; text.size() < size; ++copy) text.append(copy ? "," : "").append(entry);
  text += kind.after;
  StartWith(game, std::string(kind.file), text);
  VisitRoom(game);
  game.Open("CharacterCreator");
  game.Wait(1);
}

bool IsPlainFileName(std::string_view name) {
  return name.empty() || (IsSafeRelativePath(name) && name.find('/') == std::string_view::npos && name != ".");
}

/// What the list names becomes a file in the cache, so no entry may name a way out of it.
void FeedPromotion(play::Game&, std::string_view input) {
  const std::optional<platform::PromotionList> list = platform::PromotionList::Parse(input);
  if (!list) return;
  std::vector<std::string_view> links;
  for (const platform::XmlContent& entry : list->xmlContents) {
    links.insert(links.end(), {entry.buttonDownloadLink, entry.buttonClickLink});
  }
  for (const platform::XML_Scroll& entry : list->xmlContents_scroll) {
    links.insert(links.end(), {entry.Imagelink, entry.ImageClicklink});
  }
  for (const std::string_view link : links) {
    const std::string name = platform::CacheFileName(link);
    if (!IsPlainFileName(name)) throw play::PlayError(fmt::format("{} would be kept as {}", link, name));
  }
}

constexpr Target kTargets[] = {
    {"scene", FeedScene}, {"palette", FeedPalette},     {"character", FeedCharacter}, {"settings", FeedSettings},
    {"texts", FeedTexts}, {"promotion", FeedPromotion}, {"oversized", FeedOversized},
};

}  // namespace

std::span<const Target> AllTargets() { return kTargets; }

const Target* FindTarget(std::string_view name) {
  const auto found = std::ranges::find(kTargets, name, &Target::name);
  return found == std::end(kTargets) ? nullptr : found;
}

Sandbox::Sandbox() {
  fs::create_directories(DataDir());
  WriteFile(root.Path() + "/" + std::string(kUntouchable), kUntouchable);
}

void Sandbox::Check() const {
  for (const fs::directory_entry& entry : fs::directory_iterator(root.Path())) {
    const std::string name = entry.path().filename();
    if (name != "data" && name != kUntouchable) throw play::PlayError("the game has made " + entry.path().string());
  }
  if (ReadFile(root.Path() + "/" + std::string(kUntouchable)) != kUntouchable) {
    throw play::PlayError("the game has changed or deleted a file beside its data folder");
  }
}

}  // namespace lumo::fuzz
