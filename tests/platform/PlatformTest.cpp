/*
 * Starts the plug-in with a camera and a reachable network, then plays taps on its widgets,
 * stepping the engine between press and lift.
 */
#include "platform/PlatformTest.h"

#include "engine/render/Camera.h"
#include "engine/system/Http.h"
#include "engine/ui/PointerArea.h"
#include "platform/PluginResources.h"

namespace lumo::platform {

void PlatformTest::StartPlugin() {
  Service<Http>().reachable = true;
  Make<Camera>();
  PluginManager& plugin = Template<PluginManager>("screens/Plugin").Instantiate();
  plugin.Init(plugin, *plugin.Get<PluginResources>());
}

void PlatformTest::Tap(const std::string& widget) {
  Wait(0.5F);
  const Ref<Node> node = FindNode(widget);
  ASSERT_TRUE(node) << widget;
  const Vec2 point = node->Get<PointerArea>()->ScreenCenter();
  Service<Input>().Press(1, point);
  Step();
  Service<Input>().Lift(1, point);
  Step(2);
}

void PlatformTest::TypeAtGate(const std::string& digits) {
  // Each digit names a key node, so "1990" taps Keys/1, Keys/9, Keys/9 and Keys/0 in turn.
  for (const char digit : digits) Tap(std::string("Keys/") + digit);
  Wait(1.6F);
}

}  // namespace lumo::platform
