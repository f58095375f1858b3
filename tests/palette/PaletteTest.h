#pragma once

#include "characters/CharacterBehaviour.h"
#include "core/systems/InteractiveSystem.h"
#include "palette/BatchPaletteContent.h"
#include "palette/CharacterPalette.h"
#include "shell/storage/StorageManager.h"
#include "support/GameTest.h"

namespace lumo::palette {

/// A room with the drawer, and questions about who is where.
class PaletteTest : public GameTest {
 protected:
  using GameTest::GameTest;
  using Names = std::vector<std::string>;

  CharacterPalette& Drawer() { return *CharacterPalette::Of(room.Hub()); }

  void Press(const std::string& button) {
    child.Tap(button);
    child.Wait(1.5F);
  }

  static Names NamesOf(const std::vector<Ref<characters::PaletteObject>>& objects) {
    Names names;
    for (const auto& object : objects) {
      const std::string guid = object->PreferredGuid();
      names.push_back(guid.substr(guid.find('/') + 1));
    }
    return names;
  }
  Names Row() { return NamesOf(Drawer().content->CharactersOnScreen()); }
  Names Standing() { return NamesOf(room.Hub().gameplay.paletteObjects); }

  /// A point of the view, from its middle.
  Vec2 InView(float x, float y) { return Vec2(room.Hub().cameraPosition) + Vec2(x, y); }
};

}  // namespace lumo::palette
