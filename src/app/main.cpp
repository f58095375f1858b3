/*
 * Reads the command line, opens the window and drives the engine until the game wants to quit or
 * the window is closed. The environment is passed to the window before the engine is built from
 * it, so the window has to exist first. A paced loop then polls input, steps the engine and draws,
 * and drops into a sleeping pause while the window is hidden or out of focus. Exceptions from this
 * path reach main, which prints them and returns failure.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/system/Files.h"
#include "engine/system/FramePacer.h"
#include "engine/system/Window.h"

namespace lumo {
namespace {

using Clock = std::chrono::steady_clock;

std::string UsersDataDir() {
  // A relative or empty XDG_DATA_HOME is passed over in favour of HOME; /data gives
  // /data/lumo-world.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/lumo-world";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("There is no home folder to save in. Name a folder with --data-dir.");
  return std::string(home) + "/.local/share/lumo-world";
}

bool HasAttention(const Window& window) { return window.IsVisible() && !window.HasLostFocus(); }

/// Presents a new picture only when it differs from the last, or the window lost it: a room at rest costs no drawing.
void Show(Window& window, bool again = false) {
  Graphics& graphics = Service<Graphics>();
  // TakeDamage stands first so that it is called even when again is true; the other way round, the
  // short circuit would skip it.
  if (graphics.DrawFrame(window, window.TakeDamage() || again)) window.Present(graphics.Changed());
}

/// Sleeps, repainting only when something has happened to the window, until the child is back.
void Pause(Engine& engine, Window& window) {
  // One step runs with the input lifted before the engine is paused, so the game can react to the
  // releases.
  Service<Input>().LiftAll();
  engine.Step();
  engine.SetPaused(true);
  while (!HasAttention(window) && !window.IsCloseRequested()) {
    const bool woken = window.WaitForEvent();
    window.Poll(Service<Input>(), Env());
    if (woken && window.IsVisible()) Show(window, true);
  }
  engine.SetPaused(false);
}

void Play(Engine& engine, Window& window) {
  FramePacer pacer(Clock::now());
  while (!window.IsCloseRequested() && !engine.WantsToQuit()) {
    std::this_thread::sleep_until(pacer.Due());
    window.Poll(Service<Input>(), Env());
    if (!HasAttention(window)) {
      Pause(engine, window);
      // A new pacer counts from now, so the time spent in the pause is not made up in steps.
      pacer = FramePacer(Clock::now());
      continue;
    }
    // Steps that are owed run without drawing, and the last one draws: 3 steps make two undrawn
    // and one drawn. With 1 the loop is skipped.
    for (int undrawn = pacer.TakeSteps(Clock::now()) - 1; undrawn > 0; --undrawn) engine.Step();
    engine.Step([&] { Show(window); });
  }
}

void Run(bool fullscreen, const std::string& dataDir) {
  Window window({.mode = fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed, .title = "Lumo World"});
  Environment environment{.assetDirs = {ProgramDir() + "/../share/lumo-world"},
                          .dataDir = dataDir.empty() ? UsersDataDir() : dataDir,
                          .seed = std::random_device()(),
                          .interactive = true};
  window.Describe(environment);

  Engine engine(std::move(environment));
  engine.Launch();
  window.SetIcon(Sprite("common/icon/Icon").CopyTexture().Pixels());
  Play(engine, window);
  engine.Close();
}

}  // namespace
}  // namespace lumo

int main(int argc, char** argv) try {
  bool fullscreen = false;
  std::string dataDir;
  CLI::App app("Lumo World: a pretend-play game for children of three to eight.", "lumo-world");
  app.add_flag("--fullscreen", fullscreen, "Fill the screen");
  app.add_option("--data-dir", dataDir, "Keep saves and settings in this folder (default: ~/.local/share/lumo-world)")
      ->type_name("DIR");
  app.set_version_flag("--version", "Lumo World " LUMO_VERSION);
  // Returns from main for --help, --version and bad arguments, before any window is opened.
  CLI11_PARSE(app, argc, argv);

  lumo::Run(fullscreen, dataDir);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "lumo-world: " << error.what() << '\n';
  return EXIT_FAILURE;
}
