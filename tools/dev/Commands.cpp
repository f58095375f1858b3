/*
 * Carries out the tool's commands on a scripted game. WithGame is the common frame: it builds the
 * environment from the arguments, runs the command, closes the engine and turns reported errors
 * into the exit code. RunMonkey adds a process for each room, so that a crash ends one room's run
 * and still leaves a script to repeat it.
 */
#include "dev/Commands.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <sstream>

#include "core/systems/SceneItems.h"
#include "dev/Census.h"
#include "play/Monkey.h"
#include "play/Room.h"
#include "play/Script.h"
#include "play/ScriptedEnvironment.h"
#include "play/Snapshot.h"
#include "play/Town.h"
#include "shell/assets/AssetLoader.h"

#ifdef LUMO_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace lumo::dev {
namespace {

Vec2 ParseSize(const std::string& text) {
  constexpr int kMaxSide = 8192;
  int width = 0;
  int height = 0;
  char by = 0;
  std::istringstream(text) >> width >> by >> height;
  // A failed read leaves the separator or a side at 0, so text such as "1280" or "1280x" is
  // refused here along with sizes out of range.
  if (by != 'x' || std::min(width, height) < 1 || std::max(width, height) > kMaxSide) {
    throw play::PlayError("a size is written like 1280x720");
  }
  return {width, height};
}

/// A crash then costs only that part. Answers 0 or 1.
int InOwnProcess(const std::function<int()>& part) {
  // The child inherits whatever is still buffered and would print it a second time on exit.
  std::cout.flush();
  const pid_t child = fork();
  if (child == 0) std::exit(part());
  // Stays 1 if the fork fails, so a part that could not run counts as failed. A child killed by a
  // signal also leaves a status other than 0.
  int status = 1;
  if (child > 0) waitpid(child, &status, 0);
  return status == 0 ? 0 : 1;
}

void OnCrash(void (*lastWords)()) {
  // A signal handler cannot capture anything, so the callback is kept in a static. For the same
  // reason `lastWords` is a plain function pointer, and its callers keep their text in statics.
  static void (*say)();
  say = lastWords;
#ifdef LUMO_SANITIZED
  __sanitizer_set_death_callback(say);
#else
  for (const int fatal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, SIGTRAP}) {
    std::signal(fatal, [](int) {
      say();
      // Ends at once, without running destructors or exit handlers over a state that may be
      // broken.
      std::_Exit(1);
    });
  }
#endif
}

int WithGame(const Arguments& arguments, const std::function<void(play::Game&)>& command) {
  // Declared before the game, so the directory is removed after the game is gone.
  const TemporaryDir scratch;
  Environment environment = play::ScriptedEnvironment(arguments.dataDir.empty() ? scratch.Path() : arguments.dataDir);
  environment.seed = arguments.seed;
  environment.screenSize = ParseSize(arguments.size);
  environment.language = arguments.language;
  if (!arguments.clock.empty()) {
    environment.launchTime = play::ParseClock(arguments.clock);
    if (!environment.launchTime) throw play::PlayError("a clock is written like 2026-12-24T18:00");
  }
  play::Game game(environment);
  command(game);
  // Closing comes before the errors are counted, so that those reported on the way out affect the
  // exit code.
  game.GetEngine().Close();
  return game.TakeErrors().empty() ? 0 : 1;
}

}  // namespace

int RunCheck(const Arguments& arguments) { return WithGame(arguments, Check); }

int RunList(const Arguments& arguments) {
  return WithGame(arguments, [&](play::Game& game) {
    const Census census = TakeCensus(game);
    if (arguments.subject == "rooms") {
      for (const auto& [id, room] : census.rooms) fmt::print("{}\t{}\t{}\n", id, room.island, room.touchables);
    } else {
      for (const auto& [name, users] : census.users) fmt::print("{}\t{}\n", name, users.size());
    }
  });
}

int RunShot(const Arguments& arguments) {
  return WithGame(arguments, [&](play::Game& game) {
    const std::string& name = arguments.subject;
    const play::SnapshotOptions options{Env().screenSize, arguments.whole, arguments.colliders};
    // A scene takes precedence over a template of the same name. A template may be given by its id
    // or by its name.
    if (SceneExists(name)) {
      game.Open(name);
      return play::SavePng(play::SnapshotScene(options), arguments.output);
    }
    const std::string guid = FindTemplate(name) ? name : shell::AssetLoader::GuidOfName(name);
    if (guid.empty()) throw play::PlayError("there is no scene or template " + name);
    play::SavePng(play::SnapshotTemplate(guid, options), arguments.output);
  });
}

int RunPlay(const Arguments& arguments) {
  // The script is read before a game is built, so a wrong path fails early.
  const auto script = ReadFile(arguments.subject == "-" ? "/dev/stdin" : arguments.subject);
  if (!script) throw play::PlayError("cannot read " + arguments.subject);
  return WithGame(arguments, [&](play::Game& game) { play::PlayScript(game, *script, std::cout); });
}

int RunMonkey(const Arguments& arguments) {
  std::vector<std::string> rooms = {arguments.subject};
  // Without a subject, a first game is started just to obtain the list of places.
  if (arguments.subject.empty()) WithGame(arguments, [&](play::Game&) { rooms = play::AllPlaces(); });
  int failures = 0;
  for (const std::string& room : rooms) {
    failures += InOwnProcess([&] {
      static std::string script;
      const auto printScript = [] { std::cout << script << std::flush; };
      const std::string clock = arguments.clock.empty() ? "" : " --clock " + arguments.clock;
      // The script opens with a comment line holding the seed and any clock, as the run can be
      // repeated only with the same ones.
      script = fmt::format("# {} failed. Repeat it with: tool play THIS --seed {}{}\n", room, arguments.seed, clock);
      static std::string crashed;
      // Composed in advance, so that the crash handler has only to print it.
      crashed = fmt::format("{}, seed {}: crashed\n", room, arguments.seed);
      OnCrash([] {
        std::cerr << crashed << std::flush;
        std::cout << script << std::flush;
      });
      try {
        const auto play = [&](play::Game& game) {
          play::PlayLikeAMonkey(game, room, arguments.seed, arguments.minutes, script, arguments.closely);
          // Every holder declares what it keeps, so the net that catches what none kept stays empty.
          if (const int rescued = core::RescuedSoFar(); rescued > 0) {
            throw play::PlayError(fmt::format("{} kept only by the rescue: see the warnings above", rescued));
          }
        };
        // Errors that the engine reported without throwing give 1 here and fall through to
        // printing the script, as an exception does.
        if (WithGame(arguments, play) == 0) return 0;
      } catch (const std::exception& error) {
        // Messages go to the error stream and the script to standard output, so the output can be
        // saved and played as it is.
        std::cerr << room << ", seed " << arguments.seed << ": " << error.what() << '\n';
      }
      printScript();
      return 1;
    });
  }
  std::cerr << rooms.size() - failures << " passed, " << failures << " failed\n";
  return failures == 0 ? 0 : 1;
}

}  // namespace lumo::dev
