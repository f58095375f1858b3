#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumo::dev {

/// Prints one `name value unit` line of `bench`.
void PrintFigure(std::string_view name, double value, std::string_view unit);

/// At namespace scope in tests/bench: adds a measurement to `bench`. Each runs in a process of its own, so that what
/// one leaves behind in memory or caches weighs on no other. No engine is running when it is called.
class Measurement {
 public:
  Measurement(std::string name, std::function<void()> measure);
};

/// Runs the measurements whose name contains the text, in the order of their names, each in a new process. Answers
/// the exit code: not 0 when any of them failed.
int RunMeasurements(std::string_view filter);

/// Runs that one measurement in this process; what RunMeasurements starts.
int RunMeasurement(const std::string& name);

/// How long ago RunMeasurements started this process.
double MillisecondsSinceStart();

/// The figure below which that share of the values lies, such as 0.99.
double Percentile(std::vector<double> values, double share);

}  // namespace lumo::dev
