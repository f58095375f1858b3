#pragma once

#include <deque>
#include <filesystem>
#include <string_view>
#include <vector>

#include "baker/Yaml.h"

namespace lumo::baker {

/// The package in which every short name is looked up last.
inline constexpr std::string_view kCommonPackage = "common";
/// The package of the tests' own content, which never ships.
inline constexpr std::string_view kTestsPackage = "tests";

// What is made by playing the game on the other packages.
inline constexpr std::string_view kFilmsPackage = "films";
inline constexpr std::string_view kLayoutsPackage = "layouts";
inline constexpr std::string_view kRoomPicturesPackage = "rooms";

/// The files of the content, read once and in a fixed order.
class Sources {
 public:
  /// Each folder directly in `folder` is a package.
  void AddPackages(const std::filesystem::path& folder);
  /// All that is in and below `folder` is one package.
  void AddPackage(const std::filesystem::path& folder, const std::string& package, const std::string& shownAs);

  const std::deque<SourceFile>& All() const { return files; }
  /// The packages' files of one kind, such as ".sounds.yaml".
  std::vector<const SourceFile*> OfKind(std::string_view kind) const;
  /// The parsed contents of those, each a map or null.
  std::vector<Yaml> ParseAll(std::string_view kind, Mistakes& mistakes) const;
  /// A file that lies beside the packages, such as "game.yaml"; null if there is none.
  const SourceFile* AtTop(std::string_view fileName) const;

 private:
  void Add(const std::filesystem::path& path, std::string shownPath, std::string package);

  std::deque<SourceFile> files;
};

/// What `name`, written in `file`, stands for among things whose GUID is "package/name"; null if nothing.
template <class Map>
auto* FindInPackages(Map& byGuid, const SourceFile& file, const std::string& name) {
  auto found = byGuid.find(file.package + "/" + name);
  if (found == byGuid.end()) found = byGuid.find(std::string(kCommonPackage) + "/" + name);
  if (found == byGuid.end()) found = byGuid.find(name);
  return found == byGuid.end() ? nullptr : &found->second;
}

/// The shortest name by which `file` can call the thing with this GUID.
std::string ShortName(const std::string& guid, const SourceFile& file);

}  // namespace lumo::baker
