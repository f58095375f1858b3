#pragma once

#include <string>
#include <string_view>

#include "platform/Module.h"

namespace lumo::platform {

/// Reports what the child does. Events can be sent at any time, whether or not this module exists or is ready.
///
///     AnalyticsManager::Builder("Tapped").Add("Name", Name()).Send();
class AnalyticsManager : public Module {
  LUMO_COMPONENT(AnalyticsManager, Module)

 public:
  /// One event. Names are trimmed and their blanks become underscores; values stay as they are.
  class [[nodiscard]] Builder {
   public:
    explicit Builder(std::string_view eventName);

    /// The value is a text, a number, or nothing.
    Builder& Add(std::string_view paramName, Json value = {});
    void Send();

   private:
    std::string name;
    Json parameters = Json::Object();
  };

  static void SetUserProperty(std::string_view name, std::string_view value);

  template <class... Args>
  static void Log(fmt::format_string<Args...> format, Args&&... args) {
    LogDebug(format, std::forward<Args>(args)...);
  }

  template <class... Args>
  static void LogError(fmt::format_string<Args...> format, Args&&... args) {
    LogWarning(format, std::forward<Args>(args)...);
  }

  Routine Init() override;
};

}  // namespace lumo::platform
