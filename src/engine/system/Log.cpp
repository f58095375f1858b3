/*
 * Writes log lines to stderr through one spdlog logger, and keeps reported errors in a Service
 * until TakeErrors collects them. The logger lasts as long as the process, while the kept errors
 * go with the services.
 */
#include "engine/system/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <cstdlib>
#include <utility>

#include "engine/system/Service.h"

namespace lumo {
namespace {

/// An error in an update repeats sixty times a second; the first ones tell the story.
constexpr std::size_t kMaxKeptErrors = 100;

struct Errors {
  std::vector<std::string> lines;
};

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  // Indexed by LogLevel, so both must keep the same order.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    spdlog::logger made("lumo", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    const char* wanted = std::getenv("LUMO_LOG");
    // spdlog reads an unknown name as "off", which silences errors too; they are still kept.
    made.set_level(wanted ? spdlog::level::from_str(wanted) : spdlog::level::warn);
    made.set_pattern("%l: %v");
    return made;
  }();
  return logger;
}

}  // namespace

void detail::Log(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // The level is tested first to spare the formatting. The "{}" keeps braces in the finished text
  // from being read as a format.
  if (Logger().should_log(ToSpdlog(level))) Logger().log(ToSpdlog(level), "{}", fmt::vformat(format, args));
}

void detail::ReportError(fmt::string_view format, fmt::format_args args) {
  std::vector<std::string>& lines = Service<Errors>().lines;
  std::string line = fmt::vformat(format, args);
  // A repeated or surplus line is neither printed nor kept until TakeErrors empties the list.
  if (lines.size() >= kMaxKeptErrors || std::ranges::find(lines, line) != lines.end()) return;
  Logger().error("{}", line);
  lines.push_back(std::move(line));
}

std::vector<std::string> TakeErrors() { return std::exchange(Service<Errors>().lines, {}); }

}  // namespace lumo
