/*
 * Swaps a towel between its unfolded and folded nodes, and fits its colliders to the one shown.
 * Taking it up unfolds it; on release it is unfolded for a rod and folded for other takers, and
 * then the taker is asked whether it accepts.
 */
#include "islands/monster_house/IOTowel.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::islands {

namespace ID = core::ID;

LUMO_DEFINE(IOTowel);

void IOTowel::Init() {
  IOSimple::Init();
  id = ID::TOWEL;
  onReleaseFilter.AddInteractors({ID::HOLDING_ROD, ID::CHARACTER, ID::CHARACTER_MOUTH, ID::CHARACTER_HAND,
                                  ID::WASHING_MACHINE, ID::IECLOTHS_HOLDER});
  CloseTowel();
}

void IOTowel::Show(bool unfolded) {
  const Ref<Node> shown = unfolded ? open : close;
  if (open) open->SetActive(unfolded);
  if (close) close->SetActive(!unfolded);
  // Without a collider on the shown node, both boxes keep their last size and offset.
  const Ref<Collider> box = shown ? shown->Get<Collider>() : nullptr;
  if (!box) return;
  MainCollider().SetSize(box->Size());
  MainCollider().SetOffset(box->Offset());
  TouchCollider().SetSize(box->Size());
  TouchCollider().SetOffset(box->Offset());
}

void IOTowel::OpenTowel() { Show(true); }

void IOTowel::CloseTowel() { Show(false); }

Ref<core::IObject> IOTowel::OnPointerDown(Vec2 worldPoint, int pointerId) {
  const Ref<IObject> taken = IOSimple::OnPointerDown(worldPoint, pointerId);
  if (taken) OpenTowel();
  return taken;
}

bool IOTowel::OnHandleInteractor(IEntity& interactor) {
  // Refused before the shape changes. The mouth and the hand have ids of their own, so they go on
  // below.
  if (interactor.id == ID::CHARACTER) return false;
  if (interactor.id == ID::HOLDING_ROD) {
    OpenTowel();
  } else {
    CloseTowel();
  }
  return interactor.OnHandleInteractee(*this);
}

}  // namespace lumo::islands
