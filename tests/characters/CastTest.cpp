/*
 * Plays the shipped characters' clips and compares what the rig shows and where its parts end up.
 * Tests spawn a character by name, drive its animator or carry it with the child's finger, and
 * wait for the pose to settle before reading. Parts are found by their paths in the rig, so
 * renaming a node there breaks these tests.
 */
#include "characters/CharacterBehaviour.h"
#include "core/Yard.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace lumo::characters {
namespace {

/// Checks the shipped rigs and clips.
struct Cast : core::Yard {
  static CharacterBehaviour& Enter(const std::string& name) {
    return *play::Room::Spawn("characters/" + name, {10, -6}).Get<CharacterBehaviour>();
  }

  /// The pictures that show, with their opacity.
  static std::vector<std::pair<Sprite, float>> Shown(const CharacterBehaviour& character) {
    std::vector<std::pair<Sprite, float>> shown;
    for (const Ref<SpriteRenderer>& renderer : character.GetNode().GetAllInChildren<SpriteRenderer>()) {
      if (renderer->sprite) shown.emplace_back(renderer->sprite, renderer->color.a);
    }
    return shown;
  }

  static Vec2 Offset(const CharacterBehaviour& character, const std::string& part) {
    return character.GetNode().Find("Rig/Body_Transform/Body_Anim/" + part)->Position() - character.Position();
  }
};

TEST_F(Cast, NoClipLeavesAMoodOrAPropBehind) {
  for (const char* name : {"Max", "Otto", "Tia", "Dot"}) {
    const CharacterBehaviour& character = Enter(name);
    child.Wait(1);
    // Taken before the clips are played; later lists must match it in order, sprite and opacity,
    // so a clip that leaves a prop showing or a face half faded fails under its state's name.
    const auto look = Shown(character);
    for (const std::string& state : character.animator->StateNames()) {
      character.animator->Play(state);
      child.Wait(0.5F);
      character.animator->Play("Idle");
      child.Wait(0.3F);
      EXPECT_TRUE(Shown(character) == look) << name << " after " << state;
    }
  }
}

TEST_F(Cast, AShadowStaysOnTheFloor) {
  const CharacterBehaviour& character = Enter("Mia");
  child.Wait(1);
  const SpriteRenderer& shadow = *character.GetNode().Find("Rig/Shadow_Anim")->Get<SpriteRenderer>();
  child.PickUp(character);
  child.CarryTo({20, 3});
  EXPECT_FALSE(shadow.IsEnabled());
  child.LetGo();
  child.Wait(1);
  EXPECT_TRUE(shadow.IsEnabled());
}

// Chairs and beds place a character by its origin, whatever its size.
TEST_F(Cast, SittersAndSleepersComeToTheirOrigin) {
  for (const char* name : {"Tom", "Mia"}) {
    const CharacterBehaviour& character = Enter(name);
    const auto pose = [&](const char* trigger) {
      character.animator->SetTrigger(trigger);
      child.Wait(1);
    };
    pose("sit");
    EXPECT_NEAR(Offset(character, "Left_Upperleg_Transform").y, 0.25F, 0.1F) << name;
    // Sleeping to the left puts the head about 1.4 units left of the origin, to the right as far
    // the other way, and level with it in both cases.
    for (const auto& [trigger, side] : {std::pair{"sleep-left", -1.0F}, {"sleep-right", 1.0F}}) {
      pose(trigger);
      const Vec2 head = Offset(character, "Head_Transform/Head_Anim/Head");
      EXPECT_NEAR(head.x, side * 1.4F, 0.2F) << name;
      EXPECT_NEAR(head.y, 0, 0.05F) << name;
    }
  }
}

TEST_F(Cast, WhatIsHeldStaysUprightInEitherHand) {
  Enter("Mia");
  for (const char* hand : {"Mia/LeftHand", "Mia/RightHand"}) {
    // Each hand gets an apple of its own; the first is not taken away before the right hand is
    // filled.
    Node& apple = play::Room::Spawn("common/Apple", {15, -6});
    child.Wait(1);
    child.Drag(apple, hand);
    child.Wait(1);
    ASSERT_TRUE(apple.IsWithin(play::Room::Find(hand)));
    // The up direction turned by the apple's rotation: a y above 0.99 means a tilt of less than
    // about 8 degrees.
    EXPECT_GT((apple.Rotation() * Vec3(0, 1, 0)).y, 0.99F) << hand;
  }
}

}  // namespace
}  // namespace lumo::characters
