#pragma once

#include <string>
#include <vector>

#include "characters/PaletteObject.h"

namespace lumo {
class ParticleSystem;
}

namespace lumo::palette {

class CharacterDatabase;
class CharacterPalette;

/// A silhouette that keeps the place of a character who is not made yet.
class PalettePlaceHolder : public characters::PaletteObject {
  LUMO_COMPONENT(PalettePlaceHolder, characters::PaletteObject, poof)

 public:
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  /// Gives way with a puff.
  void UnloadObject() override;

  /// A custom slot without a file gets a fresh character.
  Ref<PaletteObject> LoadOriginalObject(CharacterDatabase& database) const;

  std::string guid;

 private:
  Ref<ParticleSystem> poof;
};

/// The positions 0 to count - 1, shuffled but for the last.
std::vector<int> GetRandomOrder(int count);

/// One page of the drawer: a row of characters and placeholders. The strip makes them.
class Batch : public Object {
 public:
  Batch(CharacterPalette& drawer, Node& strip, Template<PalettePlaceHolder> placeHolder);

  Node& GetNode() const { return *node; }
  std::vector<Ref<characters::PaletteObject>> Characters() const;
  int Size() const { return static_cast<int>(paletteObjects.size()); }

  void AddPlaceHolder(const std::string& guid) { paletteObjects.emplace_back(GetPlaceHolder(guid)); }

  /// Replaces the placeholders by their characters, one after another.
  Routine Load();

  /// Saves and destroys the characters; unless the batch is disposed of, placeholders take their places.
  void Unload(bool dispose);

  /// Puts the character into the row where it is, from left to right.
  void OnCharacterDropped(characters::PaletteObject& character);

  /// Takes the character, or its placeholder, out of the row.
  void Remove(const characters::PaletteObject& character);

  /// Spaces the row out within that width.
  void UpdatePositions(float width, bool lerp);

 private:
  PalettePlaceHolder& GetPlaceHolder(const std::string& guid) const;
  void Drop(PalettePlaceHolder& unwanted);

  /// Answers whether a character came.
  bool Replace(PalettePlaceHolder& marker);
  void Seat(characters::PaletteObject& character) const;

  Ref<CharacterPalette> palette;
  Ref<Node> node;
  Template<PalettePlaceHolder> placeHolder;
  std::vector<Ref<characters::PaletteObject>> paletteObjects;
};

}  // namespace lumo::palette
