/*
 * Turns the command line into a single Arguments value and hands it to the function behind the
 * chosen subcommand. The subcommands share that value, so a field such as subject holds a scene, a
 * script, a room or part of a measurement's name, depending on the command. The functions run as
 * callbacks inside app.parse and leave their result in exitCode, which main returns once parsing
 * has ended without an exception.
 */
#include <CLI/CLI.hpp>

#include "dev/Bench.h"
#include "dev/Commands.h"
#include "play/Script.h"

int main(int argc, char** argv) {
  using namespace lumo::dev;
  CLI::App app("The developer's tool of Lumo World.", "tool");
  app.require_subcommand(1);
  Arguments arguments;
  int exitCode = 0;
  // CLI11 takes an empty string from a check as success and any other text as the error to show,
  // so a bad clock stops the parse before a command runs.
  const auto isClock = [](const std::string& text) {
    return lumo::play::ParseClock(text) ? std::string() : "a clock is written like 2026-12-24T18:00";
  };
  const auto addClock = [&](CLI::App* command) {
    command->add_option("--clock", arguments.clock, "The game's date and time at launch, such as 2026-12-24T18:00")
        ->check(isClock);
  };
  // The callback fires later, from app.parse, when this lambda's parameters are gone. So run is
  // captured by value, while arguments and exitCode live in main and can be captured by reference.
  const auto command = [&](const std::string& name, const std::string& help, int (*run)(const Arguments&)) {
    return app.add_subcommand(name, help)->callback([&, run] { exitCode = run(arguments); });
  };

  command("check", "Load every scene and template, and find classes that no child can reach", RunCheck);

  CLI::App* list = command("list", "List the reachable rooms, or the classes with their number of users", RunList);
  list->add_option("what", arguments.subject)->required()->check(CLI::IsMember({"rooms", "classes"}));

  CLI::App* shot = command("shot", "Take a picture of a scene or a template", RunShot);
  shot->add_option("name", arguments.subject)->required();
  shot->add_option("png", arguments.output)->required();
  shot->add_option("--size", arguments.size, "WIDTHxHEIGHT in pixels");
  shot->add_flag("--whole", arguments.whole, "A room from end to end");
  shot->add_flag("--colliders", arguments.colliders, "Outline the colliders; touch areas are green");
  shot->add_option("--language", arguments.language, "Two letters, as the system would give them");
  addClock(shot);

  CLI::App* play = command("play", "Play a script (- for standard input) without a display", RunPlay);
  play->add_option("script", arguments.subject)->required();
  play->add_option("--data-dir", arguments.dataDir, "Keep the saves here");
  play->add_option("--seed", arguments.seed);
  play->add_option("--size", arguments.size, "WIDTHxHEIGHT in pixels");
  play->add_option("--language", arguments.language, "Two letters, as the system would give them");
  addClock(play);
  play->footer(std::string(lumo::play::kScriptHelp));

  CLI::App* monkey = command("monkey", "Play at random; on a failure, print a script that repeats it", RunMonkey);
  monkey->add_option("--room", arguments.subject, "Default: every room and both creators");
  monkey->add_option("--seed", arguments.seed);
  monkey->add_option("--minutes", arguments.minutes, "Of game time, in each room");
  monkey->add_option("--data-dir", arguments.dataDir, "Keep the saves here");
  monkey->add_flag("--closely", arguments.closely,
                   "Count what a touch made as the child's, such as a drink in a dispenser's tray, even where the game "
                   "does not");
  addClock(monkey);

  CLI::App* bench = app.add_subcommand("bench", "Measure speed and memory");
  bench->add_option("only", arguments.subject, "Part of a measurement's name");
  // The empty group name keeps the flag out of the help text.
  bench->add_flag("--alone", arguments.alone)->group("");  // how bench starts each measurement in a process of its own
  // Not made through command, because the flag chooses between two functions and both take just
  // the subject.
  bench->callback(
      [&] { exitCode = arguments.alone ? RunMeasurement(arguments.subject) : RunMeasurements(arguments.subject); });

  // Exceptions from the commands arrive here too, since parse calls them. ParseError is itself a
  // std::exception and must be caught first; a request for help also comes as one, and app.exit
  // then prints the help and returns 0.
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return exitCode;
}
