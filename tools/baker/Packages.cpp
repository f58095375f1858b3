/*
 * Gathers the entries of all packages and writes those that changed. An entry comes with its
 * bytes, or with a key and a function that makes them when needed. Write compares a digest of the
 * keys with the one on disk, makes what is missing in parallel, and then writes the files.
 * RemoveOthers relies on `packages` being complete, as it deletes the files of packages not in it.
 */
#include "baker/Packages.h"

#include "baker/Parallel.h"
#include "baker/Sources.h"
#include "engine/assets/Package.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"

namespace lumo::baker {
namespace {

/// Beside each package lies the digest of what it was made from.
constexpr std::string_view kDigestExtension = ".digest";

std::string CatalogueText(std::map<std::string, std::map<std::string, std::string>> catalogues) {
  Json all = Json::Object();
  for (const char* kind : {"templates", "scenes", "sprites", "sounds", "misc"}) {
    Json list = Json::Array();
    // Indexing adds an empty map for a kind that has none, so each kind gets a list; the parameter
    // is a copy for that reason. A guid `kitchen/toaster` is listed with the name `toaster`.
    for (const auto& [guid, path] : catalogues[kind]) {
      list.Add(Json::Object({{"name", guid.substr(guid.rfind('/') + 1)}, {"guid", guid}, {"path", path}}));
    }
    all.Set(kind, list);
  }
  return all.Dump();
}

void Replace(const std::filesystem::path& file, std::string_view bytes) {
  // This is no Mistake, so Attempt does not catch it.
  if (!WriteFile(file, bytes, Durability::Scratch)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void Packages::Add(const std::string& package, const std::string& entry, std::string bytes) {
  // The key is made from the bytes, so a change in them changes the package's digest.
  const Key key = Key("bytes", 1).Add(bytes);
  const std::lock_guard lock(mutex);
  packages[package].entries.insert_or_assign(entry, Entry{key, nullptr, std::move(bytes)});
}

// The key must cover everything that the result of `make` depends on, or a change would leave the
// digest as it was and the package unwritten.
void Packages::Add(const std::string& package, const std::string& entry, const Key& key, Make make) {
  const std::lock_guard lock(mutex);
  packages[package].entries.insert_or_assign(entry, Entry{key, std::move(make), ""});
}

void Packages::List(const std::string& package, const std::string& catalogue, const std::string& guid,
                    const std::string& entry) {
  const std::lock_guard lock(mutex);
  packages[package].catalogues[catalogue][guid] = entry;
}

std::vector<std::string> Packages::Names() const {
  std::vector<std::string> names = NamesOf(packages);
  std::erase(names, kTestsPackage);
  return names;
}

std::filesystem::path Packages::FileOf(const std::string& package, std::string_view extension) const {
  return (package == kTestsPackage ? testsFolder : folder) / (package + std::string(extension));
}

void Packages::Write(const Cache& cache, Mistakes& mistakes) {
  if (mistakes.Any()) return;
  std::vector<std::pair<std::string, std::string>> changed;
  std::vector<Entry*> unmade;
  for (auto& [package, contents] : packages) {
    // The catalogue is an entry named like its package. It must be added before the digest is
    // taken, or a change in it would go unnoticed.
    Add(package, package, CatalogueText(contents.catalogues));
    // The encoded sample stands for the file format: if Encode writes it differently, each digest
    // changes and the packages are written anew.
    Key digest = Key("package", 1).Add(Package::Encode({{"format", "sample"}}));
    for (const auto& [path, entry] : contents.entries) digest.Add(path).Add(entry.key);
    const bool isThere = std::filesystem::exists(FileOf(package, Package::kExtension));
    if (isThere && ReadFile(FileOf(package, kDigestExtension)) == digest.Hex()) continue;
    changed.emplace_back(package, digest.Hex());
    for (auto& [path, entry] : contents.entries) {
      // The pointers stay valid because the nodes of a std::map do not move.
      if (entry.make) unmade.push_back(&entry);
    }
  }
  ParallelFor(unmade.size(), [&](size_t i) {
    Entry& entry = *unmade[i];
    // Each call touches an entry of its own, so no lock is needed. Taking `make` out leaves it
    // null, which marks the bytes as made.
    mistakes.Attempt([&] { entry.bytes = cache.Get(entry.key, std::exchange(entry.make, nullptr)); });
  });
  // If one entry failed, no package is written and the files on disk stay as they were.
  if (mistakes.Any()) return;
  ParallelFor(changed.size(), [&](size_t i) { WritePackage(changed[i].first, changed[i].second); });
}

void Packages::WritePackage(const std::string& package, const std::string& digest) const {
  std::map<std::string, std::string> entries;
  for (const auto& [path, entry] : packages.at(package).entries) entries.emplace(path, entry.bytes);
  // Without the old digest, a bake that is interrupted here cannot pass for a finished one.
  std::filesystem::remove(FileOf(package, kDigestExtension));
  Replace(FileOf(package, Package::kExtension), Package::Encode(entries));
  Replace(FileOf(package, kDigestExtension), digest);
}

void Packages::RemoveOthers() const {
  std::error_code noSuchFolder;
  // With the error code, a missing folder gives an empty iteration instead of an exception.
  for (const auto& file : std::filesystem::directory_iterator(folder, noSuchFolder)) {
    const std::string extension = file.path().extension();
    const bool isOurs = extension == Package::kExtension || extension == kDigestExtension;
    if (isOurs && !packages.contains(file.path().stem())) std::filesystem::remove(file);
  }
}

}  // namespace lumo::baker
