/*
 * Cuts a tab into pages that lie side by side on a strip, and slides the strip by finger or by
 * page turn. Turning a page just sets nextBatchIndex; UpdatePositions then glides the strip there
 * and, on arrival, starts SetBatch, which empties the other pages and loads this one. While
 * batchIndex and nextBatchIndex differ, the page on screen is still to be loaded. A drag that goes
 * up far enough from a character hands that character and the pointer over to the room.
 */
#include "palette/BatchPaletteContent.h"

#include "characters/CharacterBehaviour.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Environment.h"
#include "palette/Batch.h"
#include "palette/CharacterPalette.h"
#include "palette/charactercreator/CharacterCreatorInteractiveSystem.h"

namespace lumo::palette {
namespace {

using characters::PaletteObject;
using core::IEntity;

constexpr int kMaxBatchSize = 7;
constexpr int kMaxBatchSizeInLittleMemory = 4;
constexpr int kLittleMemory = 2000;  // megabytes
constexpr float kArrowRoom = 2;      // at each end of a row
constexpr float kSwipeLength = 5;
constexpr float kGlide = 0.3F;  // of the remaining way, each frame
constexpr float kArrived = 0.1F;

}  // namespace

LUMO_DEFINE(BatchPaletteContent);

void BatchPaletteContent::SetObjects(const PaletteTab& tab) {
  // The running load works on one of the batches, so it is stopped before they are disposed of.
  switching.Stop();
  for (const std::shared_ptr<Batch>& batch : std::exchange(batches, {})) batch->Unload(true);
  for (const std::string& guid : tab.characters) {
    if (guid.empty() || palette->IsObjectInCurrentScene(guid)) continue;
    // With a batch size of 4, nine characters make pages of 4, 4 and 1.
    if (batches.empty() || batches.back()->Size() == BatchSize()) AddBatch();
    batches.back()->AddPlaceHolder(guid);
  }
  // With no batch marked as loaded, UpdatePositions starts the load of the first page once the
  // strip is at rest there.
  batchIndex = kNoBatch;
  TurnTo(0);
  dragPointerId = IEntity::EMPTY;
  targetPosition = 0;
  GetNode().SetLocalPosition(WithX(GetNode().LocalPosition(), 0));
  LayOutBatches(false);
}

void BatchPaletteContent::UpdatePositions(bool lerp) {
  LayOutBatches(lerp);
  const float x = GetNode().LocalPosition().x;
  const bool isDragged = dragPointerId != IEntity::EMPTY;
  if (!isDragged && nextBatchIndex != kNoBatch) {
    targetPosition = -PageWidth() * static_cast<float>(nextBatchIndex);
    // Loading waits until the strip is nearly there, so pages that are merely passed on the way
    // aren't loaded.
    if (std::abs(x - targetPosition) < kArrived && batchIndex != nextBatchIndex) {
      Restart(switching, SetBatch(nextBatchIndex));
    }
  }
  const float slack = PageWidth() / 2;
  // The strip may be pulled half a page past either end. With pages 20 wide and three of them, x
  // stays between -50 and 10, while the last page rests at -40. The limit is never above 0, which
  // keeps the clamp's range valid even without pages.
  const float leftLimit = std::min(0.0F, slack - PageWidth() * static_cast<float>(batches.size()));
  const float newX = std::clamp(Lerp(x, targetPosition, lerp && !isDragged ? kGlide : 1), leftLimit, slack);
  GetNode().SetLocalPosition(WithX(GetNode().LocalPosition(), newX));
}

bool BatchPaletteContent::OnCharacterDropped(const Ref<PaletteObject>& character) {
  // On false nothing has been changed, and the caller has to deal with the character itself, as
  // SendAway does.
  if (!character || !palette->CurrentGameSystem) return false;
  if (const auto person = character.As<characters::CharacterBehaviour>()) person->ChangeStateTo("Stand");
  character->moveRoutine.Stop();
  palette->TransferObjectFromCurrentScene(*character);
  // Clears out an earlier entry or a placeholder of the same character, which would otherwise show
  // it twice.
  for (const std::shared_ptr<Batch>& batch : batches) batch->Remove(*character);
  // A tab without characters has no page, and nextBatchIndex would be no valid index below.
  if (batches.empty()) {
    AddBatch();
    TurnTo(0);
  }
  batches[nextBatchIndex]->OnCharacterDropped(*character);
  return true;
}

void BatchPaletteContent::RemoveObjectFromPalette(PaletteObject& character) {
  for (const std::shared_ptr<Batch>& batch : batches) batch->Remove(character);
  // The parent is cleared only if it is still the drawer, so a new parent given by the transfer to
  // the room is kept.
  if (character.parent == palette) character.SetParent(nullptr);
  if (dragObject == &character) dragObject = nullptr;
  character.EnableTouchCollider(true);
  character.SetLocalScaleLerped(scaleFactor);
}

Ref<PaletteObject> BatchPaletteContent::charFromCurntBatch(const std::string& guid) const {
  for (const Ref<PaletteObject>& character : CharactersOnScreen()) {
    if (guid.empty() || character->templateGuid == guid) return character;
  }
  return nullptr;
}

std::vector<Ref<PaletteObject>> BatchPaletteContent::CharactersOnScreen() const {
  return nextBatchIndex == kNoBatch ? std::vector<Ref<PaletteObject>>() : batches[nextBatchIndex]->Characters();
}

void BatchPaletteContent::OnSwipe(bool isLeft) {
  const int shown = nextBatchIndex;
  TurnTo(shown + (isLeft ? 1 : -1));
  // TurnTo clamps the index, so a swipe beyond the first or last page changes nothing and makes no
  // sound.
  if (nextBatchIndex != shown) palette->PlaySound(pageSound);
}

void BatchPaletteContent::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // One finger at a time: a second one is ignored until the first is done.
  if (dragPointerId != IEntity::EMPTY) return;
  dragObject = GetDragCharacter(worldPoint);
  dragPointerId = pointerId;
  dragStart = InDrawer(worldPoint);
  targetPosition = GetNode().LocalPosition().x;
  // Keeps the strip under the finger: pressed at 3 with the strip at -20, the offset is 23, and a
  // finger moved to 1 puts the strip at -22.
  offset = dragStart.x - targetPosition;
}

