/*
 * Keeps the characters of one tab in a row that scrolls under a finger, and moves them between
 * that row and the room. The row runs from left to right in toInclude; a change to it renews the
 * width and the scroll limits, and UpdatePositions then brings everyone to their places. A touch
 * first belongs to the scroll, and passes to a character once the finger has risen far enough.
 * Init must come first, since layout and touches both read palette.
 */
#include "palette/legacy/CharacterPaletteContent.h"

#include "characters/PaletteObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Log.h"
#include "palette/CharacterPalette.h"

namespace lumo::palette {
namespace {

using characters::PaletteObject;

// Of the remaining way, each frame.
constexpr float kRowGlide = 0.1F;
constexpr float kCharacterGlide = 0.2F;

}  // namespace

LUMO_DEFINE(CharacterPaletteContent);

void CharacterPaletteContent::Init(CharacterPalette& drawer) {
  palette = drawer;
  toInclude.clear();
  // Takes the row's present x as the target, so that scrolling starts from where the row was
  // placed.
  scroll.targetPosition = GetNode().LocalPosition().x;
}

void CharacterPaletteContent::SetObjects(PaletteTab tab) {
  // The row is already empty while its characters are being put away.
  for (const Ref<PaletteObject>& character : std::exchange(toInclude, {})) {
    if (character) CharacterDatabase::PutInBuffer(*character, true);
  }
  currentTab = std::move(tab);
  PaletteUpdated();
  UpdatePositions(false);
}

bool CharacterPaletteContent::AddCharacter(PaletteObject& character) {
  if (palette->IsObjectInCurrentScene(character)) return false;
  character.SetISystem(palette->iSystem);
  character.EnableTouchCollider(false);
  character.SetParent(palette, GetNode());
  if (std::ranges::count(toInclude, &character) == 0) toInclude.emplace_back(character);
  character.SetLocalScaleLerped(Vec3(scaleFactor));
  PaletteUpdated();
  return true;
}

void CharacterPaletteContent::RemoveCharacter(PaletteObject& character) {
  LogInfo("removing {}", character.Name());
  std::erase(toInclude, &character);
  character.EnableTouchCollider(true);
  character.SetLocalScaleLerped(Vec3(1));
  PaletteUpdated();
}

bool CharacterPaletteContent::OnCharacterDropped(PaletteObject& character) {
  // Has to come first, because AddCharacter turns away anyone who is still in the current scene.
  palette->TransferObjectFromCurrentScene(character);
  AddCharacter(character);
  // AddCharacter put a newcomer at the end. It goes back in by its x, which can be compared now
  // that all share one parent: with others at -2.5, -0.5 and 1.5, one dropped at 0 lands before
  // the last. The count stays the same, so the width still holds.
  std::erase(toInclude, &character);
  const auto standsFurtherRight = [&](const auto& other) {
    return other && other->LocalPosition().x > character.LocalPosition().x;
  };
  toInclude.emplace(std::ranges::find_if(toInclude, standsFurtherRight), character);
  return true;
}

void CharacterPaletteContent::PaletteUpdated() {
  // Three characters with a gap of 2 give a width of 7, and UpdatePositions then sets them at
  // -2.5, -0.5 and 1.5.
  width = 1 + gap * static_cast<float>(toInclude.size());
  limits = ScrollLimits::Centred(width, palette->iSystem->cameraSize.x);
}

void CharacterPaletteContent::UpdatePositions(bool lerp) {
  std::erase(toInclude, nullptr);
  float x = (gap - width) / 2;
  for (const Ref<PaletteObject>& character : toInclude) {
    // The pivot is raised by its height above the character's lowest point, so that the feet and
    // not the pivot rest on the line.
    const Vec3 place(x, restLine + character->Position().y - character->Bottom(), zOrder);
    character->SetLocalPosition(Lerp(character->LocalPosition(), place, lerp ? kCharacterGlide : 1));
    x += gap;
  }
  scroll.Step(GetNode(), kRowGlide, limits);
}

void CharacterPaletteContent::RearrangeElements(Row& row) {
  // The copy is needed because the loop writes to slots that it has yet to read. A B C D E becomes
  // B D E C A, and A B C D becomes A C D B.
  const Row original = row;
  const auto count = std::ssize(row);
  for (std::ptrdiff_t taken = 0; taken < count; ++taken) {
    const auto fromMiddle = taken % 2 == 0 ? taken / 2 : -(taken + 1) / 2;
    row[count / 2 + fromMiddle] = original[count - 1 - taken];
  }
}

Ref<PaletteObject> CharacterPaletteContent::GetDragCharacter(Vec2 worldPoint) const {
  const auto isHit = [&](const auto& each) { return each && each->TouchCollider().Contains(worldPoint); };
  const auto found = std::ranges::find_if(toInclude, isHit);
  return found == toInclude.end() ? nullptr : *found;
}

Ref<core::IObject> CharacterPaletteContent::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (scroll.IsHeld()) return nullptr;
  dragObject = GetDragCharacter(worldPoint);
  scroll.Grab(pointerId, InDrawer(worldPoint), GetNode());
  return palette;
}

Ref<core::IObject> CharacterPaletteContent::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  if (!scroll.IsHeldBy(pointerId)) return nullptr;
  if (!dragObject || scroll.Rise(InDrawer(worldPoint)) < DRAG_THRESHOLD) {
    scroll.Drag(InDrawer(worldPoint));
    return palette;
  }
  // Moved to the room before it leaves the row, and only then handed the finger, so that the drag
  // goes on with the character itself.
  palette->TransferObjectToCurrentScene(*dragObject);
  RemoveCharacter(*dragObject);
  scroll.Free();
  return dragObject->OnPointerDown(worldPoint, pointerId);
}

Ref<core::IObject> CharacterPaletteContent::OnPointerUp(Vec2 /*worldPoint*/, int pointerId) {
  if (!scroll.IsHeldBy(pointerId)) return nullptr;
  dragObject = nullptr;
  scroll.Fling();
  return palette;
}

bool CharacterPaletteContent::OnTap(Vec2 worldPoint, int pointerId) const {
  const Ref<PaletteObject> tapped = GetDragCharacter(worldPoint);
  return tapped && tapped->OnTap(worldPoint, pointerId);
}

Vec2 CharacterPaletteContent::InDrawer(Vec2 worldPoint) const { return worldPoint - Vec2(palette->Position()); }

}  // namespace lumo::palette
