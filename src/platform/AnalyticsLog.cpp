/*
 * Appends events and user properties to one file as JSON lines, and reads events back by name.
 * Both kinds go through Append, which adds the time and moves a full file aside. Without a data
 * folder, writing does nothing and reading finds no events.
 */
#include "platform/AnalyticsLog.h"

#include "engine/system/Environment.h"
#include "engine/system/Strings.h"

namespace lumo::platform {

namespace {

constexpr std::string_view kFile = "analytics.jsonl";
constexpr std::string_view kOldFile = "analytics.jsonl.old";

}  // namespace

AnalyticsLog::AnalyticsLog() : folder(Env().dataDir) {}

bool AnalyticsLog::IsAvailable() const { return !folder.Root().empty(); }

void AnalyticsLog::LogEvent(std::string_view name, Json parameters) {
  Append(Json::Object({{"event", name}, {"parameters", std::move(parameters)}}));
}

void AnalyticsLog::SetUserProperty(std::string_view name, std::string_view value) {
  Append(Json::Object({{"property", name}, {"value", value}}));
}

void AnalyticsLog::Append(Json line) {
  if (!IsAvailable()) return;
  const std::string text = line.Set("time", Now().ToString()).Dump() + "\n";
  const std::optional<std::size_t> before = folder.Append(kFile, text);
  // With 262,000 bytes before and a line of 200, the sum passes 262,144, so the file is renamed
  // and the next line starts a new one.
  if (before && *before + text.size() >= kFullBytes) folder.Rename(kFile, kOldFile);
}

std::vector<Json> AnalyticsLog::Events(std::string_view name) const {
  std::vector<Json> events;
  const std::string text = IsAvailable() ? folder.Read(kFile, 2 * kFullBytes).value_or("") : "";
  for (const std::string_view row : SplitAt(text, '\n')) {
    // A row that does not parse, such as the empty one after the last newline, is passed over
    // without ending the read.
    const Json line = Json::Parse(row).value_or(Json());
    if (line["event"].AsString() == name) events.push_back(line["parameters"]);
  }
  return events;
}

}  // namespace lumo::platform
