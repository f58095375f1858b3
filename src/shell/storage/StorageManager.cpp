#include "shell/storage/StorageManager.h"

#include <filesystem>
#include <limits>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/system/Environment.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"

namespace lumo::shell::StorageManager {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLastIndexKey = "lastGeneratedIndex";

struct Location {
  std::string folder = Env().dataDir + "/Storage/";
};

std::string Folder() { return Service<Location>().folder; }

/// Names come out of saved files, so this is the only place where one becomes a path.
std::optional<std::string> PathOf(std::string_view file) {
  if (IsSafeRelativePath(file)) return Folder().append(file);
  if (!file.empty()) LogWarning("refused the file name \"{}\"", file);
  return std::nullopt;
}

/// The path of a file that is in the storage folder.
std::optional<std::string> Find(std::string_view file) {
  std::error_code missing;
  std::optional<std::string> path = PathOf(file);
  return path && fs::is_regular_file(*path, missing) ? path : std::nullopt;
}

std::optional<std::string_view> ReadShipped(std::string_view file) { return Service<Assets>().Read(ShippedPath(file)); }

std::vector<fs::path> TopFiles() {
  std::vector<fs::path> files;
  std::error_code missing;
  for (const fs::directory_entry& entry : fs::directory_iterator(Folder(), missing)) {
    if (entry.is_regular_file(missing)) files.push_back(entry.path());
  }
  return files;
}

}  // namespace

void Init(std::string_view storageLocation) {
  Service<Location>().folder = std::string(storageLocation).append(storageLocation.ends_with('/') ? "" : "/");
  TouchPath(Folder());
}

void TouchPath(std::string_view path) {
  std::error_code refused;  // The write that follows reports it.
  fs::create_directories(fs::path(path).parent_path(), refused);
}

std::string ShippedPath(std::string_view file) { return std::string("Storage/").append(file); }

bool Write(std::string_view file, std::string_view data) {
  const std::optional<std::string> path = PathOf(file);
  return path && WriteFile(*path, data);
}

std::string ReadNow(std::string_view file, std::string_view defaultData) {
  if (std::optional<std::string> stored = ReadBytesNow(file)) return std::move(*stored);
  return std::string(ReadShipped(file).value_or(defaultData));
}

std::optional<std::string> ReadBytesNow(std::string_view file) {
  const std::optional<std::string> path = Find(file);
  if (!path) return std::nullopt;
  std::optional<std::string> bytes = ReadFile(*path);
  if (!bytes) LogWarning("cannot read {}", *path);
  return bytes;
}

Json ReadJson(std::string_view file, std::string_view listKey) {
  if (const std::optional<std::string> path = Find(file)) {
    Json stored = Json::Parse(ReadFile(*path).value_or("")).value_or(Json());
    if (stored.IsObject() && (listKey.empty() || stored[listKey].IsArray())) return stored;
    LogWarning("{} is damaged, and is kept aside", *path);
    std::error_code ignored;  // At worst it is overwritten at the next save.
    fs::rename(*path, *path + ".damaged", ignored);
  }
  return Json::Parse(ReadShipped(file).value_or("{}")).value_or(Json::Object());
}

bool IsFileExist(std::string_view file) { return Find(file) || ReadShipped(file); }

std::optional<std::string> GetFullPath(std::string_view file) {
  if (std::optional<std::string> stored = Find(file)) return stored;
  return ReadShipped(file) ? std::optional(ShippedPath(file)) : std::nullopt;
}

std::string GetNewFileName(std::string_view prepend, std::string_view append) {
  Settings& settings = Service<Settings>();
  std::string name;
  do {
    // Damaged settings must not overflow the count.
    const int index = settings.GetInt(kLastIndexKey) % std::numeric_limits<int>::max() + 1;
    settings.SetInt(kLastIndexKey, index);
    name = fmt::format("{}{}{}", prepend, index, append);
  } while (IsFileExist(name));
  settings.Save();
  return name;
}

bool Delete(std::string_view file) {
  std::error_code refused;
  const std::optional<std::string> path = Find(file);
  return path && fs::remove(*path, refused);
}

void EraseEverything() {
  for (const fs::path& file : TopFiles()) Delete(file.filename().string());
}

bool IsStorageEmpty() { return TopFiles().size() < 2; }

}  // namespace lumo::shell::StorageManager
