#pragma once

#include <algorithm>

#include "characters/CharacterBehaviour.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "support/GameTest.h"

namespace lumo {

/// Plays in a shipped room, with people out of its drawer.
struct WithGuests : GameTest {
  /// Waits until the room has settled and may sound.
  explicit WithGuests(const std::string& sceneId) : GameTest(sceneId) { child.Wait(3); }

  /// Pulls someone out of the drawer, from that tab if one is named, onto the floor at that x.
  characters::CharacterBehaviour& Invite(const std::string& name, float x, const std::string& tab = {}) {
    child.ScrollTo(x);
    child.Tap("DrawerButton");
    child.Wait(1);
    if (!tab.empty()) child.Tap(tab);
    child.Wait(1);
    child.Drag(name, {x, -3});
    child.Tap("DrawerButton");
    child.Wait(1);
    return room.Get<characters::CharacterBehaviour>(name);
  }

  /// Whether a finger can pick it up or tap it now.
  bool IsInReach(std::string_view name) {
    return std::ranges::count(room.Touchables(), &room.Get<core::IObject>(name)) > 0;
  }

  /// What the first animator on or below the object plays.
  std::string Playing(std::string_view name) { return std::string(room.Get<Animator>(name).CurrentState()); }
};

}  // namespace lumo
