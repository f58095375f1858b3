/*
 * Runs one row of the drawer, in which placeholders and real characters share a single list
 * ordered from left to right. Load swaps placeholders for characters one at a time, and Unload
 * saves the characters and, unless the row is disposed of, puts placeholders back. UpdatePositions
 * then spaces out whatever the list holds, so the other methods change the list and leave most of
 * the placing to it.
 */
#include "palette/Batch.h"

#include <numeric>

#include "characters/CharacterBehaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "palette/CharacterPalette.h"

namespace lumo::palette {
namespace {

using characters::PaletteObject;

constexpr float kGap = 4;
constexpr float kRestLine = -2.14F;
constexpr float kDuckDepth = 1;        // while the drawer is closed
constexpr float kGlide = 0.2F;         // of the remaining way, each frame
constexpr float kLoadInterval = 0.1F;  // seconds
constexpr float kPoofTime = 3;         // seconds

}  // namespace

LUMO_DEFINE(PalettePlaceHolder);

void PalettePlaceHolder::UnloadObject() {
  poof->Play();
  Get<SpriteRenderer>()->SetEnabled(false);
  // The sprite is hidden at once, but the node lives on for kPoofTime so that the puff can play
  // out.
  GetNode().Destroy(kPoofTime);
}

Ref<PaletteObject> PalettePlaceHolder::LoadOriginalObject(CharacterDatabase& database) const {
  Ref<PaletteObject> character = database.GetCharacterByGuid(guid);
  if (character || !database.IsCustomSlot(guid)) return character;
  return database.GetEmptyCustomCharacter(guid, *GetNode().Parent());
}

std::vector<int> GetRandomOrder(int count) {
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  // The last position stays fixed, so with two or fewer there is nothing to swap.
  if (count < 3) return order;
  for (int swaps = Random().Range(count, 2 * count); swaps > 0; --swaps) {
    const int first = Random().Range(0, count - 1);
    std::swap(order[first], order[Random().Range(0, count - 1)]);
  }
  return order;
}

Batch::Batch(CharacterPalette& drawer, Node& strip, Template<PalettePlaceHolder> placeHolder)
    : palette(drawer), node(Node::Create("Batch", strip)), placeHolder(std::move(placeHolder)) {}

std::vector<Ref<PaletteObject>> Batch::Characters() const {
  std::vector<Ref<PaletteObject>> real = paletteObjects;
  std::erase_if(real, [](const Ref<PaletteObject>& object) { return !object || object.As<PalettePlaceHolder>(); });
  return real;
}

Routine Batch::Load() {
  // The row may change during the waits, so the order is one of objects and not of positions.
  std::vector<Ref<PalettePlaceHolder>> markers;
  for (const int position : GetRandomOrder(Size()))
    markers.push_back(paletteObjects[position].As<PalettePlaceHolder>());
  for (const Ref<PalettePlaceHolder>& marker : markers) {
    // Entries that were already real characters became null markers above and are passed over, so
    // a load that was cut short can be run again. The pause follows a successful replacement only,
    // so skipped markers cost no time.
    if (marker && !marker->GetNode().IsDoomed() && Replace(*marker)) co_await Seconds(kLoadInterval);
  }
}

bool Batch::Replace(PalettePlaceHolder& marker) {
  // A character who is already in the room must not appear twice, so the marker leaves the row
  // instead.
  if (palette->IsObjectInCurrentScene(marker.guid)) {
    Drop(marker);
    return false;
  }
  const Ref<PaletteObject> character = marker.LoadOriginalObject(palette->database);
  // The marker keeps its place in the row when no character can be had for it.
  if (!character) return false;
  Seat(*character);
  character->SetLocalPosition(WithY(marker.LocalPosition(), kRestLine));
  *std::ranges::find(paletteObjects, Ref<PaletteObject>(marker)) = character;
  // The marker has left the list by now, so the row no longer moves it while its puff plays.
  marker.UnloadObject();
  return true;
}

void Batch::Unload(bool dispose) {
  // Characters() returns a copy, which lets the loop overwrite entries of the row.
  for (const Ref<PaletteObject>& character : Characters()) {
    if (!dispose) *std::ranges::find(paletteObjects, character) = GetPlaceHolder(character->PreferredGuid());
    character->UnloadObject();
  }
  if (!dispose) return;
  paletteObjects.clear();
  node->Destroy();
}

void Batch::OnCharacterDropped(PaletteObject& character) {
  // Seating comes first so that the positions compared below share one parent. In a row at -4, 0
  // and 4, a character dropped at 1 goes in before the one at 4; with nobody further right it goes
  // to the end.
  Seat(character);
  const auto standsFurtherRight = [&](const Ref<PaletteObject>& other) {
    return other && other->LocalPosition().x > character.LocalPosition().x;
  };
  paletteObjects.insert(std::ranges::find_if(paletteObjects, standsFurtherRight), character);
}

void Batch::Remove(const PaletteObject& character) {
  std::erase(paletteObjects, &character);
  // The loop runs over a copy because Drop erases from the row.
  for (const Ref<PaletteObject>& object : std::vector(paletteObjects)) {
    const Ref<PalettePlaceHolder> marker = object.As<PalettePlaceHolder>();
    if (marker && marker->guid == character.PreferredGuid()) Drop(*marker);
  }
}

void Batch::UpdatePositions(float width, bool lerp) {
  std::erase(paletteObjects, nullptr);
  // Characters that are dropped in can make a row longer than the view; it then closes ranks.
  const float gap = std::min(kGap, width / static_cast<float>(std::max(Size(), 1)));
  const float restLine = kRestLine - (palette->IsShowing == core::Drawer::State::Visible ? 0 : kDuckDepth);
  // The row is centred on 0: three characters with a gap of 4 stand at -4, 0 and 4. Seven in a
  // width of 14 get a gap of 2 and run from -6 to 6.
  float x = -gap * static_cast<float>(Size() - 1) / 2;
  for (const Ref<PaletteObject>& object : paletteObjects) {
    // The height of the origin above the collider's lowest point, added so that characters of
    // different build all stand on the same line.
    const float aboveFoot = object->Position().y - object->MainCollider().ShapeBounds().min.y;
    object->SetLocalPosition(Lerp(object->LocalPosition(), Vec3(x, restLine + aboveFoot, 0), lerp ? kGlide : 1));
    x += gap;
  }
}

PalettePlaceHolder& Batch::GetPlaceHolder(const std::string& guid) const {
  PalettePlaceHolder& marker = placeHolder.Instantiate({.parent = node});
  marker.guid = guid;
  marker.inPalette = true;
  marker.SetParent(palette, node);
  return marker;
}

void Batch::Drop(PalettePlaceHolder& unwanted) {
  // It leaves the list before its node is destroyed, so the row doesn't keep a doomed entry.
  std::erase(paletteObjects, &unwanted);
  unwanted.GetNode().Destroy();
}

void Batch::Seat(PaletteObject& character) const {
  character.SetParent(palette, node);
  character.GetNode().SetActive(true);
  character.SetISystem(palette->iSystem);
  // In the row, touches are handled by BatchPaletteContent, which looks for the character under
  // the finger itself. RemoveObjectFromPalette turns the collider on again.
  character.EnableTouchCollider(false);
  character.GetNode().SetLocalRotation(kNoRotation);
  character.ScaleInPalette();
}

}  // namespace lumo::palette