Ref<core::IObject> BatchPaletteContent::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  if (pointerId != dragPointerId) return nullptr;
  const Vec2 finger = InDrawer(worldPoint);
  // A copy of the reference, because RemoveObjectFromPalette clears dragObject.
  const Ref<PaletteObject> pulled = dragObject;
  if (!pulled || pulled->GetNode().IsDoomed() || finger.y - dragStart.y < DRAG_THRESHOLD) {
    targetPosition = finger.x - offset;
    return palette;
  }
  // The strip's own drag ends here, as the pointer goes on with the character.
  dragPointerId = IEntity::EMPTY;
  palette->TransferObjectToCurrentScene(*pulled);
  RemoveObjectFromPalette(*pulled);
  // A quick finger is already far from the character, which should come to it and not keep that distance.
  pulled->GetNode().Translate({finger.x - offset - GetNode().LocalPosition().x, finger.y - dragStart.y, 0});
  return pulled->OnPointerDown(worldPoint, pointerId);
}

Ref<core::IObject> BatchPaletteContent::OnPointerUp(Vec2 worldPoint, int pointerId) {
  if (pointerId != dragPointerId) return nullptr;
  dragObject = nullptr;
  dragPointerId = IEntity::EMPTY;
  const float way = InDrawer(worldPoint).x - dragStart.x;
  // A shorter drag leaves nextBatchIndex as it is, and the strip glides back to its page.
  if (std::abs(way) > kSwipeLength) OnSwipe(way < 0);
  return palette;
}

bool BatchPaletteContent::OnTap(Vec2 worldPoint, int pointerId) {
  const Ref<PaletteObject> tapped = GetDragCharacter(worldPoint);
  if (!tapped) return false;
  const auto person = tapped.As<characters::CharacterBehaviour>();
  // If the character creator doesn't take the person, the tap goes on to the character as usual.
  if (person && palette->IsCharacterCreatorMode() && palette->CharacterCreator->SetCharacter(*person, true))
    return true;
  tapped->OnTap(worldPoint, pointerId);
  return true;
}

void BatchPaletteContent::OnDisable() {
  // A load that is cut short here is taken up again.
  batchIndex = kNoBatch;
  dragPointerId = IEntity::EMPTY;
}

float BatchPaletteContent::PageWidth() const { return palette->iSystem->cameraSize.x; }

int BatchPaletteContent::BatchSize() const {
  // In a view 20 wide with a gap of 2, ten would fit, but the limit makes it 7, or 4 on a device
  // with little memory. Even the narrowest view gets 1, so pages can always be filled.
  const int most = Env().memoryMegabytes <= kLittleMemory ? kMaxBatchSizeInLittleMemory : kMaxBatchSize;
  return std::clamp(static_cast<int>(PageWidth() / gap), 1, most);
}

Batch& BatchPaletteContent::AddBatch() {
  batches.push_back(std::make_shared<Batch>(*palette, GetNode(), placeHolder));
  return *batches.back();
}

void BatchPaletteContent::LayOutBatches(bool lerp) {
  float x = 0;
  for (const std::shared_ptr<Batch>& batch : batches) {
    if (batch->GetNode().LocalPosition().x != x) batch->GetNode().SetLocalPosition({x, 0, 0});
    // The row is narrower than its page to leave room for the arrows: 16 of 20.
    batch->UpdatePositions(PageWidth() - 2 * kArrowRoom, lerp);
    x += PageWidth();
  }
}

void BatchPaletteContent::TurnTo(int index) {
  // Without batches, last and nextBatchIndex are both -1, which hides both arrows.
  const int last = static_cast<int>(batches.size()) - 1;
  nextBatchIndex = batches.empty() ? kNoBatch : std::clamp(index, 0, last);
  leftScroll->SetActive(nextBatchIndex > 0);
  rightScroll->SetActive(nextBatchIndex < last);
}

Routine BatchPaletteContent::SetBatch(int index) {
  // Set before the first wait, or UpdatePositions would see the page as not loaded and restart
  // this routine again and again.
  batchIndex = index;
  for (const std::shared_ptr<Batch>& batch : batches) {
    if (batch != batches[index]) batch->Unload(false);
  }
  // Puts the new placeholders straight into their places instead of letting them glide there.
  LayOutBatches(false);
  co_await NextFrame();
  co_await batches[index]->Load();
}

Ref<PaletteObject> BatchPaletteContent::GetDragCharacter(Vec2 worldPoint) const {
  for (const Ref<PaletteObject>& character : CharactersOnScreen()) {
    if (character->TouchCollider().Contains(worldPoint)) return character;
  }
  return nullptr;
}

// Measured from the drawer, so that a drawer that moves along with the view doesn't count as
// movement of the finger.
Vec2 BatchPaletteContent::InDrawer(Vec2 worldPoint) const { return worldPoint - Vec2(palette->Position()); }

}  // namespace lumo::palette
