/*
 * Keeps the asset packages in a list and answers each lookup by walking it from the front, so the
 * order of mounting decides which package wins when two hold the same path. The constructor fills
 * the list folder by folder, and Mount appends whatever comes later.
 */
#include "engine/assets/Assets.h"

#include <filesystem>
#include <set>

#include "engine/system/Environment.h"

namespace lumo {

Assets::Assets() {
  for (const std::string& dir : Env().assetDirs) {
    // With an error code passed in, a folder that cannot be opened yields no entries instead of an
    // exception, so it is skipped.
    std::error_code unreadable;
    // Directory order is unspecified; the set sorts the files, which makes the mounting order
    // within a folder repeatable.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, unreadable)) {
      if (entry.path().extension() == Package::kExtension) files.insert(entry.path());
    }
    for (const std::string& file : files) Mount(Package::Open(file));
  }
}

void Assets::CheckComplete() const {
  for (const Json& required : ReadJson(kGameSettingsPath)["packages"].Items()) {
    if (FindPackage(required.AsString())) continue;
    throw PackageError("The asset package \"" + required.AsString() + "\" is missing. Please install the game again.");
  }
}

// The vector may move its pointers as it grows, but not the packages, so references handed out
// earlier stay valid.
const Package& Assets::Mount(std::unique_ptr<Package> package) { return *packages.emplace_back(std::move(package)); }

const Package* Assets::FindPackage(std::string_view name) const {
  const auto found = std::ranges::find(packages, name, &Package::Name);
  return found == packages.end() ? nullptr : found->get();
}

std::optional<std::string_view> Assets::Read(std::string_view path) const {
  for (const auto& package : packages) {
    if (const auto bytes = package->Read(path)) return bytes;
  }
  return std::nullopt;
}

const Package* Assets::Holder(std::string_view path) const {
  for (const auto& package : packages) {
    if (package->Read(path)) return package.get();
  }
  return nullptr;
}

Json Assets::ReadJson(std::string_view path) const {
  for (const auto& package : packages) {
    const auto text = package->Read(path);
    if (!text) continue;
    // Text that does not parse gives a null Json at once; later packages with the same path are
    // not tried.
    Json parsed = Json::Parse(*text).value_or(Json());
    // The parsed copy holds all of it: a room's opening reads its templates in one frame, and their pages were up to
    // 20 MB more at that moment.
    package->GiveBackPagesOf(*text);
    return parsed;
  }
  return Json();
}

void Assets::GiveBackPagesRead() const {
  for (const auto& package : packages) package->GiveBackPagesIfRead();
}

std::vector<std::string> Assets::List(std::string_view extension) const {
  std::vector<std::string> names;
  for (const auto& package : packages) {
    for (const std::string_view path : package->Paths()) {
      // A path held by two packages is listed twice.
      if (path.ends_with(extension)) names.emplace_back(path.substr(0, path.size() - extension.size()));
    }
  }
  return names;
}

}  // namespace lumo
