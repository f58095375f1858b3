#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/Clock.h"
#include "engine/system/Math.h"
#include "engine/system/Service.h"

namespace lumo {

/// Everything that the game learns from the device. The program fills it from the real one, a test as it likes.
struct Environment {
  /// Where the asset packages lie.
  std::vector<std::string> assetDirs;

  /// Where saves and settings go.
  std::string dataDir;

  std::uint64_t seed = 1;

  /// When set, the calendar starts here and runs with the frames. Otherwise it is the device's.
  std::optional<DateTime> launchTime;

  /// A two-letter code.
  std::string language = "en";

  /// In pixels; the window keeps it up to date.
  Vec2 screenSize{1280, 720};

  /// The pull on the device in g; the window keeps it up to date.
  Vec3 tilt{0, -1, 0};

  int memoryMegabytes = 4096;

  /// When set, a room's saved things are restored this many a frame, so that a run goes the same however busy the
  /// device is. Otherwise, as many as fit a few milliseconds of each frame.
  std::optional<int> recordsRestoredPerFrame;

  /// Whether a person sits in front of this run. Without one, no sound device is opened and no browser started.
  bool interactive = false;
};

inline Environment& Env() { return Service<Environment>(); }

}  // namespace lumo
