#pragma once

#include "characters/CharacterBehaviour.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/system/Random.h"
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

  /// Three fingers tap, press, slide and lift at random below the screen's top buttons, and `check` runs after each
  /// move.
  void Romp(int moves, const std::function<void()>& check) {
    RandomGenerator dice(7);
    std::array<bool, 3> isDown{};
    for (int move = 0; move < moves && !HasFailure(); ++move) {
      const int finger = dice.Range(0, 3);
      const Vec2 point = InView(dice.Range(-13.0F, 13.0F), dice.Range(-7.6F, dice.Chance(0.6F) ? -1.5F : 4.5F));
      if (!isDown[finger]) {
        child.Down(finger, point);
        isDown[finger] = true;
      } else {
        child.Move(finger, point);
      }
      if (dice.Chance(0.4F)) {
        child.Up(finger);
        isDown[finger] = false;
      }
      if (dice.Chance(0.1F) && Drawer().IsShowing != core::Drawer::State::Visible) Drawer().TogglePalette();
      game.Step(dice.Range(0, 20));
      check();
    }
  }

  /// A point of the view, from its middle.
  Vec2 InView(float x, float y) { return Vec2(room.Hub().cameraPosition) + Vec2(x, y); }
};

}  // namespace lumo::palette
