#pragma once

#include <algorithm>

#include "characters/CharacterBehaviour.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/system/Strings.h"
#include "play/Town.h"
#include "shell/SceneBuilder.h"
#include "shell/SceneConfigHelper.h"
#include "shell/storage/StorageManager.h"
#include "support/GameTest.h"

namespace lumo {

/// Closes the game, so that the room is saved, changes its file as a hand would and opens the room again from it.
inline void ReturnWithEditedFile(play::Game& game, const std::function<void(Json& file)>& edit) {
  const std::string sceneId = play::Room::Name();
  const std::string file =
      fmt::format("{}.json", Trim(shell::SceneConfigHelper::GetSceneIDName(play::ConfigurationFor(sceneId))));
  game.Restart();
  Json saved = Json::Parse(shell::StorageManager::ReadNow(file)).value_or(Json::Object());
  edit(saved);
  shell::StorageManager::Write(file, saved.Dump());
  game.Open(sceneId);
}

/// Moves the records of the file's items of that template to the point, keeping their depth.
inline void MoveItems(Json& file, std::string_view guid, Vec2 to) {
  Json items = Json::Array();
  int moved = 0;
  for (Json item : file["items"].Items()) {
    if (item["guid"].AsString() == guid && ++moved) item.Set("pos", Vec3(to, item["pos"].AsVec3().z));
    items.Add(item);
  }
  EXPECT_GT(moved, 0) << "the file holds no loose " << guid;
  file.Set("items", items);
}

/// That part of someone's rig, such as their "LeftHand".
inline Node& PartOf(std::string_view someone, std::string_view part) {
  for (const Ref<Node>& node : play::Room::FindAll(part)) {
    const Ref<characters::CharacterBehaviour> owner = node->GetInParents<characters::CharacterBehaviour>();
    if (owner && owner->Name() == someone) return *node;
  }
  throw play::PlayError(fmt::format("{} has no {}", someone, part));
}

/// Plays in a shipped room, with people out of its drawer.
struct WithGuests : GameTest {
  /// Waits until the room has settled and may sound.
  explicit WithGuests(const std::string& sceneId) : GameTest(sceneId) { child.Wait(3); }

  /// Pulls someone out of the drawer, from that tab if one is named and so many pages on, onto the floor at that x.
  characters::CharacterBehaviour& Invite(const std::string& name, float x, const std::string& tab = {}, int pages = 0) {
    child.ScrollTo(x);
    child.Tap("DrawerButton");
    child.Wait(1);
    if (!tab.empty()) child.Tap(tab);
    child.Wait(1);
    for (int page = 0; page < pages; ++page) {
      child.Tap("NextPage");
      child.Wait(1);
    }
    child.Drag(name, {x, -3});
    child.Tap("DrawerButton");
    child.Wait(1);
    return room.Get<characters::CharacterBehaviour>(name);
  }

  /// Taps a button and gives it that long to answer.
  void Press(const std::string& name, float wait = 1.2F) {
    child.Tap(name);
    child.Wait(wait);
  }

  /// Whether a finger can pick it up or tap it now.
  bool IsInReach(std::string_view name) {
    return std::ranges::count(room.Touchables(), &room.Get<core::IObject>(name)) > 0;
  }

  /// How many of that name stand in the lift.
  int InLift(std::string_view name) {
    return static_cast<int>(std::ranges::count_if(
        room.FindAll(name), [](const Ref<Node>& each) { return each->Parent() && each->Parent()->Name() == "Lift"; }));
  }

  /// Rides the lift to the floor of that button, and waits until the floor has settled.
  void RideTo(const char* floorButton) {
    child.Tap(floorButton);
    game.WaitUntil(shell::SceneBuilder::IsSceneLoading, "the departure", 10);
    game.WaitForScene();
    child.Wait(4);
  }

  /// Whether going through the one way leads to that room, and through the other back to the room the child was in.
  testing::AssertionResult LeadsThereAndBack(const std::string& way, std::string_view there, const std::string& back) {
    const std::string here = room.Name();
    child.GoThrough(way);
    if (room.Name() != there)
      return testing::AssertionFailure() << way << " leads to " << room.Name() << ", not " << there;
    child.GoThrough(back);
    if (room.Name() != here)
      return testing::AssertionFailure() << back << " leads to " << room.Name() << ", not " << here;
    return testing::AssertionSuccess();
  }

  /// What the first animator on or below the object plays.
  std::string Playing(std::string_view name) { return std::string(room.Get<Animator>(name).CurrentState()); }
};

}  // namespace lumo
