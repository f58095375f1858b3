#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace lumo::baker {

/// A digest of everything that a baked result depends on.
class Key {
 public:
  /// Raise `version` whenever the stage gives other bytes for the same input.
  Key(std::string_view stage, int version);

  Key& Add(std::string_view bytes);
  Key& Add(double number);
  Key& Add(const Key& other) { return Add(other.Hex()); }

  std::string Hex() const;

 private:
  uint64_t high = 0;
  uint64_t low = 0;
};

/// Baked results by key, in a folder that any number of threads, bakers and checkouts may share.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : folder(std::move(folder)) {}

  /// $LUMO_BAKE_CACHE, else lumo-world in the user's cache folder.
  static std::filesystem::path DefaultFolder();

  /// What is stored under `key`; else what `make` returns, which is then stored.
  std::string Get(const Key& key, const std::function<std::string()>& make) const;

 private:
  std::filesystem::path folder;
};

}  // namespace lumo::baker
