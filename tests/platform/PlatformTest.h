#pragma once

#include "engine/scene/Scene.h"
#include "engine/system/Browser.h"
#include "engine/system/Settings.h"
#include "platform/OnlineServices.h"
#include "platform/PluginManager.h"
#include "support/EngineTest.h"

namespace lumo::platform {

/// The shipped plug-in, started by itself on a machine that is on a network.
class PlatformTest : public EngineTest {
 protected:
  PlatformTest() { StartPlugin(); }

  void StartPlugin();
  static PluginManager& Plugin() { return *PluginManager::Instance(); }
  static const std::vector<std::string>& Opened() { return Service<Browser>().Opened(); }

  /// With a finger on the widget of that name or path, once it has popped in.
  void Tap(const std::string& widget);

  /// Types on a gate's keypad and waits for the verdict.
  void TypeAtGate(const std::string& digits);
};

}  // namespace lumo::platform
