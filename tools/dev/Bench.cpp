#include "dev/Bench.h"

#include <fmt/core.h>

#include <map>

namespace lumo::dev {
namespace {

std::map<std::string, std::function<void()>>& Measurements() {
  static std::map<std::string, std::function<void()>> byName;
  return byName;
}

}  // namespace

void PrintFigure(std::string_view name, double value, std::string_view unit) {
  fmt::print("{} {:.4g} {}\n", name, value, unit);
  std::fflush(stdout);
}

Measurement::Measurement(std::string name, std::function<void()> measure) {
  Measurements().emplace(std::move(name), std::move(measure));
}

void RunMeasurements(std::string_view filter) {
  for (const auto& [name, measure] : Measurements()) {
    if (name.find(filter) != std::string::npos) measure();
  }
}

}  // namespace lumo::dev
