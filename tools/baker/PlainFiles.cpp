/*
 * Copies text files and fonts into the packages byte for byte, and gathers the game-wide settings
 * into one JSON entry. Mistakes in the content are collected in bake.mistakes, so that one run can
 * report several, while a font that cannot be read throws. The settings take the package names as
 * they stand at the call, so a package added later is missing from them, except for the three
 * named there by hand.
 */
#include "baker/PlainFiles.h"

#include <algorithm>
#include <array>

#include "baker/Bake.h"
#include "baker/Classes.h"
#include "engine/assets/Assets.h"
#include "engine/system/Files.h"

namespace lumo::baker {
namespace {

constexpr std::array kPlainKinds = {".csv", ".txt", ".html", ".xml"};
// Compared with the whole kind, from the first dot on, while kPlainKinds is compared with the last
// extension alone: "notes.v2.txt" has the kind ".v2.txt" and still ships as plain text.
constexpr std::array kOtherKinds = {".yaml", ".scene.yaml", ".svg", ".sounds.yaml", ".film.yaml", ".md"};

void Ship(Bake& bake, const std::string& package, const std::string& fileName, std::string bytes) {
  const std::string path = package + "/" + fileName;
  bake.packages.Add(package, path, std::move(bytes));
  bake.packages.List(package, "misc", path, path);
}

Yaml ParseAtTop(Bake& bake, std::string_view fileName) {
  const SourceFile* file = bake.sources.AtTop(fileName);
  return file ? Yaml::Parse(*file, bake.mistakes) : Yaml();
}

Json IndexedScenes(Bake& bake) {
  Json scenes = Json::Array();
  bake.mistakes.Attempt([&] {
    const Yaml game = ParseAtTop(bake, "game.yaml");
    game.CheckKeys({"scenes"}, bake.mistakes);
    // A missing game.yaml reads as an absent value and gives an empty array. The list is held in a
    // variable because Items() returns a reference into it.
    for (const Yaml list = game["scenes"]; const Yaml& name : list.Items()) {
      scenes.Add(name.Text());
      if (bake.definitions.scenes.contains(name.Text())) continue;
      bake.mistakes.Add(Unknown(name.Where(), "scene", name.Text(), NamesOf(bake.definitions.scenes)));
    }
  });
  return scenes;
}

Json UnplacedClasses(Bake& bake) {
  Json reasons = Json::Object();
  bake.mistakes.Attempt([&] {
    for (const Yaml unplaced = ParseAtTop(bake, "unplaced.yaml"); const Yaml::Entry& entry : unplaced.Entries()) {
      // One attempt for each entry, so that a class that is not found does not hide the entries
      // after it.
      bake.mistakes.Attempt(
          [&] { reasons.Set(FindClass(entry.key.Text(), entry.key.Where()).qualifiedName, entry.value.Text()); });
    }
  });
  return reasons;
}

}  // namespace

void BakePlainFiles(Bake& bake) {
  std::map<std::string, Place> shipped;
  for (const SourceFile& file : bake.sources.All()) {
    if (file.package.empty() || std::ranges::count(kOtherKinds, file.kind) > 0) continue;
    if (std::ranges::count(kPlainKinds, file.path.extension().string()) == 0) {
      std::vector<std::string> known(kPlainKinds.begin(), kPlainKinds.end());
      known.insert(known.end(), kOtherKinds.begin(), kOtherKinds.end());
      bake.mistakes.Add(Unknown({&file}, "kind of file", file.kind, known));
      continue;
    }
    // Subfolders are not part of the shipped path: "x/n.txt" and "y/n.txt" in package "a" both
    // become "a/n.txt", and the second is reported with the place of the first.
    const auto [first, isNew] = shipped.try_emplace(file.package + "/" + file.name + file.kind, Place{&file});
    if (!isNew) bake.mistakes.Add(Duplicate({&file}, "file", first->first, first->second));
    Ship(bake, file.package, file.name + file.kind, file.bytes);
  }
  for (const std::filesystem::path& font : bake.options.fonts) {
    std::optional<std::string> bytes = ReadFile(font);
    if (!bytes) throw std::runtime_error("cannot read the font " + font.string());
    Ship(bake, std::string(kCommonPackage), font.filename(), std::move(*bytes));
  }
}

void BakeGameSettings(Bake& bake) {
  Json packages = Json::Array();
  for (const std::string& name : bake.packages.Names()) packages.Add(name);
  // Nothing checks whether Names() already gave these, so this has to run before they are added.
  for (const std::string_view name : {kFilmsPackage, kLayoutsPackage, kRoomPicturesPackage}) packages.Add(name);
  const Json settings =
      Json::Object({{"scenes", IndexedScenes(bake)}, {"packages", packages}, {"unplaced", UnplacedClasses(bake)}});
  bake.packages.Add(std::string(kCommonPackage), std::string(kGameSettingsPath), settings.Dump());
}

}  // namespace lumo::baker
