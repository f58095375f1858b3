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
#include "engine/render/SpriteRenderer.h"

namespace lumo::characters {
namespace {

constexpr float kPreviewAlpha = 0.8F;

template <class Item>
bool Is(const core::IOSimple& item) {
  return static_cast<bool>(item.As<Item>());
}

}  // namespace

Ref<Node> AnchoredHandler::Anchor() const { return AnchorRenderer() ? &AnchorRenderer()->GetNode() : nullptr; }

void AnchoredHandler::PutOn(core::IOSimple& item) {
  WornItem& worn = *item.As<WornItem>();
  worn.SetSortingOrder(AnchorRenderer()->sortingOrder);
  worn.MoveToLocal(Vec3(0));
  worn.SetLocalScaleLerped(Vec3(1));
  worn.OnPutOn(*character);
}

void AnchoredHandler::TakeOff(core::IOSimple& item) { item.As<WornItem>()->OnTakenOff(*character); }

bool HeadWearHandler::Fits(const core::IOSimple& item) const { return Is<HeadWear>(item); }
bool EyeWearHandler::Fits(const core::IOSimple& item) const { return Is<EyeWear>(item); }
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
  plasterWear->sprite = plaster.GetSprite();
  ShowPieces(true, 1);
}

void PlasterHandler::TakeOff(core::IOSimple& item) {
  AnchoredHandler::TakeOff(item);
  plasterWear->sprite = {};
  ShowPieces(false, 1);
}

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
  item.As<IWaistWear>()->PlaceOnCharacter(*character, *waistTransform);
}

void WaistWearHandler::TakeOff(core::IOSimple& item) { item.As<IWaistWear>()->OnRemovedFromCharacter(); }

}  // namespace lumo::characters
