#pragma once

#include <vector>

#include "core/entities/IObject.h"

namespace lumo::core {

/// Two things that make a third when either is dropped on the other.
struct IComboSetup {
  LUMO_RECORD(IComboSetup, interactee, interactor, preparedObj)

  Template<IEntity> interactee;
  Template<IEntity> interactor;
  Template<IObject> preparedObj;
};

/// A room's own combinations.
class IComboSystem : public Component {
  LUMO_COMPONENT(IComboSystem, Component, combinations)

 public:
  /// If the two combine, puts the result in the interactor's place and throws both away.
  bool HandleCombination(IEntity& interactee, IEntity& interactor);

 private:
  std::vector<IComboSetup> combinations;
};

}  // namespace lumo::core
