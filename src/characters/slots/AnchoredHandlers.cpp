/*
 * Puts on and takes off the items that stay visible on the character. The shared part glides a
 * WornItem onto the slot's renderer, and the slots built on it mostly add just a type test in
 * Fits. WearableHandler::Apply runs that test before PutOn, so PutOn casts the item without
 * checking again. The eyewear slot also saves the lenses of a frame and rebuilds them, the plaster
 * slot shows its item through pieces of the rig, and the waist slot lets the item place itself.
 */
#include "characters/slots/AnchoredHandlers.h"

#include "characters/CharacterBehaviour.h"
#include "characters/Contacts.h"
#include "characters/wear/EyeWear.h"
#include "characters/wear/HeadWear.h"
#include "characters/wear/IOPacifier.h"
#include "characters/wear/IOPlasterBandage.h"
#include "characters/wear/MaskWear.h"
#include "characters/wear/NeckWear.h"
#include "characters/wear/Tethered.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/assets/AssetLoader.h"

namespace lumo::characters {
namespace {

constexpr float kPreviewAlpha = 0.8F;

template <class Item>
bool Is(const core::IOSimple& item) {
  return static_cast<bool>(item.As<Item>());
}

}  // namespace

// A slot whose renderer is not set has no anchor, and Apply and Wear both refuse an item then.
Ref<Node> AnchoredHandler::Anchor() const { return AnchorRenderer() ? &AnchorRenderer()->GetNode() : nullptr; }

void AnchoredHandler::PutOn(core::IOSimple& item) {
  WornItem& worn = *item.As<WornItem>();
  // Apply has already found an anchor and made the item its child, so the renderer exists here,
  // and local position 0 with scale 1 means exactly on it.
  worn.SetSortingOrder(AnchorRenderer()->sortingOrder);
  worn.MoveToLocal(Vec3(0));
  worn.SetLocalScaleLerped(Vec3(1));
  worn.OnPutOn(*character);
}

void AnchoredHandler::TakeOff(core::IOSimple& item) { item.As<WornItem>()->OnTakenOff(*character); }

bool HeadWearHandler::Fits(const core::IOSimple& item) const { return Is<HeadWear>(item); }
bool EyeWearHandler::Fits(const core::IOSimple& item) const { return Is<EyeWear>(item); }

Json EyeWearHandler::ToJSON() const {
  Json record = AnchoredHandler::ToJSON();
  // Stays null for an empty slot and for eyewear without lenses, whose record is then just the
  // base one.
  const Ref<IOLensEyewear> frame = current ? current.As<IOLensEyewear>() : nullptr;
  if (!frame) return record;
  Json children = Json::Array();
  for (const Ref<Node>& child : frame->GetNode().Children()) {
    const Ref<ILens> lens = child->Get<ILens>();
    const Ref<core::IObject> object = child->Get<core::IObject>();
    // A lens is loaded again by its template GUID alone, so a child without one could not be
    // restored and is not recorded.
    if (!lens || !object || object->templateGuid.empty()) continue;
    children.Add(Json::Object({{"guid", object->templateGuid}, {"left", lens->IsOnLeftSide()}}));
  }
  if (children.Size() > 0) record.Set("children", children);
  return record;
}

void EyeWearHandler::FromJSON(const Json& node) {
  // Has to be stored before the base call, which may put the frame on at once and so reach
  // FitLenses through PutOn. Before Init the base only remembers the GUID, and the lenses wait
  // here until the frame is worn.
  lenses = node["children"].IsArray() ? node["children"] : Json();
  AnchoredHandler::FromJSON(node);
  // The same frame was on already, so it is not put on again.
  if (current && !lenses.IsNull()) FitLenses(*current);
}

void EyeWearHandler::PutOn(core::IOSimple& item) {
  AnchoredHandler::PutOn(item);
  // The frame is handed over as an argument because Apply sets `current` only after PutOn returns.
  if (!lenses.IsNull()) FitLenses(item);
}

void EyeWearHandler::FitLenses(core::IOSimple& item) {
  // Emptied before anything can return early, so a set of records is used at most once and
  // FromJSON does not fit it a second time after PutOn has.
  const Json records = std::exchange(lenses, Json());
  const Ref<IOLensEyewear> frame = item.GetNode().Get<IOLensEyewear>();
  // A frame that already holds a lens on either side is left as it is, so loading a record onto a
  // frame still worn does not double its lenses.
  if (!frame || !character || !character->iSystem || frame->leftside || frame->rightside) return;
  // The left one first, so that each takes its own side.
  for (const bool left : {true, false}) {
    for (const Json& record : records.Items()) {
      if (record["left"].AsBool() != left || !record["guid"].IsString()) continue;
      const Ref<core::IOSimple> found =
          shell::AssetLoader::LoadAssetByGUID<core::IOSimple>(record["guid"].AsString(), {});
      if (!found || !found->GetNode().IsTemplate()) continue;
      Node& room = character->iSystem->GetNode();
      core::IOSimple& copy = Instantiate(*found, {.parent = room, .position = frame->Position()});
      character->iSystem->Attach(copy.GetNode());
      const Ref<ILens> lens = copy.GetNode().Get<ILens>();
      // The side may be taken by now: with two records that both say left, the second copy finds
      // `leftside` set and is destroyed.
      if (!lens || (left ? frame->leftside : frame->rightside)) {
        copy.DestroySceneObject();
        continue;
      }
      copy.belongsToChild = true;
      lens->FitInto(*frame, left);
    }
  }
}
bool NeckWearHandler::Fits(const core::IOSimple& item) const { return Is<NeckWear>(item); }
bool SalineBandHandler::Fits(const core::IOSimple& item) const { return Is<IOSlineBand>(item); }
bool MaskWearHandler::Fits(const core::IOSimple& item) const { return Is<MaskWear>(item); }
bool PacifierHandler::Fits(const core::IOSimple& item) const { return Is<IOPacifier>(item); }
bool BandAidWearHandler::Fits(const core::IOSimple& item) const { return Is<BandAid>(item); }
bool PlasterHandler::Fits(const core::IOSimple& item) const { return Is<IOPlasterBandage>(item); }
bool WaistWearHandler::Fits(const core::IOSimple& item) const { return Is<IWaistWear>(item); }

void PlasterHandler::PutOn(core::IOSimple& item) {
  IOPlasterBandage& plaster = *item.As<IOPlasterBandage>();
  plaster.place = place;  // a restored one has hovered nowhere
  AnchoredHandler::PutOn(item);
  // The anchor's own renderer shows the plaster's picture, and full alpha undoes the 0.8 that a
  // preview may have left on the pieces.
  plasterWear->sprite = plaster.GetSprite();
  ShowPieces(true, 1);
}

void PlasterHandler::TakeOff(core::IOSimple& item) {
  AnchoredHandler::TakeOff(item);
  plasterWear->sprite = {};
  ShowPieces(false, 1);
}

// Does nothing while a plaster is worn, so a passing preview can neither fade nor hide the pieces
// in use.
void PlasterHandler::Preview(bool shown) const {
  if (!current) ShowPieces(shown, kPreviewAlpha);
}

void PlasterHandler::ShowPieces(bool shown, float alpha) const {
  for (const Ref<SpriteRenderer>& piece : plasterSprite) {
    piece->color.a = alpha;
    piece->GetNode().SetActive(shown);
  }
}

void WaistWearHandler::PutOn(core::IOSimple& item) {
  // Apply has checked through Anchor that `waistTransform` is set, so it can be dereferenced.
  item.As<IWaistWear>()->PlaceOnCharacter(*character, *waistTransform);
}

void WaistWearHandler::TakeOff(core::IOSimple& item) { item.As<IWaistWear>()->OnRemovedFromCharacter(); }

}  // namespace lumo::characters
