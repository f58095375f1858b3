#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "play/Game.h"

namespace lumo::core {
class InteractiveSystem;
class IObject;
}  // namespace lumo::core

namespace lumo::play {

/// Questions about the scene that is being played. A name is an active object's name, the end of its path, or, where
/// several have it, "Name#2" for the second from the left.
class Room {
 public:
  static Ref<core::InteractiveSystem> FindHub();
  static core::InteractiveSystem& Hub();
  static std::string Name() { return ActiveScene().Name(); }

  /// From left to right. Where some are entities, only those count: a picture may share its thing's name. Hidden
  /// objects count only when asked for.
  static std::vector<Ref<Node>> FindAll(std::string_view name, Search search = Search::Active);
  static int Count(std::string_view name) { return static_cast<int>(FindAll(name).size()); }
  static bool Has(std::string_view name) { return Count(name) > 0; }

  /// Throws PlayError when there is none.
  static Node& Find(std::string_view name, Search search = Search::Active);

  /// What a finger put down there would touch first, if anything.
  static Ref<core::IObject> FrontAt(Vec2 point);

  /// The named object's T, or the first below it.
  template <class T>
  static T& Get(std::string_view name) {
    const Ref<T> found = Find(name).GetInChildren<T>(Search::All);
    if (!found) throw PlayError(fmt::format("{} lacks the component asked for", name));
    return *found;
  }

  static Vec2 Position(std::string_view name) { return Find(name).Position(); }

  /// The name of the outermost thing that holds it, such as "Fridge"; empty when it lies directly in the room.
  static std::string HolderOf(std::string_view name);

  /// Whether it lies anywhere below an object of the other name.
  static bool IsIn(std::string_view name, std::string_view holder);

  /// Makes a copy of a template and lets it settle there. For tests that need something the room lacks.
  static Node& Spawn(const std::string& guid, Vec2 position);

  /// The objects that a finger can pick up or tap now.
  static std::vector<Ref<core::IObject>> Touchables();

  /// Every object as a child sees it: {"name", "guid", "path", "holder", "position", "scale", "rotation" (degrees),
  /// "alpha" (as drawn, all that lies above it included), "shown" (drawn and not clear), "inView"}, with "hidden" for
  /// one that is not active, and "text" and "state" (its animator's) where it has them.
  static Json Dump();

  /// One object's look, as in Dump, with its components and the present values of their declared fields.
  static Json Inspect(const Node& node);

  /// How often a sound has been started in this run.
  static int TimesHeard(std::string_view key);
};

}  // namespace lumo::play
