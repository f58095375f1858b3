/*
 * Hashes a stage's inputs into a key and keeps baked results on disk under it. Key folds each
 * input into a 128-bit state, and Hex writes that as the 32 digits from which Get forms the file's
 * path. A stored file is used only if the checksum at its end matches; otherwise Get calls `make`
 * and writes the result anew.
 */
#include "baker/Cache.h"

#include <fmt/format.h>
#include <xxhash.h>

#include <array>
#include <cstdlib>

#include "engine/system/Files.h"

namespace lumo::baker {
namespace {

/// Stored after each result, so that a file cut short by a crash is made again.
std::string Checksum(std::string_view bytes) { return fmt::format("{:016x}", XXH3_64bits(bytes.data(), bytes.size())); }

constexpr size_t kChecksumSize = 16;

}  // namespace

Key::Key(std::string_view stage, int version) { Add(stage).Add(version); }

// The old state is hashed together with the digest of the new bytes, so the order of calls and the
// split between them both count: "ab" then "c" gives another key than "a" then "bc".
Key& Key::Add(std::string_view bytes) {
  const XXH128_hash_t added = XXH3_128bits(bytes.data(), bytes.size());
  const std::array<uint64_t, 4> both{high, low, added.high64, added.low64};
  const XXH128_hash_t sum = XXH3_128bits(both.data(), sizeof both);
  high = sum.high64;
  low = sum.low64;
  return *this;
}

Key& Key::Add(double number) { return Add(fmt::format("{}", number)); }

std::string Key::Hex() const { return fmt::format("{:016x}{:016x}", high, low); }

std::filesystem::path Cache::DefaultFolder() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::filesystem::path(value ? value : "");
  };
  if (const auto chosen = variable("LUMO_BAKE_CACHE"); !chosen.empty()) return chosen;
  if (const auto caches = variable("XDG_CACHE_HOME"); !caches.empty()) return caches / "lumo-world";
  return variable("HOME") / ".cache" / "lumo-world";
}

std::string Cache::Get(const Key& key, const std::function<std::string()>& make) const {
  const std::string name = key.Hex();
  const std::filesystem::path path = folder / name.substr(0, 2) / name.substr(2);
  // An empty result is stored as its 16 checksum digits alone, so a shorter file counts as
  // missing.
  if (std::optional<std::string> stored = ReadFile(path); stored && stored->size() >= kChecksumSize) {
    const std::string checksum = stored->substr(stored->size() - kChecksumSize);
    stored->resize(stored->size() - kChecksumSize);
    if (checksum == Checksum(*stored)) return std::move(*stored);
  }
  std::string made = make();
  WriteFile(path, made + Checksum(made), Durability::Scratch);
  return made;
}

}  // namespace lumo::baker
