#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Json.h"

/// The game's own files. Names are relative to the storage folder and may have sub-folders; one that is empty or leads
/// outside is refused. Texts that are not there are read from the copies shipped in the asset packages.
namespace lumo::shell::StorageManager {

/// Beyond what real play ever writes: a text file larger, or a room with more records, counts as damaged.
constexpr std::size_t kLargestText = std::size_t{2} << 20;
constexpr int kMostRecords = 1000;
/// Such as a photo.
constexpr std::size_t kLargestFile = std::size_t{64} << 20;

/// Keeps the files in another folder than "Storage" of the data folder, and makes it.
void Init(std::string_view storageLocation);

/// Makes the folders of a path, up to its last slash.
void TouchPath(std::string_view path);

/// Where a file's shipped copy lies in a package.
std::string ShippedPath(std::string_view file);

/// Replaces the file in one step. When that fails it logs, keeps the old file and answers false.
bool Write(std::string_view file, std::string_view data);

std::string ReadNow(std::string_view file, std::string_view defaultData = {});

/// From the storage folder only.
std::optional<std::string> ReadBytesNow(std::string_view file);

/// A file that holds a JSON object, with an array of no more than kMostRecords under `listKey` if one is named. A
/// damaged file is kept aside as NAME.damaged and the shipped copy read instead. Without either, the answer is an
/// empty object. ReadNow sets aside a file that is too large in the same way.
Json ReadJson(std::string_view file, std::string_view listKey = {});

/// In the storage folder, or shipped.
bool IsFileExist(std::string_view file);

/// The stored file's path, else the package entry of the shipped one, else none.
std::optional<std::string> GetFullPath(std::string_view file);

/// A name that is not taken, with a number that has not been given out before between the two texts.
std::string GetNewFileName(std::string_view prepend, std::string_view append);
bool Delete(std::string_view file);

/// The names of the files directly in a sub-folder of the storage folder.
std::vector<std::string> FilesIn(std::string_view folder);

/// The names of all files in the storage folder, with their sub-folders.
std::vector<std::string> AllFiles();

/// Deletes the files directly in the storage folder. Sub-folders stay.
void EraseEverything();

/// Whether fewer than two files lie directly in the storage folder.
bool IsStorageEmpty();

}  // namespace lumo::shell::StorageManager
