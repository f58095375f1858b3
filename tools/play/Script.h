#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

#include "play/Child.h"
#include "play/Watchman.h"

namespace lumo::play {

/// The steps of a script, for `--help`.
extern const std::string_view kScriptHelp;

/// "2026-12-24", "2026-12-24T18:00" or "2026-12-24T18:00:05", on the game's calendar. None for anything else.
std::optional<DateTime> ParseClock(std::string_view text);

/// "2026-12-24T18:00:05 Thursday".
std::string ClockText(DateTime clock);

/// Plays the steps of a script one by one.
class ScriptPlayer {
 public:
  ScriptPlayer(Game& game, std::ostream& out);
  ~ScriptPlayer();

  void Play(const std::string& line);

 private:
  struct Step;

  Child child;
  std::optional<Watchman> watchman;
  std::vector<Step> steps;
};

/// Plays a script, one step a line; `dump` prints to `out`. Unless its first step is `open`, the game is launched as
/// usual. Throws PlayError, with the line's number, at a step that cannot be played.
void PlayScript(Game& game, std::string_view script, std::ostream& out);

}  // namespace lumo::play
