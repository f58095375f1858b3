#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {
class Sprite;
}

namespace lumo::platform {

/// The text with this id in the device's language; the fallback if there is none, or the plug-in has not started.
std::string Localized(std::string_view id, std::string_view fallback);

/// One language of the table.
class LocalizationData {
 public:
  LocalizationData() = default;

  /// Throws std::invalid_argument if the table is malformed.
  LocalizationData(const std::vector<std::string_view>& rows, std::string_view language);

  /// Null for an empty cell.
  const std::string* Find(std::string_view column, std::string_view id) const;

 private:
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> data;  // by column, then id
};

/// Answers from a table of "~"-separated cells: in the device's language, else in English, else with the fallback.
class LocalizationManager {
 public:
  /// Stands for the device's language.
  static constexpr std::string_view kUnknown = "Unknown";

  /// A malformed table is logged, and leaves every answer to the fallback.
  void LoadData(std::string_view table, std::string_view language = kUnknown);
  bool IsReady() const { return isReady; }

  std::string GetText(std::string_view id, std::string_view fallback) const;

  /// A font is the path of its package entry.
  std::string GetFont(std::string_view id, std::string_view fallback) const;
  Sprite GetSprite(std::string_view id, const Sprite& fallback) const;

 private:
  const std::string* Get(std::string_view column, std::string_view id) const;

  LocalizationData localizationData_2;
  LocalizationData defLocalizationData;
  bool isReady = false;
};

}  // namespace lumo::platform
