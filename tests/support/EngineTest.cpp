/*
 * Starts a scripted engine with the tests' assets added, and checks for untaken errors whenever an
 * engine is given up.
 */
#include "support/EngineTest.h"

#include "play/ScriptedEnvironment.h"

namespace lumo {

Environment TestEnvironment(const std::string& dataDir) {
  Environment environment = play::ScriptedEnvironment(dataDir);
  environment.assetDirs.push_back(ProgramDir() + "/../test-assets");
  return environment;
}

EngineTest::EngineTest() : environment(TestEnvironment(dataDir.Path())), engine(environment) {}

EngineTest::~EngineTest() { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

void EngineTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine->Step();
}

void EngineTest::Relaunch() {
  // Closing comes before the check, so that errors reported while quitting count as well.
  engine->Close();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  engine.emplace(environment);
}

}  // namespace lumo
