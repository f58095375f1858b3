/*
 * Loads the launch record from the settings, then writes it back moved on by one launch. The
 * constructor does both, so the fields hold what was stored before it.
 */
#include "shell/storage/PlayerInfo.h"

#include "engine/system/Random.h"
#include "engine/system/Settings.h"

namespace lumo::shell {

namespace {

constexpr const char* kAppVersion = LUMO_VERSION;

std::string NewGuid() {
  // The form of a version 4 GUID: the 4 is fixed, and y becomes one of 8, 9, a or b.
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[Random().Range(0, 16)];
    if (digit == 'y') digit = "89ab"[Random().Range(0, 4)];
  }
  return guid;
}

}  // namespace

const PlayerInfo& PlayerInfo::GetPlayerInfo() {
  Service<Settings>();
  return Service<PlayerInfo>();
}

PlayerInfo::PlayerInfo() : currentLaunchTime(Now()), currentLaunchVersion(kAppVersion) {
  Settings& settings = Service<Settings>();
  const auto time = [&](std::string_view key) {
    // A time that cannot be parsed counts as this launch.
    return DateTime::Parse(settings.GetString(key)).value_or(currentLaunchTime);
  };
  const auto version = [&](std::string_view key) { return settings.GetString(key, kAppVersion); };

  userID = settings.Has("userID") ? settings.GetString("userID") : NewGuid();
  firstLaunchTime = time("firstLaunchTime");
  firstLaunchVersion = version("firstLaunchVersion");
  lastLaunchTime = time("lastLaunchTime");
  lastLaunchVersion = version("lastLaunchVersion");
  previousLaunchVersion = version("currentLaunchVersion");

  settings.SetString("userID", userID);
  settings.SetString("firstLaunchTime", firstLaunchTime.ToString());
  settings.SetString("firstLaunchVersion", firstLaunchVersion);
  // Must come before currentLaunchTime is overwritten below. With launches A and B stored as last
  // and current, launch C keeps A in lastLaunchTime and stores B as last and C as current.
  settings.SetString("lastLaunchTime", time("currentLaunchTime").ToString());
  settings.SetString("lastLaunchVersion", version("currentLaunchVersion"));
  settings.SetString("currentLaunchTime", currentLaunchTime.ToString());
  settings.SetString("currentLaunchVersion", currentLaunchVersion);
  settings.Save();
}

}  // namespace lumo::shell
