#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/Service.h"

namespace lumo::platform {

/// Stands in for an analytics service: one JSON line for each event in the data folder, from where nothing is sent.
class AnalyticsLog {
 public:
  /// A full file replaces the one before it, so that there are never more than two.
  static constexpr std::size_t kFullBytes = std::size_t{256} * 1024;

  AnalyticsLog();

  bool IsAvailable() const;
  void LogEvent(std::string_view name, Json parameters);
  void SetUserProperty(std::string_view name, std::string_view value);

  /// The parameters of each event of that name in the present file, oldest first.
  std::vector<Json> Events(std::string_view name) const;

 private:
  void Append(Json line);

  SafeFolder folder;
};

}  // namespace lumo::platform
