#pragma once

#include <iosfwd>
#include <string_view>

#include "play/Game.h"

namespace lumo::play {

/// The steps of a script, for `--help`.
extern const std::string_view kScriptHelp;

/// Plays a script, one step a line; `dump` prints to `out`. Unless its first step is `open`, the game is launched as
/// usual. Throws PlayError, with the line's number, at a step that cannot be played.
void PlayScript(Game& game, std::string_view script, std::ostream& out);

}  // namespace lumo::play
