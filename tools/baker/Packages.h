#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "baker/Cache.h"
#include "baker/Mistakes.h"

namespace lumo::baker {

/// Gathers what the stages bake, and writes the packages that changed. Safe to fill from several threads.
class Packages {
 public:
  using Make = std::function<std::string()>;

  /// The tests' package goes into `testsFolder`, all others into `folder`.
  Packages(std::filesystem::path folder, std::filesystem::path testsFolder)
      : folder(std::move(folder)), testsFolder(std::move(testsFolder)) {}

  void Add(const std::string& package, const std::string& entry, std::string bytes);

  /// An entry that is costly to make. `make` is only called, on any thread, if the cache has nothing under `key`;
  /// it may throw a `Mistake`.
  void Add(const std::string& package, const std::string& entry, const Key& key, Make make);

  /// Lists an entry in one of the package's catalogues: "templates", "scenes", "sprites", "sounds" or "misc".
  void List(const std::string& package, const std::string& catalogue, const std::string& guid,
            const std::string& entry);

  /// The names of those that ship.
  std::vector<std::string> Names() const;

  /// Writes each package that differs from its file, unless there is a mistake. May be called again after adding more.
  void Write(const Cache& cache, Mistakes& mistakes);

  /// Removes the files of packages that are no more.
  void RemoveOthers() const;

 private:
  struct Entry {
    Key key;
    Make make;
    std::string bytes;
  };
  struct Contents {
    std::map<std::string, Entry> entries;
    std::map<std::string, std::map<std::string, std::string>> catalogues;
  };

  std::filesystem::path FileOf(const std::string& package, std::string_view extension) const;
  void WritePackage(const std::string& package, const std::string& digest) const;

  std::filesystem::path folder, testsFolder;
  std::mutex mutex;
  std::map<std::string, Contents> packages;
};

}  // namespace lumo::baker
