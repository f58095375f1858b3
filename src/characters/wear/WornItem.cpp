/*
 * Holds what worn items share: their release filter, their parenting and their sorting order.
 * InitWorn must run before SetSortingOrder can have an effect, as it gathers the renderers. Being
 * worn is not stored but read from the parent.
 */
#include "characters/wear/WornItem.h"

#include "characters/CharacterBehaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::characters {

LUMO_DEFINE(WornItem);

void WornItem::InitWorn(int kind, Holdable holdable) {
  IOSimple::Init();
  id = kind;
  onReleaseFilter.AddInteractors({ID::CHARACTER});
  if (holdable == Holdable::No) onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND});
  for (const Ref<SpriteRenderer>& renderer : GetNode().GetAllInChildren<SpriteRenderer>(Search::All)) {
    originalSortingOrders.emplace_back(renderer, renderer->sortingOrder);
  }
}

void WornItem::SetParent(const Ref<IEntity>& holder, const Ref<Node>& slot) {
  IOSimple::SetParent(holder, slot);
  GetNode().SetLocalRotation(kNoRotation);
  // The qualified name bypasses overrides of SetSortingOrder.
  if (!Wearer()) WornItem::SetSortingOrder(0);
}

void WornItem::OnReleased() {
  if (!Wearer()) IOSimple::OnReleased();
}

void WornItem::SetSortingOrder(int sortingOrder) {
  for (const auto& [renderer, original] : originalSortingOrders) {
    // Counts from the stored order, so calls do not add up: an original 3 becomes 13 for 10, and 3
    // again for 0.
    if (renderer) renderer->sortingOrder = original + sortingOrder;
  }
}

Ref<CharacterBehaviour> WornItem::Wearer() const { return parent.As<CharacterBehaviour>(); }

SpriteRenderer& WornItem::Renderer() const { return *GetNode().GetInChildren<SpriteRenderer>(Search::All); }

Sprite WornItem::GetSprite() const { return Renderer().sprite; }

}  // namespace lumo::characters
