#include "engine/assets/Package.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>

namespace lumo {
namespace {

// The file: magic, number of entries, then each entry's path length, path and size, then the entries' bytes in order.
constexpr std::string_view kMagic = "LUMOPAK1";

void AppendNumber(std::string& out, std::size_t number) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(number >> shift);
}

class Cursor {
 public:
  Cursor(std::string_view bytes, const std::string& package)
      : rest(bytes), damaged("The asset package \"" + package + "\" is damaged. Please install the game again.") {}

  void Expect(bool condition) const {
    if (!condition) throw PackageError(damaged);
  }

  std::string_view Bytes(std::size_t count) {
    Expect(count <= rest.size());
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  std::uint32_t Number() {
    std::uint32_t number = 0;
    for (int shift = 0; const char byte : Bytes(4)) {
      number |= std::uint32_t{static_cast<std::uint8_t>(byte)} << shift;
      shift += 8;
    }
    return number;
  }

  bool AtEnd() const { return rest.empty(); }

 private:
  std::string_view rest;
  std::string damaged;
};

}  // namespace

Package::Package(std::string name, std::shared_ptr<const void> storage, std::string_view bytes)
    : name(std::move(name)), storage(std::move(storage)) {
  Cursor cursor(bytes, this->name);
  cursor.Expect(cursor.Bytes(kMagic.size()) == kMagic);
  std::vector<std::pair<std::string_view, std::uint32_t>> index;
  for (std::uint32_t left = cursor.Number(); left > 0; --left) {
    const std::string_view path = cursor.Bytes(cursor.Number());
    index.emplace_back(path, cursor.Number());
  }
  std::size_t pathBytes = 0;
  for (const auto& [path, size] : index) pathBytes += path.size();
  paths.reserve(pathBytes);  // never grown again, so the keys below stay where they are
  entries.reserve(index.size());
  for (const auto& [path, size] : index) {
    const std::string_view key(paths.data() + paths.size(), path.size());
    paths += path;
    entries[key] = cursor.Bytes(size);
  }
  cursor.Expect(cursor.AtEnd());
}

std::unique_ptr<Package> Package::Open(const std::string& file) {
  const std::string name = std::filesystem::path(file).stem();
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) throw PackageError("The asset package " + file + " is missing. Please install the game again.");
  const auto size = static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END));
  void* memory = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
  if (memory == MAP_FAILED) {
    close(descriptor);
    return FromBytes(name, {});
  }
  std::shared_ptr<void> mapping(memory, [size](void* mapped) { munmap(mapped, size); });
  std::unique_ptr<Package> package;
  try {
    package.reset(new Package(name, std::move(mapping), {static_cast<const char*>(memory), size}));
  } catch (...) {
    close(descriptor);
    throw;
  }
  package->mapped = {static_cast<const char*>(memory), size};
  package->file = descriptor;
  // The index has been copied out; the file's pages are read again as its entries are.
  package->GiveBackPages();
  return package;
}

Package::~Package() {
  if (file >= 0) close(file);
}

std::optional<std::string_view> Package::Copy(std::string_view bytes, std::vector<char>& buffer) const {
  if (file < 0) return bytes;
  const auto begin = reinterpret_cast<std::uintptr_t>(mapped.data());
  const auto from = reinterpret_cast<std::uintptr_t>(bytes.data());
  if (from < begin || from - begin > mapped.size() || bytes.size() > mapped.size() - (from - begin)) {
    return std::nullopt;
  }
  if (buffer.size() < bytes.size()) buffer.resize(bytes.size());
  const auto offset = static_cast<off_t>(from - begin);
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t got = pread(file, buffer.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return std::nullopt;  // an error, or the file has become shorter since it was opened
    done += static_cast<std::size_t>(got);
  }
  return std::string_view(buffer.data(), bytes.size());
}

void Package::GiveBackPages() const {
  // A private mapping that is only read holds nothing that the file does not: its pages can always be read again.
  readSinceGivenBack = false;
  if (!mapped.empty()) madvise(const_cast<char*>(mapped.data()), mapped.size(), MADV_DONTNEED);
}

void Package::GiveBackPagesOf(std::string_view bytes) const {
  // A fault in a mapped file maps the pages around it too: 64 KB, or on newer kernels as much of the cached block that
  // holds it as lies in the same 2 MB of addresses. So the span given back is widened to that; what lies beside it is
  // read again from the system's cache when it is next needed.
  constexpr std::uintptr_t kAround = 2 << 20;
  const auto begin = reinterpret_cast<std::uintptr_t>(mapped.data());
  const std::uintptr_t end = begin + mapped.size();
  const auto from = reinterpret_cast<std::uintptr_t>(bytes.data());
  if (mapped.empty() || from < begin || from + bytes.size() > end) return;
  const std::uintptr_t first = std::max(begin, from & ~(kAround - 1));
  const std::uintptr_t last = std::min(end, (from + bytes.size() + kAround - 1) & ~(kAround - 1));
  // The mapping begins on a page, and so does `first`.
  madvise(const_cast<char*>(mapped.data()) + (first - begin), last - first, MADV_DONTNEED);
}

void Package::GiveBackPagesIfRead() const {
  if (readSinceGivenBack.exchange(false)) GiveBackPages();
}

std::unique_ptr<Package> Package::FromBytes(std::string name, std::string bytes) {
  const auto kept = std::make_shared<const std::string>(std::move(bytes));
  return std::unique_ptr<Package>(new Package(std::move(name), kept, *kept));
}

std::string Package::Encode(const std::map<std::string, std::string>& entries) {
  std::string out(kMagic);
  AppendNumber(out, entries.size());
  for (const auto& [path, bytes] : entries) {
    AppendNumber(out, path.size());
    out += path;
    AppendNumber(out, bytes.size());
  }
  for (const auto& [path, bytes] : entries) out += bytes;
  return out;
}

std::optional<std::string_view> Package::Read(std::string_view path) const {
  const auto found = entries.find(path);
  if (found == entries.end()) return std::nullopt;
  readSinceGivenBack = true;
  return found->second;
}

std::vector<std::string_view> Package::Paths() const {
  std::vector<std::string_view> paths;
  paths.reserve(entries.size());
  for (const auto& [path, bytes] : entries) paths.push_back(path);
  std::ranges::sort(paths);
  return paths;
}

}  // namespace lumo
