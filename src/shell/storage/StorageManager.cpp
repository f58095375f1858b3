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

/// The data folder, and where in it the storage folder lies.
struct Location {
  SafeFolder data{Env().dataDir};
  std::string folder = "Storage/";

  Location() {
    // A save cut short by a kill leaves its draft behind; the next start clears it.
    if (!data.Root().empty()) data.ClearDrafts();
  }
};

Location& Here() { return Service<Location>(); }

/// Names come out of saved files, so this is the only place where one becomes a path.
std::optional<std::string> NameOf(std::string_view file) {
  if (IsSafeRelativePath(file)) return Here().folder + std::string(file);
  if (!file.empty()) LogWarning("refused the file name \"{}\"", file);
  return std::nullopt;
}

/// The name in the data folder of a file that is in the storage folder.
std::optional<std::string> Find(std::string_view file) {
  std::optional<std::string> name = NameOf(file);
  return name && Here().data.IsFile(*name) ? name : std::nullopt;
}

std::optional<std::string_view> ReadShipped(std::string_view file) { return Service<Assets>().Read(ShippedPath(file)); }

/// Whether the text is within what real play ever writes.
/// A file that cannot be what the game wrote is renamed NAME.damaged, where it is overwritten at worst.
void SetAside(const std::string& name) {
  LogWarning("{} is damaged, and is kept aside", name);
  Here().data.Rename(name, name + ".damaged");
}

/// Counts the records (objects with a GUID) at any depth, up to a little beyond `most`.
int CountRecords(const Json& data, int most) {
  int count = data.IsObject() && data.Has("guid") ? 1 : 0;
  for (const Json& item : data.Items()) {
    if (count > most) break;
    count += CountRecords(item, most - count);
  }
  for (const auto& [key, member] : data.Members()) {
    if (count > most) break;
    count += CountRecords(member, most - count);
  }
  return count;
}

/// Whether the list is within what real play ever writes.
bool IsWithinLimits(const Json& data, std::string_view listKey) {
  return listKey.empty() || CountRecords(data[listKey], kMostRecords) <= kMostRecords;
}

}  // namespace

void Init(std::string_view storageLocation) {
  while (storageLocation.size() > 1 && storageLocation.ends_with('/')) storageLocation.remove_suffix(1);
  Here().data = SafeFolder(std::string(storageLocation));
  Here().folder.clear();
  Here().data.ClearDrafts();
}

void TouchPath(std::string_view path) {
  std::error_code refused;  // The write that follows reports it.
  fs::create_directories(fs::path(path).parent_path(), refused);
}

std::string ShippedPath(std::string_view file) { return std::string("Storage/").append(file); }

bool Write(std::string_view file, std::string_view data) {
  const std::optional<std::string> name = NameOf(file);
  return name && Here().data.Write(*name, data);
}

std::string ReadNow(std::string_view file, std::string_view defaultData) {
  if (const std::optional<std::string> name = Find(file)) {
    if (std::optional<std::string> stored = Here().data.Read(*name, kLargestText)) return std::move(*stored);
    SetAside(*name);
  }
  return std::string(ReadShipped(file).value_or(defaultData));
}

std::optional<std::string> ReadBytesNow(std::string_view file) {
  const std::optional<std::string> name = Find(file);
  if (!name) return std::nullopt;
  std::optional<std::string> bytes = Here().data.Read(*name, kLargestFile);
  if (!bytes) LogWarning("cannot read {}", *name);
  return bytes;
}

Json ReadJson(std::string_view file, std::string_view listKey) {
  if (const std::optional<std::string> name = Find(file)) {
    const std::optional<std::string> text = Here().data.Read(*name, kLargestText);
    Json stored = Json::Parse(text.value_or("")).value_or(Json());
    if (stored.IsObject() && (listKey.empty() || stored[listKey].IsArray()) && IsWithinLimits(stored, listKey)) {
      return stored;
    }
    SetAside(*name);
  }
  return Json::Parse(ReadShipped(file).value_or("{}")).value_or(Json::Object());
}

bool IsFileExist(std::string_view file) { return Find(file) || ReadShipped(file); }

std::optional<std::string> GetFullPath(std::string_view file) {
  if (std::optional<std::string> stored = Find(file)) return Here().data.Root() + "/" + *stored;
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
  const std::optional<std::string> name = Find(file);
  return name && Here().data.Remove(*name);
}

std::vector<std::string> FilesIn(std::string_view folder) {
  const std::optional<std::string> name = NameOf(folder);
  return name ? Here().data.Files(*name) : std::vector<std::string>();
}

std::vector<std::string> AllFiles() { return Here().data.AllFiles(Here().folder); }

void EraseEverything() {
  for (const std::string& file : Here().data.Files(Here().folder)) Delete(file);
}

bool IsStorageEmpty() { return Here().data.Files(Here().folder).size() < 2; }

}  // namespace lumo::shell::StorageManager
