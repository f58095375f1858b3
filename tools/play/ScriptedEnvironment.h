#pragma once

#include <string>

#include "engine/system/Environment.h"
#include "engine/system/Files.h"

namespace lumo::play {

/// The same device every time: this build's packages, a summer morning, English, 1280 by 720.
inline Environment ScriptedEnvironment(const std::string& dataDir) {
  return {.assetDirs = {ProgramDir() + "/../share/lumo-world"},
          .dataDir = dataDir,
          .launchTime = DateTime::Of(2025, 6, 16, 10, 10)};
}

}  // namespace lumo::play
