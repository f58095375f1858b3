#pragma once

#include "core/entities/IOSimple.h"
#include "core/systems/InteractiveSystem.h"
#include "core/systems/TrashSystem.h"
#include "engine/physics/Collider.h"
#include "platform/AnalyticsLog.h"
#include "support/GameTest.h"

namespace lumo::core {

/// Where things land that fall from the wall.
constexpr float kWallFoot = -4.6F;

/// Plays in the bare room of tests/content/yard.scene.yaml.
struct Yard : GameTest {
  explicit Yard(const std::string& sceneId = "Yard") : GameTest(sceneId) {}

  static InteractiveSystem& Hub() { return play::Room::Hub(); }
  static IObject& Thing(std::string_view name) { return play::Room::Get<IObject>(name); }
  static std::vector<Json> Events(std::string_view name) { return Service<platform::AnalyticsLog>().Events(name); }

  /// A copy of one of the tests' templates, not settled, and not the child's until picked up.
  static IObject& Put(const std::string& name, Vec2 position) {
    return Hub().Trash->SpawnStock(Template<IObject>("tests/" + name), Vec3(position, 0));
  }

  /// An entity of a class that only the tests have, in the room and registered.
  template <class T>
  static T& Make(const std::string& name, Vec3 position, Vec2 size = Vec2(1)) {
    Node& node = Node::Create(name, Hub().GetNode());
    node.SetPosition(position);
    node.Add<Collider>().SetSize(size);
    T& entity = node.Add<T>();
    entity.SetISystem();
    return entity;
  }
};

}  // namespace lumo::core
