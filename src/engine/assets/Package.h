#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumo {

/// An asset package is missing or damaged; what() is one line for the player.
class PackageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A file NAME.pack of byte entries by path. The entry NAME is its catalogue, as JSON:
/// {"templates": [{"name": ..., "guid": ..., "path": ...}], "scenes": [...], "sprites": [...], "sounds": [...],
/// "misc": [...]}.
class Package {
 public:
  static constexpr std::string_view kExtension = ".pack";

  /// Maps the file into memory. Throws PackageError.
  static std::unique_ptr<Package> Open(const std::string& file);

  /// A package that came as bytes, such as a download. Throws PackageError.
  static std::unique_ptr<Package> FromBytes(std::string name, std::string bytes);

  /// The bytes of a package file with these entries.
  static std::string Encode(const std::map<std::string, std::string>& entries);

  const std::string& Name() const { return name; }

  Package(const Package&) = delete;
  Package& operator=(const Package&) = delete;
  ~Package();

  /// Valid for as long as the package.
  std::optional<std::string_view> Read(std::string_view path) const;

  /// Bytes that Read gave, read from the file into `buffer` where the package is a file, so that they map nothing of
  /// it; else the bytes themselves. Valid until `buffer` changes. None if the file no longer holds them.
  std::optional<std::string_view> Copy(std::string_view bytes, std::vector<char>& buffer) const;

  /// All entries' paths, sorted.
  std::vector<std::string_view> Paths() const;

  /// Lets the system take back the pages of a mapped file that have been read: they are read again from the file
  /// when next needed, and what Read gave stays valid.
  void GiveBackPages() const;

  /// The same, only if something was read since the pages were last given back.
  void GiveBackPagesIfRead() const;

  /// Tells that bytes which Read gave have been read again, so that their pages are given back with the next.
  void NoteRead() const { readSinceGivenBack = true; }

  /// Gives back at once the pages of bytes that Read gave and that have just been read, with those that the system
  /// brought in around them, without waiting for the rest: what is unpacked in one frame need not all be resident.
  void GiveBackPagesOf(std::string_view bytes) const;

 private:
  Package(std::string name, std::shared_ptr<const void> storage, std::string_view bytes);

  std::string name;
  std::shared_ptr<const void> storage;
  std::span<const char> mapped;  // of a file, not of bytes in memory
  int file = -1;                 // the one mapped, open to read
  mutable std::atomic<bool> readSinceGivenBack = false;
  std::string paths;  // of the entries, so that finding one reads nothing of the file
  std::unordered_map<std::string_view, std::string_view> entries;
};

}  // namespace lumo
