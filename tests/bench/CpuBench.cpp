#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "dev/Bench.h"
#include "engine/system/Files.h"

namespace lumo::bench {
namespace {

/// The real program in a window under Xvfb, measured by cpu.sh, which prints the figures itself.
void MeasureProcessorTime() {
  const std::filesystem::path build = std::filesystem::path(ProgramDir()).parent_path();
  const std::string command = fmt::format(R"(xvfb-run -a -s "-screen 0 1280x720x24" bash "{}/tests/bench/cpu.sh" "{}")",
                                          LUMO_SOURCE_DIR, build.string());
  std::fflush(stdout);
  if (std::system(command.c_str()) != 0) throw std::runtime_error("cpu.sh failed: is xvfb-run there?");
}

const dev::Measurement kProcessorTime("idle_cpu_pct busy_cpu_pct", MeasureProcessorTime);

}  // namespace
}  // namespace lumo::bench
