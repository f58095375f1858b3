/*
 * Turns one food into another and takes used-up food out of play. Merging, cutting and cooking can
 * lead to InstantiateObject, which hides the food, waits, spawns the result and then calls
 * TryDestroyEatable. That destroys a spawnable food and sends any other away through
 * ChangePosition until it returns to its start. The handle change holds the routine for this, and
 * merging is refused while either food has one running.
 */
#include "objects/library/food/IOEatableAdvanced.h"

#include "core/surfaces/LetFall.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::library {
namespace {

namespace ID = core::ID;

constexpr float kTimeAway = 5;  // seconds

}  // namespace

LUMO_DEFINE(IOEatableAdvanced);

void IOEatableAdvanced::Init() {
  IOEatable::Init();
  onReleaseFilter.AddInteractors({ID::CHOPPING_PAD, ID::JUICER, ID::OVEN, ID::EATABLE, ID::SIMPLE_PLATE});
  juiceable = juiceColor != kClear;
  // True when exactly one of the two colours is set; otherwise the flag keeps its value. It must
  // come before the next line, which copies juiceColor into an empty eatableColor and would hide
  // the difference.
  if (juiceable != (eatableColor != kClear)) interactableWithPot = true;
  if (eatableColor == kClear) eatableColor = juiceColor;
}

bool IOEatableAdvanced::OnHandleInteractee(IObject& interactee) {
  const Ref<IOEatableAdvanced> other = interactee.As<IOEatableAdvanced>();
  // Foods that merely lay side by side must not join while the child is away.
  if (!other || other == this || other->id != ID::EATABLE || change || iSystem->IsRestoring()) return false;
  // Nor must one that is only coming back, or two at one place would make dishes for ever.
  if (other->change) return false;
  const Template<IObject> result = MatchWith(*other);
  if (!result) return false;

  if (other->spawnable) {
    other->TryDestroyEatable();
  } else {
    core::LetFall(*other);
  }
  Restart(change, InstantiateObject(result, 0));
  return true;
}

Template<core::IObject> IOEatableAdvanced::MatchWith(const IOEatableAdvanced& other) const {
  // The other food's order decides between several matches: if it lists A, B and this one lists B,
  // A, the result is A.
  for (const Template<IObject>& result : other.processedEatable) {
    // Two foods that name the same missing result make nothing.
    if (result.Get() && std::ranges::count(processedEatable, result) > 0) return result;
  }
  return {};
}

bool IOEatableAdvanced::OnDump() {
  TryDestroyEatable();
  return true;
}

void IOEatableAdvanced::ProcessCutting() {
  // Cleared even if there is no cut form. A food that goes away and comes back gets it again in
  // ChangePosition.
  cutable = false;
  if (cuttedPrefab) Restart(change, InstantiateObject(cuttedPrefab, 0));
}

void IOEatableAdvanced::PrepareEatable(float seconds) {
  Restart(change,
          preparedEatablePrefab ? InstantiateObject(preparedEatablePrefab, seconds) : RespawnSameObject(seconds));
}

Routine IOEatableAdvanced::ActiveEatable(float seconds) {
  MainCollider().SetEnabled(false);
  co_await Seconds(seconds);
  MainCollider().SetEnabled(true);
  if (cuttedPrefab) cutable = true;
}

void IOEatableAdvanced::TryDestroyEatable() {
  SetParent(nullptr);
  if (spawnable) {
    DestroySceneObject();
  } else {
    Restart(change, ChangePosition());
  }
}

Routine IOEatableAdvanced::InstantiateObject(Template<IObject> result, float seconds) {
  SetPresent(false);
  co_await Seconds(seconds);

  IObject& made = Spawn(result, Position());
  made.belongsToChild = true;
  if (const Ref<IOEatableAdvanced> food = made.As<IOEatableAdvanced>()) {
    // Or-ing keeps a flag that the made food already carries.
    food->prepared |= result == preparedEatablePrefab;
    food->cutted |= result == cuttedPrefab;
  }
  // This one leaves first, so that a holder with one place has room.
  const Ref<IEntity> holder = parent;
  // Holder and slot are read before TryDestroyEatable, whose SetParent(nullptr) would lose them.
  const Ref<Node> slot = GetNode().Parent();
  TryDestroyEatable();
  if (holder) made.SetParent(holder, slot);
}

Routine IOEatableAdvanced::RespawnSameObject(float seconds) {
  SetPresent(false);
  co_await Seconds(seconds);
  SetPresent(true);
}

Routine IOEatableAdvanced::ChangePosition() {
  SetPresent(true);
  moveRoutine.Stop();
  // Visible and touchable again, but far off: with the default offset a food at height 2 waits at
  // -98.
  SetPosition(Position() - deltaPosForChangePosition);
  co_await Seconds(kTimeAway);
  SetPosition(StartPosition);
  if (cuttedPrefab) cutable = true;
  co_await NextFrame();
  // A finger may have taken the food during that frame, and then it must not be released.
  if (!IsSelected()) OnReleased();
}

void IOEatableAdvanced::SetDrawn(bool drawn) const {
  for (const auto& renderer : GetNode().GetAllInChildren<SpriteRenderer>(Search::All)) renderer->SetEnabled(drawn);
}

void IOEatableAdvanced::SetPresent(bool present) {
  SetDrawn(present);
  TouchCollider().SetEnabled(present);
}

}  // namespace lumo::library
