#pragma once

#include <string>

#include "engine/system/Clock.h"

namespace lumo::shell {

/// Who plays, and when and in which version the game was launched. Making it records this launch.
struct PlayerInfo {
  static const PlayerInfo& GetPlayerInfo();

  PlayerInfo();

  std::string userID;
  DateTime firstLaunchTime;
  DateTime lastLaunchTime;  // as it was stored at the start, so one launch older than what is stored now
  DateTime currentLaunchTime;
  std::string firstLaunchVersion;
  std::string lastLaunchVersion;  // likewise
  std::string currentLaunchVersion;
  /// The version of the launch just before this one, which says whether the game has been updated since.
  std::string previousLaunchVersion;
};

}  // namespace lumo::shell
