/*
 * Keeps a registry of named measurements, filled by Measurement objects, and runs them.
 * RunMeasurements starts this same program again for each match; the child finds its measurement
 * by name in RunMeasurement. The start time travels in an environment variable, from which
 * MillisecondsSinceStart works out the age of the child.
 */
#include "dev/Bench.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX declares it nowhere

namespace lumo::dev {
namespace {

using Clock = std::chrono::steady_clock;

/// Where the parent tells its child when it started it, on the clock that all processes share.
constexpr const char* kStartVariable = "LUMO_BENCH_STARTED_NS";

// Built on first use, because Measurement objects at namespace scope register before main, in no
// fixed order between source files.
std::map<std::string, std::function<void()>>& Measurements() {
  static std::map<std::string, std::function<void()>> byName;
  return byName;
}

/// Answers the child's exit code.
int RunInNewProcess(const std::string& name) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<std::string> arguments = {"lumo-tool", "bench", "--alone", name};
  // These pointers lead into the strings of `arguments`, which must stay unchanged until the
  // spawn.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // Written in the clock's own ticks, which MillisecondsSinceStart reads back as the same duration
  // type.
  const std::string started = fmt::format("{}", Clock::now().time_since_epoch().count());
  setenv(kStartVariable, started.c_str(), 1);
  pid_t child = 0;
  if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return 1;
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal may interrupt the wait without the child having ended, so that case waits again.
    if (errno != EINTR) return 1;
  }
  // A child killed by a signal has no exit code and counts as failed.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

void PrintFigure(std::string_view name, double value, std::string_view unit) {
  fmt::print("{} {:.4g} {}\n", name, value, unit);
  std::fflush(stdout);
}

Measurement::Measurement(std::string name, std::function<void()> measure) {
  // If two measurements share a name, emplace keeps the one registered first.
  Measurements().emplace(std::move(name), std::move(measure));
}

int RunMeasurements(std::string_view filter) {
  int exitCode = 0;
  for (const auto& [name, measure] : Measurements()) {
    // An empty filter is found in any name, so it runs them all.
    if (name.find(filter) == std::string::npos) continue;
    if (RunInNewProcess(name) != 0) {
      std::cerr << "bench: " << name << " failed\n";
      exitCode = 1;
    }
  }
  return exitCode;
}

int RunMeasurement(const std::string& name) {
  const auto found = Measurements().find(name);
  if (found == Measurements().end()) {
    std::cerr << "bench: there is no measurement " << name << '\n';
    return 1;
  }
  try {
    found->second();
  } catch (const std::exception& error) {
    std::cerr << "bench: " << name << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}

double MillisecondsSinceStart() {
  const char* started = std::getenv(kStartVariable);
  if (!started) throw std::runtime_error("this process was not started by bench");
  const Clock::time_point start{Clock::duration(std::strtoll(started, nullptr, 10))};
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // The nearest rank, with no blending of neighbours: a share of 0.5 of five values gives
  // ceil(2.5) - 1 = 2, the third smallest.
  const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
  return values[std::clamp<std::size_t>(index, 0, values.size() - 1)];
}

}  // namespace lumo::dev
