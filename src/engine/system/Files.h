#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

/// The whole file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Whether a write must be on the disk before it counts as done.
enum class Durability { SurvivesPowerLoss, Scratch };

/// Replaces the file in one step, making its folders: whatever happens, the old or the new content is there, whole.
/// Logs a warning and answers false when it could not.
bool WriteFile(const std::string& path, std::string_view bytes, Durability durability = Durability::SurvivesPowerLoss);

/// A folder whose files are read, written, renamed and deleted only inside it. Names are relative and may have
/// sub-folders. A symbolic link on the way to a file, or in its place, is refused and logged, so that nothing planted
/// in the folder can lead outside it; so is a name that is empty, absolute or climbs with "..".
class SafeFolder {
 public:
  /// Files written are replaced in one step through a draft of this ending, which a kill may leave behind.
  static constexpr std::string_view kDraftEnding = ".tmp";

  explicit SafeFolder(std::string root) : root(std::move(root)) {}

  const std::string& Root() const { return root; }

  /// None when it is missing, not a plain file, or larger than `largest` bytes (which is logged).
  std::optional<std::string> Read(std::string_view name, std::size_t largest) const;
  /// As WriteFile, making the folders on the way.
  bool Write(std::string_view name, std::string_view bytes,
             Durability durability = Durability::SurvivesPowerLoss) const;
  /// Adds to the end of the file, making it. Answers the file's size before, or none.
  std::optional<std::size_t> Append(std::string_view name, std::string_view bytes) const;
  bool Rename(std::string_view from, std::string_view to) const;
  bool Remove(std::string_view name) const;
  bool IsFile(std::string_view name) const;
  /// The names of the plain files directly in that folder ("" for the folder itself).
  std::vector<std::string> Files(std::string_view folder = {}) const;
  /// The names of the plain files in that folder and all below it, from the folder, reached without a link.
  std::vector<std::string> AllFiles(std::string_view folder = {}) const;
  /// Deletes the drafts that a write cut short left, in the folder and all below it.
  void ClearDrafts() const;

 private:
  std::string root;
};

/// Whether a name that came from outside stays inside the folder it is joined to: not empty, not absolute, no "..".
bool IsSafeRelativePath(std::string_view name);

/// The folder of the running program.
std::string ProgramDir();

/// A new empty folder that is removed again with all it holds.
class TemporaryDir {
 public:
  TemporaryDir();
  TemporaryDir(const TemporaryDir&) = delete;
  TemporaryDir& operator=(const TemporaryDir&) = delete;
  ~TemporaryDir();

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

}  // namespace lumo
