/*
 * Narrows what the base class lets it be released on, and ties isStatic to the current state.
 */
#include "objects/library/props/IOUmbrella.h"

#include "engine/scene/Define.h"

namespace lumo::library {

namespace ID = core::ID;

LUMO_DEFINE(IOUmbrella);

void IOUmbrella::Init() {
  IOSimpleTap::Init();
  // Removal works on entries that are already there, so the base class's Init has to run first.
  onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND, ID::BASKET, ID::CHAIR, ID::DUSTBIN, ID::CONVEYOR_BELT,
                                     ID::GIFTPAPER, ID::DELETE, ID::GAP, ID::TRASH, ID::LUGGAGECARRIER, ID::TRAMPOLINE,
                                     ID::SWIMMINGPOOL});
}

void IOUmbrella::UpdateState() {
  IOSimpleTap::UpdateState();
  isStatic = currentState == 0;
}

}  // namespace lumo::library
