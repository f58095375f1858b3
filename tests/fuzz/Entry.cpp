// The whole of a fuzzing program but for its target, which the build names.

#include <cstdint>
#include <iostream>

#include "fuzz/Targets.h"
#include "play/ScriptedEnvironment.h"

namespace {

struct Fuzzing {
  lumo::fuzz::Sandbox sandbox;
  lumo::play::Game game{lumo::play::ScriptedEnvironment(sandbox.DataDir())};
  const lumo::fuzz::Target& target = *lumo::fuzz::FindTarget(LUMO_FUZZ_TARGET);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fuzzing fuzzing;
  fuzzing.target.feed(fuzzing.game, std::string_view(reinterpret_cast<const char*>(data), size));
  fuzzing.sandbox.Check();
  // What the engine catches and reports is handled damage, not a finding; only what escapes it is.
  (void)fuzzing.game.TakeErrors();
  return 0;
}
