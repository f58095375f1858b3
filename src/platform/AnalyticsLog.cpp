#include "platform/AnalyticsLog.h"

#include <filesystem>

#include "engine/system/Environment.h"

namespace lumo::platform {

AnalyticsLog::AnalyticsLog() {
  if (Env().dataDir.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(Env().dataDir, ignored);
  path = Env().dataDir + "/analytics.jsonl";
  file.open(path, std::ios::app | std::ios::ate);
}

void AnalyticsLog::LogEvent(std::string_view name, Json parameters) {
  Append(Json::Object({{"event", name}, {"parameters", std::move(parameters)}}));
}

void AnalyticsLog::SetUserProperty(std::string_view name, std::string_view value) {
  Append(Json::Object({{"property", name}, {"value", value}}));
}

void AnalyticsLog::Append(Json line) {
  if (file.tellp() >= static_cast<std::streamoff>(kFullBytes)) {
    file.close();
    std::error_code ignored;
    std::filesystem::rename(path, path + ".old", ignored);
    file.open(path, std::ios::trunc);
  }
  file << line.Set("time", Now().ToString()).Dump() << '\n' << std::flush;
}

std::vector<Json> AnalyticsLog::Events(std::string_view name) const {
  std::vector<Json> events;
  std::ifstream lines(path);
  for (std::string text; std::getline(lines, text);) {
    const Json line = Json::Parse(text).value_or(Json());
    if (line["event"].AsString() == name) events.push_back(line["parameters"]);
  }
  return events;
}

}  // namespace lumo::platform
