#include "characters/PaletteObject.h"

#include "characters/parts/CharacterHand.h"
#include "characters/selector/AnimationSelector.h"
#include "core/surfaces/IEMainGround.h"
#include "core/surfaces/LetFall.h"
#include "core/systems/Drawer.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Define.h"

namespace lumo::characters {
namespace {

constexpr float kStepInFront = 0.1F;

}  // namespace

LUMO_DEFINE(PaletteObject);

void PaletteObject::InitInCreateMode() { AnimationSelector::HideUI(); }

void PaletteObject::IUpdate() {
  IObject::IUpdate();
  if (shadow) shadow->SetEnabled(!parent && !IsSelected() && !moveRoutine && !isInsideWater);
}

void PaletteObject::SetParent(const Ref<IEntity>& holder, const Ref<Node>& slot) {
  if (!holder && !iSystem) {
    SetISystem();
    if (iSystem) iSystem->Attach(GetNode());
  }
  IObject::SetParent(holder, slot);
}

bool PaletteObject::OnObstructInteractee(IObject& interactee) {
  if (inPalette || parent || interactee.id == ID::CHARACTER || interactee.Bottom() < Bottom()) return false;
  const float bottom = Bottom() - kStepInFront;
  interactee.DropTo(bottom, iSystem->mainGround->GetZOrder(bottom));
  return true;
}

Json PaletteObject::GetSceneStateData() {
  Json state = Json::Object({{"pos", Position()}});
  if (const Ref<CharacterHand> hand = parent.As<CharacterHand>()) {
    const Ref<PaletteObject> holder = hand->GetNode().GetInParents<PaletteObject>();
    state.Set("heldBy", Json::Object({{"guid", holder->PreferredGuid()}, {"hand", hand->Name()}}));
  }
  return state;
}

void PaletteObject::PlaceInsideScene(const Json& node) {
  SetPosition(node["pos"].AsVec3());
  SetLocalScaleLerped({iSystem->CharScale, iSystem->CharScale, 1});
  if (node.Has("heldBy")) Start(ReturnToHand(node["heldBy"]));
}

Routine PaletteObject::ReturnToHand(Json heldBy) {
  co_await NextFrame();  // the holder may be placed after this
  for (const Ref<CharacterHand>& hand : iSystem->GetNode().GetAllInChildren<CharacterHand>()) {
    const Ref<PaletteObject> holder = hand->GetNode().GetInParents<PaletteObject>();
    const bool wasHeldHere =
        holder->PreferredGuid() == heldBy["guid"].AsString() && hand->Name() == heldBy["hand"].AsString();
    if (wasHeldHere && !holder->inPalette && hand->TakeBack(*this)) co_return;
  }
  core::LetFall(*this);
}

void PaletteObject::UnloadObject() {
  if (iSystem && iSystem->gameplay.palette) iSystem->gameplay.palette->SaveCharacterState(*this);
  SetDownPassengers();
  GetNode().SetActive(false);
  if (iSystem) iSystem->UnRegisterIEntity(*this);
  DestroySceneObject();
}

void PaletteObject::EnableTouchCollider(bool enable) {
  if (!iSystem) return;
  inPalette = !enable;
  if (enable) {
    iSystem->RegisterTouchCollider(TouchCollider(), *this);
  } else {
    iSystem->UnRegisterTouchCollider(TouchCollider());
    SetDownPassengers();
  }
}

// A pet in the hand or a rider on the back has its own place in the drawer's books, and so stays in the room.
void PaletteObject::SetDownPassengers() {
  for (const Ref<PaletteObject>& passenger : GetNode().GetAllInChildren<PaletteObject>(Search::All)) {
    if (passenger == this || passenger->GetNode().IsDoomed() || !passenger->iSystem) continue;
    passenger->GetNode().SetActive(true);
    passenger->OnSelected();
    core::LetFall(*passenger);
  }
}

}  // namespace lumo::characters
