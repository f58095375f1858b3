/*
 * Sets a character down when its ride on an animated carrier ends. OnStart seats it at `localPos`,
 * and OnAnimationEnd later hands it to the character palette or sends it gliding to a random spot
 * nearby. SetDown runs when that glide finishes and lets the character loose.
 */
#include "objects/library/movers/EscalatorChildObject.h"

#include "characters/CharacterBehaviour.h"
#include "core/surfaces/LetFall.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "palette/BatchPaletteContent.h"
#include "palette/CharacterPalette.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kFarthestDown = 3;
constexpr int kFarthestAside = 4;
constexpr float kLandingDepth = -10;
constexpr float kGlideStep = 0.1F;  // of the way, each frame
constexpr float kSlideRest = 1;     // seconds in which the slide takes nobody

void SetDown(IObject& character, const Ref<IEntity>& slide) {
  if (slide) {
    // With its collider off for a second, the slide cannot take the character again the moment it
    // lands.
    slide->MainCollider().SetEnabled(false);
    // The carrier does not last this long.
    slide->After(kSlideRest, [slide] { slide->MainCollider().SetEnabled(true); });
  }
  LetLoose(character);
}

}  // namespace

LUMO_DEFINE(EscalatorChildObject);

void EscalatorChildObject::OnStart() {
  isystem = GetNode().GetInParents<InteractiveSystem>();
  if (ch) ch->SetLocalPosition(localPos);
}

void EscalatorChildObject::OnAnimationEnd() {
  // The child may have lifted the character off on the way.
  if (!ch || !ch->GetNode().IsWithin(GetNode())) return;
  if (!onAnimationEndPlacedCharacterOnpalette) return PlacedRamdomly();
  palette::CharacterPalette::Of(isystem)->content->OnCharacterDropped(ch);
}

void EscalatorChildObject::PlacedRamdomly() {
  const Vec3 here = ch->Position();
  const float y = Random().Range(here.y - kFarthestDown, here.y);
  const float side = Random().Range(0, 2) == 1 ? -1 : 1;
  // The reach is drawn first and then a point within it, so near spots come up more often than far
  // ones; a reach of 0 keeps x unchanged.
  const auto reach = static_cast<float>(Random().Range(0, kFarthestAside + 1));
  const float x = here.x + side * Random().Range(0.0F, reach);
  // The slide's ref is copied because the carrier may be gone when the glide ends.
  ch->MoveTo({x, y, kLandingDepth},
             {.step = kGlideStep, .OnFinish = [slide = slide](IObject& character) { SetDown(character, slide); }});
}

}  // namespace lumo::library
