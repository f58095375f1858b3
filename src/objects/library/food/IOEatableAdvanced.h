#pragma once

#include <vector>

#include "objects/library/food/IOEatable.h"

namespace lumo::library {

/// A food that can be cut, cooked, juiced, put into a pot and combined with another. Used up, it comes back where it
/// began after a while, unless it is `spawnable`.
class IOEatableAdvanced : public IOEatable {
  LUMO_COMPONENT(IOEatableAdvanced, IOEatable, cuttedPrefab, preparedEatablePrefab, processedEatable, juiceColor,
                 eatableColor, spawnable, cutable, prepared, cutted, interactableWithPot, deltaPosForChangePosition)

 public:
  void Init() override;

  /// With a food that has one of the same results, this turns into that result.
  bool OnHandleInteractee(IObject& interactee) override;
  bool OnDump() override;

  /// What the two would make; empty for nothing.
  Template<IObject> MatchWith(const IOEatableAdvanced& other) const;

  /// A knife has cut it.
  void ProcessCutting();

  /// Hides it for the cooking time. Then it is its cooked form, or itself again if it has none.
  void PrepareEatable(float seconds);

  /// For a chopping pad to start: nothing reaches the food for that long, and then it can be cut.
  Routine ActiveEatable(float seconds);

  /// Uses it up.
  void TryDestroyEatable();

  /// On its way into something else, or away and back to its place.
  bool IsChanging() const { return static_cast<bool>(change); }

  void enableSpriteRenderers() const { SetDrawn(true); }
  void disableSpriteRenderers() const { SetDrawn(false); }

  Template<IObject> cuttedPrefab;
  Template<IObject> preparedEatablePrefab;
  std::vector<Template<IObject>> processedEatable;  // what it can be combined into
  Color juiceColor = kClear;
  Color eatableColor = kClear;  // what it gives to a pot
  bool spawnable = false;       // made during play
  bool cutable = false;
  bool juiceable = false;
  bool prepared = false;  // the cooked form of another food
  bool cutted = false;    // the cut form of another food
  bool interactableWithPot = false;

 private:
  Routine InstantiateObject(Template<IObject> result, float seconds);
  Routine RespawnSameObject(float seconds);
  Routine ChangePosition();
  void SetDrawn(bool drawn) const;
  void SetPresent(bool present);

  Vec3 deltaPosForChangePosition{0, 100, 0};  // taken off its position while it is away

  RoutineHandle change;  // into something else, or away and back
};

}  // namespace lumo::library
