#pragma once

#include <string>
#include <string_view>

#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/Service.h"

namespace lumo {

/// The key-value store, as a Service. A change reaches the disk by the end of its frame. A value that cannot be read as
/// what is asked for gives the fallback, and a damaged file counts as an empty one.
class Settings {
 public:
  Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  ~Settings() { Save(); }

  bool Has(std::string_view key) const { return values.Has(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, value); }
  void Remove(std::string_view key);

  /// Writes the changes now.
  void Save();

  static constexpr int kFramesBetweenTries = 300;  // after a refused write, five seconds
  /// Far beyond what the game writes; a larger file counts as damaged.
  static constexpr std::size_t kLargestFile = std::size_t{1} << 20;

 private:
  void Set(std::string_view key, Json value);
  /// At the end of each frame; after a refused write, a full disk is not asked again at once.
  void SaveSoon();

  SafeFolder folder;
  Json values;
  bool changed = false;
  int framesUntilRetry = 0;
};

}  // namespace lumo
