#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/system/Files.h"
#include "play/Game.h"

/// Damaged input, fed to the game where it would meet it. A fuzzing program runs one target; the test suite replays
/// the inputs that once found a fault.
namespace lumo::fuzz {

struct Target {
  std::string_view name;
  /// Throws, or crashes, at a fault. The game starts afresh with each input, so that a finding repeats.
  void (*feed)(play::Game& game, std::string_view input);
};

std::span<const Target> AllTargets();
const Target* FindTarget(std::string_view name);

/// A data folder in a folder of its own, beside a file that the game must never touch.
class Sandbox {
 public:
  Sandbox();

  std::string DataDir() const { return root.Path() + "/data"; }

  /// Throws if anything beside the data folder has come, gone or changed.
  void Check() const;

 private:
  TemporaryDir root;
};

}  // namespace lumo::fuzz
