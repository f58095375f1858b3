/*
 * Takes in things let go high enough over it, stands them on its resting line and turns the steam
 * on; a child leaving turns it off.
 */
#include "objects/care_home/apartment/SmokeChamber.h"

#include "characters/CharacterBehaviour.h"
#include "core/entities/IObject.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::apartment {

using namespace core;

LUMO_DEFINE(SmokeChamber);

void SmokeChamber::Init() {
  IEGroundSurface::Init();
  id = ID::COUNTER_SURFACE;
  ShowSmoke(false);
}

bool SmokeChamber::OnHandleInteractee(IObject& interactee) {
  if (!IsHighEnough(interactee)) return false;
  // Asked before the parent is set, or an arriving character would be counted as already present.
  if (handleSingleCharacter && IsCharacterPresent()) return false;
  // Done first, so that the local x read below is in the chamber's space.
  interactee.SetParent(this);
  // It stays where it was let go across the chamber, and does not push the others back.
  xPos = interactee.GetNode().LocalPosition().x;
  const Vec3 target{xPos, RestingPlace(interactee).y, localZ + Random().Range(-0.01F, 0.1F)};
  // With its foot already below the top line it gets the default move; from higher up it bounces.
  const LerpFunction move =
      interactee.Bottom() < Top() ? LerpFunction() : LerpFunction::GetLerpFunction(Ease::outBounce, kFrameTime);
  interactee.MoveToLocal(target, move);
  ShowSmoke(true);
  return true;
}

void SmokeChamber::OnChildRemoved(IEntity& /*child*/) { ShowSmoke(false); }

bool SmokeChamber::IsCharacterPresent() const {
  for (const Ref<Node>& below : GetNode().Children()) {
    if (below->Get<characters::CharacterBehaviour>()) return true;
  }
  return false;
}

void SmokeChamber::ShowSmoke(bool shown) const {
  if (smoke) smoke->SetActive(shown);
}

}  // namespace lumo::apartment
