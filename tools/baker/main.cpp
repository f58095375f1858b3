#include <fmt/format.h>
#include <malloc.h>

#include <CLI/CLI.hpp>

#include "baker/Bake.h"

constexpr int kHeapStep = 16 << 20;  // bytes

int main(int argc, char** argv) {
  lumo::baker::Options options;
  CLI::App app("Bakes the content into asset packages.");
  app.add_option("content", options.content, "The content folder")->required()->check(CLI::ExistingDirectory);
  app.add_option("output", options.output, "The folder for the packages")->required();
  CLI::Option* tests = app.add_option("--test-content", options.testContent, "Content that only the tests mount");
  tests->needs(app.add_option("--test-output", options.testOutput, "The folder for the package made of that"));
  app.add_option("--stock", options.stock, "The stock pictures' icons.json");
  app.add_option("--font", options.fonts, "A font to ship");
  app.add_option("--cache", options.cache, "The folder for results that later runs reuse")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  // By default the heaps grow and shrink in small steps, and a third of the run goes on system calls.
  for (const int setting : {M_TOP_PAD, M_MMAP_THRESHOLD, M_TRIM_THRESHOLD}) mallopt(setting, kHeapStep);
  try {
    lumo::baker::Bake bake(std::move(options));
    bake.Run();
    for (const std::string& line : bake.mistakes.Lines()) fmt::print(stderr, "{}\n", line);
    // Taking the bake apart again would add a tenth to the run.
    std::quick_exit(bake.mistakes.Any() ? EXIT_FAILURE : EXIT_SUCCESS);
  } catch (const std::exception& error) {
    fmt::print(stderr, "lumo-bake: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
