/*
 * Runs the life of one slot, from choosing an item to losing it. Select and Init lead to Wear,
 * which loads the item and passes it to Apply, the one place where `current` is set.
 * OnRemoveExternally clears it again.
 */
#include "characters/slots/WearableHandler.h"

#include "characters/CharacterBehaviour.h"
#include "characters/wardrobe/WearableAssets.h"
#include "characters/wear/WornItem.h"
#include "core/systems/InteractiveSystem.h"
#include "shell/assets/AssetLoader.h"

namespace lumo::characters {

void WearableHandler::Init(CharacterBehaviour& owner) {
  // The exchange yields the previous owner, so only the first binding goes on to wear the selected
  // item.
  if (std::exchange(character, owner)) return;  // it has moved to another hub, dressed as it is
  Wear(std::exchange(selectedGuid, {}));
}

void WearableHandler::Select(const std::string& guid) {
  if (!character) {
    selectedGuid = guid;
  } else if (guid != Guid()) {
    if (current) Discard(*current);
    Wear(guid);
  }
}

bool WearableHandler::Wear(const std::string& guid) {
  const Ref<Node> anchor = Anchor();
  const Ref<core::IOSimple> found = anchor ? shell::AssetLoader::LoadAssetByGUID<core::IOSimple>(guid, {}) : nullptr;
  if (!found) return false;

  // It is made in the room, where it wakes even if the character is still inactive.
  Node& room = character->iSystem->GetNode();
  // A template is copied; anything else that was loaded is used itself.
  core::IOSimple& item =
      found->GetNode().IsTemplate() ? Instantiate(*found, {.parent = room, .position = anchor->Position()}) : *found;
  item.GetNode().SetParent(room);
  character->iSystem->Attach(item.GetNode());

  item.GetNode().SetParent(anchor, Keep::LocalPose);
  // Already at the anchor, so the move that PutOn may start has no way to go.
  item.SetLocalPosition(Vec3(0));
  if (Apply(item)) return true;
  Discard(item);
  return false;
}

bool WearableHandler::Apply(core::IOSimple& item) {
  // Applying the worn item again succeeds without replacing it by itself.
  if (current == &item) return true;
  if (!character || !Anchor() || !Fits(item)) return false;
  if (current) Replace(*current);
  item.SetParent(character, Anchor());
  PutOn(item);
  current = item;
  return true;
}

void WearableHandler::Replace(core::IOSimple& old) { character->PushOff(old); }

void WearableHandler::Discard(core::IOSimple& item) {
  item.SetParent(nullptr);
  item.GetNode().SetActive(false);
  item.DestroySceneObject();
}

void WearableHandler::OnRemoveExternally(const core::IEntity& item) {
  if (current != &item) return;
  // `current` is cleared first, so a nested call for the same item returns at the check above.
  const Ref<core::IOSimple> removed = std::exchange(current, nullptr);
  removed->belongsToChild = true;
  removed->SetLocalScaleLerped(Vec3(1));
  character->Reveal(*removed);
  TakeOff(*removed);
}

std::string WearableHandler::Guid() const {
  if (!current) return selectedGuid;
  const Ref<WornItem> worn = current.As<WornItem>();
  // A tethered item counts as nothing, so it is recorded as kNone.
  return worn && worn->IsTethered() ? "" : current->templateGuid;
}

// An empty slot is written as kNone, not left out, because FromJSON would keep the worn item if
// "guid" were missing.
Json WearableHandler::ToJSON() const { return Json::Object({{"guid", Guid().empty() ? std::string(kNone) : Guid()}}); }

void WearableHandler::FromJSON(const Json& node) {
  if (!node["guid"].IsNull()) Select(node["guid"].AsString());
}

}  // namespace lumo::characters
