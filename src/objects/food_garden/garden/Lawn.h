#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "objects/food_garden/garden/Farming.h"
#include "objects/library/pouring/IELadleStand.h"

namespace lumo {
class Animator;
class Collider;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::garden {

/// A patch of grass that grows to full size while it is watered, and is cut back towards nothing by a trimmer.
class ScaleOnGrow : public core::IEntity, public IGrowingField, public IPlantTrim {
  LUMO_COMPONENT(ScaleOnGrow, core::IEntity)

 public:
  static constexpr float kStartScale = 0.015F;
  static constexpr float kMinSpeed = 0.3F;
  static constexpr float kMaxSpeed = 0.45F;
  static constexpr float kCloseEnough = 0.01F;  // squared distance from full size, or squared size when cut

  void Init() override;

  bool IsFieldReady() const override { return false; }
  /// Grass needs no digging.
  bool PrepareField() override { return true; }
  void ResetField() override {}
  bool IsPlantReady() const override { return isGrown; }
  bool CultivateGrowable() override;
  bool Trim() override;

  float growingSpeed = kMinSpeed;  // share of the remaining gap closed per second

 protected:
  void InitKind();

  bool isGrown = false;
};

/// A patch of grass that fades in while it is watered, and out again under a trimmer.
class AlphaOnGrow : public ScaleOnGrow {
  LUMO_COMPONENT(AlphaOnGrow, ScaleOnGrow, growthSpeed)

 public:
  static constexpr float kGrownAlpha = 0.97F;
  static constexpr float kCutAlpha = 0.03F;

  void Init() override;
  bool CultivateGrowable() override;
  bool Trim() override;

  float growthSpeed = 0.25F;

 private:
  Ref<SpriteRenderer> renderer;
};

/// Held, it cuts back every patch of grass under its blade, every frame.
class IOGrassTrimmer : public core::IOSimple {
  LUMO_COMPONENT(IOGrassTrimmer, core::IOSimple, areaCollider)

 public:
  static constexpr int kMaxFound = 100;

  void Init() override;
  void IUpdate() override;  // NOLINT(bugprone-virtual-near-miss)
  void OnSelected() override;
  void OnReleased() override;

  void TrimGrassOnHover();

  Ref<Collider> areaCollider;  // what the blade reaches

 private:
  bool isSelected = false;
  Ref<Animator> animator;
};

/// Shears that reshape a hedge they touch.
class IOGrassCutter : public core::IOSimple, public library::HoldableLadle {
  LUMO_COMPONENT(IOGrassCutter, core::IOSimple, cutSound)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;
  /// Hung on a stand, it keeps the pose it has.
  void SetStartRotation() override {}

  Sound cutSound;

 private:
  Ref<Animator> animator;
};

/// A hedge in a shape: a while after the shears touch it, it shrinks away and grows back in another.
class IOGrassSculpture : public core::IObject {
  LUMO_COMPONENT(IOGrassSculpture, core::IObject, grassSprites, sprite)

 public:
  static constexpr float kWait = 2;          // seconds after the shears touch it
  static constexpr float kShrinkRate = 2.5;  // 1 / seconds
  static constexpr float kGrowRate = 2;      // 1 / seconds

  void Init() override;
  /// Starts a reshaping.
  void ChangeSprite();
  /// Fits the colliders to the hedge's drawn size.
  void ColliderSizeChange(Vec2 size);

  Routine ChangeGrassSprite();

  std::vector<Sprite> grassSprites;  // the shapes
  Ref<SpriteRenderer> sprite;
};

}  // namespace lumo::garden
