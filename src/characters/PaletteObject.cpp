#include "characters/PaletteObject.h"

#include "characters/CharacterBehaviour.h"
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

/// Whether a hand, pool, counter or ride gets back on the next visit whom it held, who would else hang in the air.
/// Seats and beds are a matter of posture, and doorways would send the character off again.
bool TakesBack(const core::IEntity& holder) {
  constexpr int kOthers[] = {ID::CHAIR, ID::BED,    ID::FOUR_LEGGED_BACKSEAT,
                             ID::SLIDE, ID::PORTAL, ID::CHARACTER_SPAWNER};
  return std::ranges::count(kOthers, holder.id) == 0;
}

std::string HolderName(const core::IEntity& holder) {
  const Ref<PaletteObject> owner = holder.GetNode().GetInParents<PaletteObject>();
  return owner ? owner->PreferredGuid() + "/" + holder.Name() : holder.Name();
}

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
  // One that a finger carries has no feet to drop it at: it would send the thing down with it, below the floor.
  if (inPalette || parent || IsSelected() || interactee.id == ID::CHARACTER || interactee.Bottom() < Bottom()) {
    return false;
  }
  const float bottom = Bottom() - kStepInFront;
  interactee.DropTo(bottom, iSystem->mainGround->GetZOrder(bottom));
  return true;
}

Json PaletteObject::GetSceneStateData() {
  Json state = Json::Object({{"pos", Position()}});
  if (parent && TakesBack(*parent)) state.Set("heldBy", HolderName(*parent));
  return state;
}

void PaletteObject::PlaceInsideScene(const Json& node) {
  SetPosition(node["pos"].AsVec3());
  SetLocalScaleLerped({iSystem->CharScale, iSystem->CharScale, 1});
  if (node.Has("heldBy")) Start(ReturnTo(node["heldBy"].AsString()));
}

Routine PaletteObject::ReturnTo(std::string holderName) {
  co_await NextFrame();  // the holder may be placed after this
  std::vector<Ref<IEntity>> holders = iSystem->GetNode().GetAllInChildren<IEntity>();
  std::erase_if(holders, [&](const Ref<IEntity>& entity) {
    return !onReleaseFilter.IsMatch(entity->id) || HolderName(*entity) != holderName;
  });
  const auto distance = [this](const Ref<IEntity>& entity) { return glm::distance(entity->Position(), Position()); };
  const Ref<IEntity> holder = holders.empty() ? nullptr : std::ranges::min(holders, {}, distance);

  const Ref<CharacterHand> hand = holder.As<CharacterHand>();
  const bool isBack = hand ? !hand->character->inPalette && hand->TakeBack(*this) : holder && SettleOn(*holder);
  if (!isBack) core::LetFall(*this);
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
