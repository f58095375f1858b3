#include "engine/system/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/system/Log.h"

namespace lumo {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

void SyncFolderOf(const std::string& path) {
  const int folder = open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::string bytes;
  std::array<char, 1 << 16> chunk;
  ssize_t count = 0;
  while ((count = read(file, chunk.data(), chunk.size())) > 0 || (count < 0 && errno == EINTR)) {
    if (count > 0) bytes.append(chunk.data(), count);
  }
  close(file);
  if (count < 0) return std::nullopt;
  return bytes;
}

bool WriteFile(const std::string& path, std::string_view bytes, Durability durability) {
  std::error_code ignored;  // A folder that cannot be made shows when the file is opened.
  fs::create_directories(fs::path(path).parent_path(), ignored);

  const std::string draft = fmt::format("{}.{}.tmp", path, gettid());
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  bool done = file >= 0 && WriteAll(file, bytes) && (durability == Durability::Scratch || fsync(file) == 0);
  if (file >= 0) done = close(file) == 0 && done;
  if (done && rename(draft.c_str(), path.c_str()) == 0) {
    // The new name is only on the disk once its folder is.
    if (durability == Durability::SurvivesPowerLoss) SyncFolderOf(path);
    return true;
  }

  LogWarning("cannot write {}: {}", path, std::generic_category().message(errno));
  unlink(draft.c_str());
  return false;
}

bool IsSafeRelativePath(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
  const fs::path path(name);
  return std::find(path.begin(), path.end(), "..") == path.end();
}

std::string ProgramDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

TemporaryDir::TemporaryDir() : path(fs::temp_directory_path() / "lumo-XXXXXX") {
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
}

TemporaryDir::~TemporaryDir() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace lumo
