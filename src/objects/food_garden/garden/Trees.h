#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/audio/Sound.h"

namespace lumo {
class Animator;
class Collider;
}  // namespace lumo

namespace lumo::core {
class IEWall;
}

namespace lumo::garden {

/// A tree that holds what is hung in its crown. A tap shakes it; its fall lets all that hangs there drop to the ground.
class IOTree : public core::IObject {
  LUMO_COMPONENT(IOTree, core::IObject, interactCollider, content, localZ, wall, tapSound, fallSound, FlowersFall,
                 holds(content, "children"))

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  void OnSlotRestored(const SlotInfo& slot, core::IObject& thing) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  /// Lets what hangs in it fall, one a frame. The shake calls it, when it is at its strongest.
  void FlowersFall();

  const std::vector<Ref<core::IObject>>& Hung() const { return children; }

  Ref<Collider> interactCollider;  // the crown: only what is let go inside it is taken
  Ref<Node> content;               // what hangs is put under it
  float localZ = -0.1F;
  Ref<core::IEWall> wall;  // takes what falls; the room's own wall when none is given
  Sound tapSound;
  Sound fallSound;

 private:
  Routine RandomFallingFlowers();
  core::IEWall* Wall();
  void Forget(const IEntity& thing);

  Ref<Animator> animator;
  std::vector<Ref<core::IObject>> children;
};

/// A crown that grows its own fruit at shuffled points, a while after it is empty, and again after that.
class IOTreeTop : public core::IObject {
  LUMO_COMPONENT(IOTreeTop, core::IObject, fruits, fruitPosition, fruitCount, scalingLerpSpeed)

 public:
  static constexpr float kRegrowWait = 3;         // seconds after it is empty
  static constexpr float kFruitInterval = 0.25F;  // seconds between one fruit and the next

  void Init() override;
  void IUpdate() override;  // NOLINT(bugprone-virtual-near-miss)
  void OnChildRemoved(IEntity& child) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  /// The fruit that hang in it now: taken, eaten, merged or cut, a fruit no longer counts.
  int Hanging() const;
  bool IsGrowing() const { return static_cast<bool>(growing); }

  Template<core::IObject> fruits;
  std::vector<Ref<Node>> fruitPosition;
  int fruitCount = 3;
  float scalingLerpSpeed = 2;

 private:
  Routine SpawnFruits();
  bool Hangs(const core::IObject& fruit) const;

  std::vector<Ref<core::IObject>> child;
  RoutineHandle growing;
};

/// A flower: it swells while it is held, and can be hung on a tree.
class IOFlower : public core::IOSimple {
  LUMO_COMPONENT(IOFlower, core::IOSimple, flowerPluckSound)

 public:
  static constexpr float kHeldScale = 1.5F;

  void Init() override;
  void OnSelected() override;
  void OnReleased() override;

  /// Its size as it was made, which it swells from and goes back to.
  Vec3 RestScale() const { return restScale; }

  Sound flowerPluckSound;

 private:
  Vec3 restScale{1};
};

}  // namespace lumo::garden
