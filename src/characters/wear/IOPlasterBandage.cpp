/*
 * Picks the plaster slot that a bandage goes to. Hovering over a body part records place and
 * character and starts a timer for the preview, which leaving stops. The place outlives the hover,
 * because OnPutOn and OnTakenOff read it to decide about the hair.
 */
#include "characters/wear/IOPlasterBandage.h"

#include "characters/CharacterBehaviour.h"
#include "characters/parts/CharacterHand.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::characters {
namespace {

constexpr float kPreviewDelay = 1;  // seconds

}  // namespace

LUMO_DEFINE(IOPlasterBandage);
LUMO_DEFINE(BandAid);

void IOPlasterBandage::Init() {
  InitWorn(ID::PLASTER, Holdable::Yes);
  onReleaseFilter.AddInteractors({ID::CHARACTER_MOUTH});
}

bool IOPlasterBandage::OnHoverEnter(IEntity& interactor) {
  const Ref<CharacterPart> part = interactor.As<CharacterPart>();
  if (!part) return WornItem::OnHoverEnter(interactor);

  const Ref<CharacterHand> hand = part.As<CharacterHand>();
  // Any part that is not a hand counts as the mouth.
  place = PlasterPlace::Mouth;
  if (hand) place = hand->isLeftHand ? PlasterPlace::LeftHand : PlasterPlace::RightHand;
  character = part->character;
  hoverRoutine = After(kPreviewDelay, [this] { Preview(true); });
  return true;
}

void IOPlasterBandage::OnHoverExit(IEntity& interactor) {
  WornItem::OnHoverExit(interactor);
  hoverRoutine.Stop();
  // Needs the character, so the reference is cleared only afterwards.
  Preview(false);
  character = nullptr;
}

void IOPlasterBandage::Preview(bool shown) const {
  // The character is null when the hover was not over a body part.
  if (character && character->wearablesData) character->wearablesData->PlasterSlot(place)->Preview(shown);
}

void IOPlasterBandage::OnPutOn(CharacterBehaviour& wearer) {
  HideOwnSprite();
  if (place == PlasterPlace::Mouth) hairCover.Cover(wearer);
}

void IOPlasterBandage::OnTakenOff(CharacterBehaviour& wearer) {
  Renderer().color.a = 1;
  if (place == PlasterPlace::Mouth) hairCover.Uncover(wearer);
}

void IOPlasterBandage::HideOwnSprite() const { Renderer().color.a = 0; }

}  // namespace lumo::characters
