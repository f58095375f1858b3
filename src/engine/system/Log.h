#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace lumo {

/// Lines below Warning, or below the level that the variable LUMO_LOG names, are dropped.
enum class LogLevel { Debug, Info, Warning, Error };

namespace detail {
void Log(LogLevel level, fmt::string_view format, fmt::format_args args);
void ReportError(fmt::string_view format, fmt::format_args args);
}  // namespace detail

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  detail::Log(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  detail::Log(LogLevel::Info, format, fmt::make_format_args(args...));
}

/// For trouble that comes from outside, such as a damaged file or a full disk.
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  detail::Log(LogLevel::Warning, format, fmt::make_format_args(args...));
}

/// For a fault in our own code or content. The game goes on, but tests and the developer's tool fail.
template <class... Args>
void ReportError(fmt::format_string<Args...> format, Args&&... args) {
  detail::ReportError(format, fmt::make_format_args(args...));
}

/// The errors reported in this run since the last call.
std::vector<std::string> TakeErrors();

}  // namespace lumo
