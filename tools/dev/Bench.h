#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lumo::dev {

/// Prints one `name value unit` line of `bench`.
void PrintFigure(std::string_view name, double value, std::string_view unit);

/// At namespace scope in tests/bench: adds a measurement to `bench`. No engine is running when it is called.
class Measurement {
 public:
  Measurement(std::string name, std::function<void()> measure);
};

/// Runs the measurements whose name contains the text, in the order of their names.
void RunMeasurements(std::string_view filter);

}  // namespace lumo::dev
