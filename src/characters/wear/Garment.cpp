/*
 * Fills in a garment's pictures and switches between the folded and the hanging one. OnCreate
 * completes the set once, InitGarment gives each kind its id and receivers, and selecting and
 * releasing then only swap the renderer's sprite. Face paint uses the same base but paints when it
 * is dropped.
 */
#include "characters/wear/Garment.h"

#include "characters/CharacterBehaviour.h"
#include "characters/skin/FaceTattooHandler.h"
#include "characters/wardrobe/WearableAssets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::characters {

LUMO_DEFINE(Garment);
LUMO_DEFINE(BabyWear);
LUMO_DEFINE(NewBornBabyWear);
LUMO_DEFINE(BodyColor);

void Garment::OnCreate() {
  IOSimple::OnCreate();
  const auto fillIn = [this](const std::vector<GarmentPart>& parts) {
    for (const auto& [key, sprite] : parts) {
      // A picture of the garment's own wins over the wardrobe's. Find must know every key that
      // PartsOf returns, since its result is used unchecked.
      if (Sprite& own = *Find(key); !own) own = sprite;
    }
  };
  if (top) fillIn(PartsOf(*top));
  if (bottom) fillIn(PartsOf(*bottom));

  renderer = GetNode().GetOrAdd<SpriteRenderer>();
  // Has to follow fillIn, which may supply both folded and shirt. A garment with nothing but a
  // picture on its renderer gets that one for folded, and then for hanged as well.
  if (!folded) folded = renderer->sprite ? renderer->sprite : shirt;
  if (!hanged) hanged = shirt ? shirt : folded;
  renderer->sprite = folded;
}

void Garment::InitGarment(int kind, std::initializer_list<int> receivers) {
  // Comes before the id and the filter are set, so that the values given here are the ones that
  // last.
  IOSimple::Init();
  id = kind;
  onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND});
  onReleaseFilter.AddInteractors(receivers);
  renderer->sprite = folded;
}

void Garment::OnSelected() {
  IOSimple::OnSelected();
  renderer->sprite = hanged;
}

void Garment::OnReleased() {
  renderer->sprite = folded;  // first, so that a hanger can change it again
  IOSimple::OnReleased();
}

bool BodyColor::OnHandleInteractor(IEntity& interactor) {
  const Ref<CharacterBehaviour> character = interactor.As<CharacterBehaviour>();
  if (character && character->faceTattooHandler && !character->inPalette && !designs.empty()) {
    // Takes the designs in turn: with three of them the uses give 0, 1, 2, 0. The check for an
    // empty list above also keeps the remainder from dividing by zero.
    character->faceTattooHandler->ModifyLastTatto(designs[timesUsed++ % designs.size()]);
    PlaySound(paintSound);
  }
  return Garment::OnHandleInteractor(interactor);
}

}  // namespace lumo::characters
