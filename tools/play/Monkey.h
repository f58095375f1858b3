#pragma once

#include <cstdint>
#include <string>

#include "play/Game.h"

namespace lumo::play {

/// Plays a room at random for some minutes of game time, as a small child with both hands would, under a Watchman,
/// watching closely if asked. Each step is added to `script` before it is played, so the script repeats a failure.
/// Throws PlayError.
void PlayLikeAMonkey(Game& game, const std::string& room, std::uint64_t seed, float minutes, std::string& script,
                     bool closely = false);

}  // namespace lumo::play
