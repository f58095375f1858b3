#pragma once

#include "characters/CharacterBehaviour.h"
#include "characters/CharacterState.h"
#include "characters/parts/CharacterHand.h"
#include "core/Yard.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "palette/BatchPaletteContent.h"
#include "palette/CharacterPalette.h"

namespace lumo::characters {

/// Tom stands in the room of tests/content/people.scene.yaml.
struct Parlour : core::Yard {
  Parlour() : Yard("Parlour") {
    EmptyDrawer();
    Bring("Tom", 9);
  }

  /// Those in the drawer's row have hands and hats too, which would be found by name.
  void EmptyDrawer() {
    palette::CharacterPalette::Of(Hub())->content->SetObjects({});
    game.Step();
  }
  void LeaveAndReturn() {
    child.LeaveAndReturn();
    EmptyDrawer();
  }
  void Relaunch() {
    child.Relaunch();
    EmptyDrawer();
  }

  /// Stands someone on the floor, as if pulled out of the drawer.
  PaletteObject& Bring(const std::string& name, float x) {
    palette::CharacterPalette& drawer = *palette::CharacterPalette::Of(Hub());
    PaletteObject& someone = *drawer.database.GetCharacterByGuid("characters/" + name);
    someone.GetNode().SetParent(Hub().GetNode());
    someone.SetISystem(Hub());
    someone.GetNode().SetActive(true);
    someone.SetPosition({x, -6, 0});
    someone.OnReleased();
    drawer.Adopt(someone);
    game.Step(2);
    return someone;
  }

  /// A new thing on the floor at the front. The name may leave out "characters/".
  Node& Lay(const std::string& name, float x = 13.5F) {
    Node& thing = room.Spawn(name.find('/') == std::string::npos ? "characters/" + name : name, {x, -6.5F});
    game.Wait(0.5F);
    return thing;
  }

  /// Drags a new thing onto the target.
  Ref<Node> Give(const std::string& name, const play::At& target = "Tom") {
    Ref<Node> thing = Lay(name);
    child.Drag(*thing, target);
    return thing;
  }

  static CharacterBehaviour& Person(std::string_view name) { return play::Room::Get<CharacterBehaviour>(name); }
  static CharacterBehaviour& Tom() { return Person("Tom"); }
  static CharacterHand& Hand(std::string_view path) { return play::Room::Get<CharacterHand>(path); }
  static Node& Part(std::string_view name) { return *Tom().GetNode().FindDeep(name); }
  static SpriteRenderer& Picture(std::string_view name) { return *Part(name).Get<SpriteRenderer>(); }
  static std::string Posture(std::string_view name = "Tom") { return Person(name).CurrentState()->Name(); }
  static std::string Playing() { return std::string(Tom().animator->CurrentState()); }

  /// The GUID that the record gives for a slot.
  static std::string Worn(std::string_view slot, std::string_view name = "Tom") {
    return Person(name).Record()["wearables"][slot]["guid"].AsString();
  }

  /// Hidden ones too.
  static int CountAll(std::string_view name) {
    return static_cast<int>(std::ranges::count_if(FindAllOfType<core::IObject>(Search::All),
                                                  [&](const auto& object) { return object->Name() == name; }));
  }
};

}  // namespace lumo::characters
