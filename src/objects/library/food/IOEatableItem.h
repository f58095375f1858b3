#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "objects/library/food/IOEatableAdvanced.h"

namespace lumo::library {

/// The usual food.
class IOEatableItem : public IOEatableAdvanced {
  LUMO_COMPONENT(IOEatableItem, IOEatableAdvanced)

 public:
  void Init() override;
};

class IOBread : public IOEatableItem {
  LUMO_COMPONENT(IOBread, IOEatableItem)

 public:
  void Init() override;
};

class IOFish : public IOEatableItem {
  LUMO_COMPONENT(IOFish, IOEatableItem)

 public:
  void Init() override;
};

/// An ice cream from a machine.
class IOIceCreamMonster : public IOEatableItem {
  LUMO_COMPONENT(IOIceCreamMonster, IOEatableItem, iceCreamSprites)

 public:
  void Init() override;

  /// The first ice creams of a run each get the next picture; all later ones get the first.
  void SetIceCreamSprites();

 private:
  std::vector<Sprite> iceCreamSprites;
};

}  // namespace lumo::library
