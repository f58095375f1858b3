/*
 * Works out the reveal afresh from all the lamps on each call, then brings the hidden object and
 * the door into line with it.
 */
#include "objects/library/secrets/HiddensceneStoneage.h"

#include "core/entities/IOSimpleTap.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(HiddensceneStoneage);

void HiddensceneStoneage::Init() {
  hiddenObject->SetISystem(iSystem);
  hiddenObject->GetNode().SetActive(false);
}

void HiddensceneStoneage::CheckLampStates() {
  const bool revealed = std::ranges::all_of(firelamp, [](const auto& lamp) { return lamp->currentState == 0; });
  hiddenObject->GetNode().SetActive(revealed);
  // A door already in the right state is left alone, so repeated calls with unchanged lamps do not
  // move it.
  if (animObject->currentState == (revealed ? 1 : 0)) return;
  ++animObject->currentState;
  animObject->UpdateState();
}

}  // namespace lumo::library
