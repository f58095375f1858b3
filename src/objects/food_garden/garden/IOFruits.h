#pragma once

#include "engine/render/Sprite.h"
#include "objects/library/food/IOEatableItem.h"
#include "objects/library/liquids/IORotatingFiller.h"

namespace lumo {
class SpriteMask;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::library {
class IOInstantiate;
}

namespace lumo::garden {

/// The mud on a fruit from the muddy crate, shown only within the fruit's outline.
struct Mud {
  Ref<Node> obj;
  Ref<SpriteMask> mask;
  Ref<SpriteRenderer> mud;
};

/// The garden's fruit: a food of a kind that the juice machine, the magical plant and the brick oven know, which may
/// come muddy out of a crate.
class IOFruits : public library::IOEatableItem {
  LUMO_COMPONENT(IOFruits, library::IOEatableItem, fruitSelected, cookedFoodSprite)

 public:
  void Init() override;

  library::FruitCategory fruitSelected = library::FruitCategory::None;
  Sprite cookedFoodSprite;  // what the brick oven makes of it
  bool isMuddy = false;
  Mud mud;
};

/// Dirties every fruit that its crate hands out.
class MuddyFruitSpawner : public core::IObject {
  LUMO_COMPONENT(MuddyFruitSpawner, core::IObject, spawner, mudSprite)

 public:
  void Init() override;
  void AddMudOnSpawn(core::IObject& made);

  Ref<library::IOInstantiate> spawner;
  Sprite mudSprite;
};

}  // namespace lumo::garden
