/*
 * Reads the content folders into memory and answers queries about the files by kind, package or
 * name. A file that lies directly in the content folder gets an empty package, and that alone sets
 * it apart: OfKind skips such files and AtTop finds no others. Files are handed out as pointers
 * into a deque, which stay valid while more files are added.
 */
#include "baker/Sources.h"

#include <algorithm>

#include "baker/Parallel.h"
#include "engine/system/Files.h"

namespace lumo::baker {
namespace {

namespace fs = std::filesystem;

std::vector<fs::directory_entry> VisibleEntries(const fs::path& folder) {
  std::vector<fs::directory_entry> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.path().filename().string().starts_with('.')) entries.push_back(entry);
  }
  // The order of a directory iterator is unspecified, so sorting is what makes each run see the
  // files alike.
  std::sort(entries.begin(), entries.end());
  return entries;
}

}  // namespace

void Sources::AddPackages(const fs::path& folder) {
  for (const fs::directory_entry& entry : VisibleEntries(folder)) {
    const std::string name = entry.path().filename();
    if (entry.is_directory()) {
      AddPackage(entry.path(), name, "content/" + name);
    } else {
      Add(entry.path(), "content/" + name, "");
    }
  }
}

void Sources::AddPackage(const fs::path& folder, const std::string& package, const std::string& shownAs) {
  for (const fs::directory_entry& entry : VisibleEntries(folder)) {
    const std::string shownPath = shownAs + "/" + entry.path().filename().string();
    if (entry.is_directory()) {
      // The package stays the same at any depth; only the shown path grows.
      AddPackage(entry.path(), package, shownPath);
    } else {
      Add(entry.path(), shownPath, package);
    }
  }
}

void Sources::Add(const fs::path& path, std::string shownPath, std::string package) {
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw std::runtime_error("cannot read " + path.string());
  const std::string fileName = path.filename();
  // Splits at the first dot: "hall.scene.yaml" gives "hall" and ".scene.yaml". Without a dot the
  // whole is the name and the kind is empty.
  const size_t dot = std::min(fileName.find('.'), fileName.size());
  files.push_back({path, std::move(shownPath), std::move(package), fileName.substr(0, dot), fileName.substr(dot),
                   std::move(*bytes)});
}

std::vector<const SourceFile*> Sources::OfKind(std::string_view kind) const {
  std::vector<const SourceFile*> found;
  for (const SourceFile& file : files) {
    if (file.kind == kind && !file.package.empty()) found.push_back(&file);
  }
  return found;
}

std::vector<Yaml> Sources::ParseAll(std::string_view kind, Mistakes& mistakes) const {
  const std::vector<const SourceFile*> found = OfKind(kind);
  // Sized beforehand, so that each thread writes only its own element and the results keep the
  // order of OfKind. The threads share `mistakes`.
  std::vector<Yaml> parsed(found.size());
  ParallelFor(found.size(), [&](size_t i) {
    parsed[i] = Yaml::Parse(*found[i], mistakes);
    // Entries() is called only for its check: it throws for a list or a scalar, and null then
    // takes the value's place, so callers can read every result as a map.
    if (!mistakes.Attempt([&] { parsed[i].Entries(); })) parsed[i] = Yaml::Null({found[i], 1});
  });
  return parsed;
}

const SourceFile* Sources::AtTop(std::string_view fileName) const {
  const auto found = std::ranges::find_if(
      files, [&](auto& file) { return file.package.empty() && file.name + file.kind == fileName; });
  return found == files.end() ? nullptr : &*found;
}

std::string ShortName(const std::string& guid, const SourceFile& file) {
  const size_t slash = guid.find('/');
  const std::string_view package = std::string_view(guid).substr(0, slash);
  // In a file of package "forest", "forest/tree" becomes "tree" and "common/door" becomes "door",
  // while "cave/bat" stays whole. A GUID without a slash comes back unchanged, as npos + 1 is 0.
  return package == file.package || package == kCommonPackage ? guid.substr(slash + 1) : guid;
}

}  // namespace lumo::baker
