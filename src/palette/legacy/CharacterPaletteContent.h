#pragma once

#include <vector>

#include "palette/PaletteTab.h"
#include "palette/StripScroll.h"

namespace lumo::characters {
class PaletteObject;
}

namespace lumo::palette {

class CharacterPalette;

/// The character drawer's older strip: one long row that scrolls freely, with every character in it alive.
class CharacterPaletteContent : public Component {
  LUMO_COMPONENT(CharacterPaletteContent, Component, scaleFactor, gap, restLine, zOrder)

 public:
  using Row = std::vector<Ref<characters::PaletteObject>>;

  static constexpr float DRAG_THRESHOLD = 0.5F;  // how far up a finger pulls a character out

  void Init(CharacterPalette& drawer);

  /// Saves and destroys the characters of the row. Those of the new tab are added one by one.
  void SetObjects(PaletteTab tab);

  /// False for one who stands in the room.
  bool AddCharacter(characters::PaletteObject& character);
  void RemoveCharacter(characters::PaletteObject& character);
  bool OnCharacterDropped(characters::PaletteObject& character);
  void UpdatePositions(bool lerp);

  /// The last goes to the middle, and those before it to its left and right in turn.
  static void RearrangeElements(Row& row);

  Ref<characters::PaletteObject> GetDragCharacter(Vec2 worldPoint) const;
  Ref<core::IObject> OnPointerDown(Vec2 worldPoint, int pointerId);
  Ref<core::IObject> OnPointerDrag(Vec2 worldPoint, int pointerId);
  Ref<core::IObject> OnPointerUp(Vec2 worldPoint, int pointerId);
  bool OnTap(Vec2 worldPoint, int pointerId) const;

  PaletteTab currentTab;
  Row toInclude;

 private:
  void PaletteUpdated();
  Vec2 InDrawer(Vec2 worldPoint) const;

  float scaleFactor = 0.7F;  // of those in the row
  float gap = 2;
  float restLine = 0;
  float zOrder = 0;

  Ref<CharacterPalette> palette;
  Ref<characters::PaletteObject> dragObject;
  float width = 0;
  StripScroll scroll;
  ScrollLimits limits;
};

}  // namespace lumo::palette
