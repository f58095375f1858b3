#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo::characters {
class PaletteObject;
}

namespace lumo::palette {

class Batch;
class CharacterPalette;
class PalettePlaceHolder;
struct PaletteTab;

/// The strip inside the drawer: a tab cut into batches, each as wide as the view. Only the batch on screen holds real
/// characters.
class BatchPaletteContent : public Component {
  LUMO_COMPONENT(BatchPaletteContent, Component, scaleFactor, gap, placeHolder, leftScroll, rightScroll, pageSound,
                 OnSwipe)

 public:
  static constexpr float DRAG_THRESHOLD = 0.5F;  // how far up a finger pulls a character out

  void Init(const Ref<CharacterPalette>& drawer) { palette = drawer; }

  /// Saves and destroys the characters of the row, and starts on the first batch of this tab.
  void SetObjects(const PaletteTab& tab);
  void UpdatePositions(bool lerp);

  /// Takes a character from the room into the batch on screen, whether the drawer is open or not.
  bool OnCharacterDropped(const Ref<characters::PaletteObject>& character);

  /// Makes a character of the row touchable and full-sized; see also CharacterPalette::TransferObjectToCurrentScene.
  void RemoveObjectFromPalette(characters::PaletteObject& character);

  /// The character on screen that is a copy of that template; for no GUID, the first.
  Ref<characters::PaletteObject> charFromCurntBatch(const std::string& guid) const;
  std::vector<Ref<characters::PaletteObject>> CharactersOnScreen() const;

  /// Whether the batch on screen has all the characters that it will get.
  bool IsLoaded() const { return batchIndex == nextBatchIndex && !switching; }

  /// Turns to the next batch, or else to the one before.
  void OnSwipe(bool isLeft);

  void OnPointerDown(Vec2 worldPoint, int pointerId);
  Ref<core::IObject> OnPointerDrag(Vec2 worldPoint, int pointerId);
  Ref<core::IObject> OnPointerUp(Vec2 worldPoint, int pointerId);

  /// Answers whether a character was under the point.
  bool OnTap(Vec2 worldPoint, int pointerId);

  void OnDisable() override;

  Vec3 scaleFactor{1};  // of a character that leaves

 private:
  static constexpr int kNoBatch = -1;

  float PageWidth() const;
  int BatchSize() const;
  Batch& AddBatch();
  void LayOutBatches(bool lerp);
  void TurnTo(int index);
  Routine SetBatch(int index);
  Ref<characters::PaletteObject> GetDragCharacter(Vec2 worldPoint) const;
  Vec2 InDrawer(Vec2 worldPoint) const;

  float gap = 2;  // the width of the view that one character needs
  Template<PalettePlaceHolder> placeHolder;
  Ref<Node> leftScroll, rightScroll;
  Sound pageSound;

  Ref<CharacterPalette> palette;
  std::vector<std::shared_ptr<Batch>> batches;
  int batchIndex = kNoBatch;      // is loaded
  int nextBatchIndex = kNoBatch;  // is on screen, or gliding there
  RoutineHandle switching;
  float targetPosition = 0;

  int dragPointerId = core::IEntity::EMPTY;
  Ref<characters::PaletteObject> dragObject;
  Vec2 dragStart{0};  // in the drawer
  float offset = 0;   // from the strip to the finger
};

}  // namespace lumo::palette
