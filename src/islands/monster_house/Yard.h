#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"

namespace lumo {
class ParticleSystem;
}

namespace lumo::islands {

/// A tree that shakes at a tap, and takes taps again once its shake is over.
class IOTreeTap : public core::IOSimpleTap {
  LUMO_COMPONENT(IOTreeTap, core::IOSimpleTap, hideOnReady, EnableTouch)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// Called as its shake ends.
  void EnableTouch();

  std::vector<Ref<Node>> hideOnReady;
};

/// Keeps one fruit on its branch: taken, another grows there four seconds later.
class IEFruitSpawner : public core::IEntity {
  LUMO_COMPONENT(IEFruitSpawner, core::IEntity, spawnObjects, spawnPosition)

 public:
  static constexpr float kRegrowTime = 4;  // seconds

  void Init() override;
  void OnUpdate() override;

  std::vector<Template<core::IObject>> spawnObjects;
  Vec3 spawnPosition{0};

 private:
  Routine SpawnAfter(float time);

  bool spawning = false;
  Ref<Animator> spawnAnimator;
};

/// A bin with a mouth: what it swallows is thrown away, with a bang.
class IODustbinMonster : public core::IOSimple {
  LUMO_COMPONENT(IODustbinMonster, core::IOSimple, isClosed, baseLine)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  bool isClosed = false;
  Vec3 baseLine{0};

 private:
  Ref<Animator> animator;
  Ref<ParticleSystem> boom;
};

}  // namespace lumo::islands
