#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/system/Files.h"

namespace lumo {

/// A running engine with the game's and the tests' packages, an empty data folder and no scene. Any reported error that
/// the test does not take itself (TakeErrors) fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1);
  void Wait(float seconds) { Step(Seconds(seconds).frames); }

  /// Quits in good order and starts a new engine on the same data folder.
  void Relaunch();

  /// A new object with a T.
  template <class T>
  T& Make(const Ref<Node>& parent = nullptr) {
    return Node::Create(std::string(T::StaticType().name), parent).template Add<T>();
  }

  TemporaryDir dataDir;
  Environment environment;
  std::optional<Engine> engine;
};

/// What every test runs in: fixed seed, calendar, language and screen, and the tests' own content beside the game's.
Environment TestEnvironment(const std::string& dataDir);

inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }

}  // namespace lumo

namespace glm {
inline void PrintTo(const vec2& v, std::ostream* out) { *out << lumo::Json(v).Dump(); }
inline void PrintTo(const vec3& v, std::ostream* out) { *out << lumo::Json(v).Dump(); }
}  // namespace glm
