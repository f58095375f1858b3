/*
 * Reads, replaces, lists and deletes files below a root folder without following links there. A
 * name is first split into parts, then the folders are opened one by one from the root, and the
 * last step works on the file's own name relative to the open folder. Because that descriptor
 * stays open, swapping a folder on the path afterwards does not redirect the operation. Writing
 * goes through a draft beside the target that is renamed over it, and drafts left behind can be
 * cleared by their names. The free functions at the end take ordinary paths, and writing by path
 * reuses the same draft and rename.
 */
#include "engine/system/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <span>
#include <system_error>
#include <utility>

#include "engine/system/Log.h"

namespace lumo {
namespace {

namespace fs = std::filesystem;

// A single write may take only some of the bytes, so it goes on with the rest, and tries again
// when a signal interrupts it. On false, part of the bytes may already be in the file.
bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

/// A file descriptor, closed with its last owner.
class Handle {
 public:
  Handle() = default;
  explicit Handle(int fd) : fd(fd) {}
  Handle(Handle&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
  // After the swap the other handle holds the old descriptor and closes it when it is destroyed.
  Handle& operator=(Handle&& other) noexcept {
    std::swap(fd, other.fd);
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (fd >= 0) close(fd);
  }

  explicit operator bool() const { return fd >= 0; }
  int Get() const { return fd; }
  /// Closes it now, answering whether everything written reached the file.
  bool Close() { return close(std::exchange(fd, -1)) == 0; }

 private:
  int fd = -1;
};

// O_NOFOLLOW guards only the last part of a path, which is why folders are opened one part at a
// time.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// A pipe planted under a file's name must not hold the game up.
constexpr int kFileFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;

// Asked only after an open has failed, or for a log message, so it explains a refusal and does not
// decide it.
bool IsLink(int folder, const char* name) {
  struct stat status{};
  return fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

/// The parts of a name that lead somewhere, or none for a name that must not be used.
std::optional<std::vector<std::string>> PartsOf(std::string_view name) {
  if (!IsSafeRelativePath(name)) {
    if (!name.empty()) LogWarning("refused the file name \"{}\"", name);
    return std::nullopt;
  }
  // Single dots and the empty part after a trailing slash drop out: "a/./b/" gives "a" and "b",
  // and "." gives no parts at all.
  std::vector<std::string> parts;
  for (const fs::path& part : fs::path(name)) {
    if (!part.empty() && part != ".") parts.push_back(part);
  }
  return parts;
}

/// The folder reached from `root` through `parts`, never by a link; with `make`, making what is missing.
Handle OpenFolder(const std::string& root, std::span<const std::string> parts, bool make) {
  // The root is opened without O_NOFOLLOW, so it may itself be a link; only the parts below it may
  // not.
  Handle folder(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder && make && errno == ENOENT) {
    std::error_code ignored;  // Opening it again says whether it worked.
    fs::create_directories(root, ignored);
    folder = Handle(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
  for (const std::string& part : parts) {
    if (!folder) break;
    Handle inner(openat(folder.Get(), part.c_str(), kFolderFlags));
    // EEXIST means that someone else made the entry since the first try. The second open then
    // decides whether it is a real folder.
    if (!inner && make && errno == ENOENT && (mkdirat(folder.Get(), part.c_str(), 0777) == 0 || errno == EEXIST)) {
      inner = Handle(openat(folder.Get(), part.c_str(), kFolderFlags));
    }
    if (!inner && IsLink(folder.Get(), part.c_str())) LogWarning("refused to follow the link {} in {}", part, root);
    // The parent moves into inner and is closed at the end of this round. If the open failed,
    // folder is now empty, the next round stops, and the caller gets an empty handle.
    folder = std::move(inner);
  }
  return folder;
}

/// The folder that holds the file, and the file's own name in it.
std::pair<Handle, std::string> OpenHolder(const std::string& root, std::string_view name, bool make) {
  std::optional<std::vector<std::string>> parts = PartsOf(name);
  // For "saves/a/b.dat" the folder is "saves/a" and the leaf "b.dat". A name that is refused or
  // has no parts gives an empty handle, which callers must check before they use the leaf.
  if (!parts || parts->empty()) return {};
  std::string leaf = std::move(parts->back());
  parts->pop_back();
  return {OpenFolder(root, *parts, make), std::move(leaf)};
}

void RefusedLinkAt(const Handle& folder, const std::string& leaf, std::string_view name, const std::string& root) {
  if (IsLink(folder.Get(), leaf.c_str())) LogWarning("refused to follow the link {} in {}", name, root);
}

// Matches the names that Write gives its drafts. "save.dat.4711.tmp" loses its ending and has only
// digits after the last dot, so it is one; "notes.tmp" has no dot left and is not.
bool IsDraft(std::string_view name) {
  if (!name.ends_with(SafeFolder::kDraftEnding)) return false;
  name.remove_suffix(SafeFolder::kDraftEnding.size());
  const std::size_t dot = name.rfind('.');
  return dot != std::string_view::npos && dot + 1 < name.size() &&
         name.find_first_not_of("0123456789", dot + 1) == std::string_view::npos;
}

}  // namespace

std::optional<std::string> SafeFolder::Read(std::string_view name, std::size_t largest) const {
  const auto [folder, leaf] = OpenHolder(root, name, false);
  if (!folder) return std::nullopt;
  Handle file(openat(folder.Get(), leaf.c_str(), O_RDONLY | kFileFlags));
  if (!file) {
    RefusedLinkAt(folder, leaf, name, root);
    return std::nullopt;
  }
  struct stat status{};
  // The check is made on the open descriptor, so what was checked is also what is read, even if
  // the name is given to another file meanwhile.
  if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  if (static_cast<std::size_t>(status.st_size) > largest) {
    LogWarning("{} in {} is larger than {} bytes", name, root, largest);
    return std::nullopt;
  }
  std::string bytes;
  std::array<char, 1 << 16> chunk;
  ssize_t count = 0;
  // A count of 0 is the end of the file. An interrupted read is repeated, and another error ends
  // the loop with a negative count, which discards what was read.
  while ((count = read(file.Get(), chunk.data(), chunk.size())) > 0 || (count < 0 && errno == EINTR)) {
    if (count > 0) bytes.append(chunk.data(), count);
    if (bytes.size() > largest) return std::nullopt;  // it grew while being read
  }
  if (count < 0) return std::nullopt;
  return bytes;
}

bool SafeFolder::Write(std::string_view name, std::string_view bytes, Durability durability) const {
  const auto [folder, leaf] = OpenHolder(root, name, true);
  if (!folder) {
    LogWarning("cannot write {} in {}", name, root);
    return false;
  }
  // The thread's id keeps two threads that write the same file from sharing a draft. It lies in
  // the target's own folder because a rename replaces in one step only within one file system.
  const std::string draft = fmt::format("{}.{}{}", leaf, gettid(), kDraftEnding);
  constexpr int kDraftFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  Handle file(openat(folder.Get(), draft.c_str(), kDraftFlags, 0666));
  // A draft that a kill left, or anything else planted under its name, goes: the link, not what it leads to.
  if (!file && errno == EEXIST && unlinkat(folder.Get(), draft.c_str(), 0) == 0) {
    file = Handle(openat(folder.Get(), draft.c_str(), kDraftFlags, 0666));
  }
  // The bytes must reach the disk before the rename; otherwise a power loss could leave the new
  // name on incomplete content. Scratch writes skip that wait.
  bool done = file && WriteAll(file.Get(), bytes) && (durability == Durability::Scratch || fsync(file.Get()) == 0);
  // Close stands first so that it runs even after a failed write, and since closing can report a
  // late write error, it counts too.
  if (file) done = file.Close() && done;
  if (done && renameat(folder.Get(), draft.c_str(), folder.Get(), leaf.c_str()) == 0) {
    // The new name is only on the disk once its folder is.
    if (durability == Durability::SurvivesPowerLoss) fsync(folder.Get());
    return true;
  }
  LogWarning("cannot write {} in {}: {}", name, root, std::generic_category().message(errno));
  unlinkat(folder.Get(), draft.c_str(), 0);
  return false;
}

std::optional<std::size_t> SafeFolder::Append(std::string_view name, std::string_view bytes) const {
  const auto [folder, leaf] = OpenHolder(root, name, true);
  if (!folder) return std::nullopt;
  // O_APPEND puts each write at the file's current end, whatever its size was when it was opened.
  const Handle file(openat(folder.Get(), leaf.c_str(), O_WRONLY | O_APPEND | O_CREAT | kFileFlags, 0666));
  struct stat status{};
  if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    if (!file) RefusedLinkAt(folder, leaf, name, root);
    return std::nullopt;
  }
  if (!WriteAll(file.Get(), bytes)) return std::nullopt;
  // The size was taken before writing, so it is where the new bytes begin if nobody else appends
  // meanwhile: 120 for a file that held 120 bytes, 0 for a new one.
  return static_cast<std::size_t>(status.st_size);
}

bool SafeFolder::Rename(std::string_view from, std::string_view to) const {
  const auto [fromFolder, fromLeaf] = OpenHolder(root, from, false);
  // The folders of the new name are made even if the old file turns out to be missing. A file
  // already under the new name is replaced.
  const auto [toFolder, toLeaf] = OpenHolder(root, to, true);
  return fromFolder && toFolder && renameat(fromFolder.Get(), fromLeaf.c_str(), toFolder.Get(), toLeaf.c_str()) == 0;
}

bool SafeFolder::Remove(std::string_view name) const {
  const auto [folder, leaf] = OpenHolder(root, name, false);
  // A link goes itself; what it leads to stays.
  return folder && unlinkat(folder.Get(), leaf.c_str(), 0) == 0;
}

bool SafeFolder::IsFile(std::string_view name) const {
  const auto [folder, leaf] = OpenHolder(root, name, false);
  struct stat status{};
  // The entry itself is examined, so a link to a plain file answers false.
  if (!folder || fstatat(folder.Get(), leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (S_ISLNK(status.st_mode)) LogWarning("refused to follow the link {} in {}", name, root);
  return S_ISREG(status.st_mode);
}

namespace {

/// What lies in the folder, never by a link, with `visit` called for each plain file and each folder by name.
void ListIn(const Handle& folder, const std::function<void(const std::string&, bool isFolder)>& visit) {
  // closedir also closes the descriptor it was given, so it gets a duplicate and the handle keeps
  // its own. Both share one reading position, so a folder must be opened anew to be listed again.
  DIR* listing = fdopendir(dup(folder.Get()));
  if (!listing) return;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat status{};
    if (fstatat(folder.Get(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)) visit(std::string(name), S_ISDIR(status.st_mode));
  }
  closedir(listing);
}

void AllFilesIn(const Handle& folder, const std::string& prefix, std::vector<std::string>& files, int depth) {
  constexpr int kDeepest = 16;
  // Sub-folders are collected first and entered once the listing is closed, so fewer descriptors
  // are open at a time on the way down.
  std::vector<std::string> inner;
  ListIn(folder, [&](const std::string& name, bool isFolder) {
    if (isFolder) {
      inner.push_back(name);
    } else {
      files.push_back(prefix + name);
    }
  });
  // The starting folder has depth 0. Files at depth 16 are still listed, but folders below that
  // are not entered, which bounds the recursion and the open descriptors.
  if (depth >= kDeepest) return;
  for (const std::string& name : inner) {
    // If the folder was removed or replaced by a link since it was listed, the open fails and it
    // is passed over.
    if (const Handle below(openat(folder.Get(), name.c_str(), kFolderFlags)); below) {
      AllFilesIn(below, prefix + name + "/", files, depth + 1);
    }
  }
}

Handle OpenNamedFolder(const std::string& root, std::string_view name) {
  // An empty name means the root here, whereas PartsOf would refuse it.
  const std::optional<std::vector<std::string>> parts = name.empty() ? std::vector<std::string>() : PartsOf(name);
  return parts ? OpenFolder(root, *parts, false) : Handle();
}

}  // namespace

std::vector<std::string> SafeFolder::Files(std::string_view name) const {
  std::vector<std::string> files;
  if (const Handle folder = OpenNamedFolder(root, name)) {
    ListIn(folder, [&](const std::string& file, bool isFolder) {
      if (!isFolder) files.push_back(file);
    });
  }
  // The system lists entries in no particular order; sorting gives callers the same order each
  // time.
  std::ranges::sort(files);
  return files;
}

std::vector<std::string> SafeFolder::AllFiles(std::string_view name) const {
  std::vector<std::string> files;
  if (const Handle folder = OpenNamedFolder(root, name)) AllFilesIn(folder, "", files, 0);
  std::ranges::sort(files);
  return files;
}

void SafeFolder::ClearDrafts() const {
  // A draft is known by its name alone, so one that another thread is still writing would go too,
  // and its rename would fail. Call this while no writes are under way.
  for (const std::string& name : AllFiles()) {
    if (IsDraft(fs::path(name).filename().string()) && Remove(name)) {
      LogInfo("removed {} from {}, left by a write that was cut short", name, root);
    }
  }
}

std::optional<std::string> ReadFile(const std::string& path) {
  // Unlike SafeFolder::Read, this follows links and sets no limit on the size.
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
  const fs::path whole(path);
  // "saves/a.dat" is written as "a.dat" with "saves" as the root, and a bare "a.dat" goes to the
  // current folder. Links within the folder's path are followed, since they belong to the root.
  const fs::path folder = whole.has_parent_path() ? whole.parent_path() : ".";
  return SafeFolder(folder).Write(whole.filename().string(), bytes, durability);
}

bool IsSafeRelativePath(std::string_view name) {
  // System calls end a name at its first zero byte, so with one inside, the name checked and the
  // name opened would differ.
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
  const fs::path path(name);
  // Whole parts are compared: "a/../b" is refused, while "a..b" is an ordinary name.
  return std::find(path.begin(), path.end(), "..") == path.end();
}

std::string ProgramDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

TemporaryDir::TemporaryDir() : path(fs::temp_directory_path() / "lumo-XXXXXX") {
  // mkdtemp replaces the X letters in place, so path then holds the real name.
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
}

TemporaryDir::~TemporaryDir() {
  // With an error code remove_all reports failure instead of throwing, which a destructor must not
  // do.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace lumo
