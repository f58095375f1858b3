#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumo {

/// The whole file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Whether a write must be on the disk before it counts as done.
enum class Durability { SurvivesPowerLoss, Scratch };

/// Replaces the file in one step, making its folders: whatever happens, the old or the new content is there, whole.
/// Logs a warning and answers false when it could not.
bool WriteFile(const std::string& path, std::string_view bytes, Durability durability = Durability::SurvivesPowerLoss);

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
