#pragma once

#include <string>

#include "engine/system/Environment.h"
#include "engine/system/Files.h"

namespace lumo::play {

/// About as many as the few milliseconds of a frame hold in a release build.
inline constexpr int kRecordsRestoredPerFrame = 20;

/// The same device every time: this build's packages, a summer morning, English, 1280 by 720, and a room's saved
/// things restored at the same pace however busy the machine.
inline Environment ScriptedEnvironment(const std::string& dataDir) {
  return {.assetDirs = {ProgramDir() + "/../share/lumo-world"},
          .dataDir = dataDir,
          .launchTime = DateTime::Of(2025, 6, 16, 10, 10),
          .recordsRestoredPerFrame = kRecordsRestoredPerFrame};
}

}  // namespace lumo::play
