#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/render/Sprite.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::services {

class IOApparatusExperiment;

/// A glass vessel with a coloured liquid, which pours into another vessel when it is tilted over it. Its liquid is a
/// picture cut off at the level and tinted.
class IOLiquidFiller : public core::IOSimple {
  LUMO_COMPONENT(IOLiquidFiller, IOSimple, fillerRenderer, fillerRotation, fillerSpeed, liquidColor, drinkSound,
                 pourSound, saved(level, "fillValue", Within{0, 1}), saved(tint, AsChannels))

 public:
  static constexpr float kTiltedWithin = 7;  // degrees

  void Init() override;
  void OnRestored() override;
  bool IsOverlapAABB(const IEntity& other) const override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

  virtual void SetDefaultInteracteeCollider() {}
  virtual void SetNewInteracteeCollider() {}
  virtual void PlayDrinkSound();
  virtual void PlayPourSound();

  float GetFilledValue() const { return level; }
  Color GetLiquidColor() const { return tint; }
  bool IsCarrierFull() const { return level >= 1; }
  bool IsCarrierEmpty() const { return level <= 0; }

  /// Rises a frame's worth in that colour. Answers whether it is full now.
  bool FillCarrier(Color fillColor);

  /// Sinks a frame's worth. Answers whether it is empty now, and then it turns upright.
  bool EmptyTheCarrier();
  void SetFillerPropertyBlock(float value, Color color);

  /// Tilts a frame's worth towards pouring. Answers whether it is tilted far enough to pour.
  bool RotateFiller();
  void TurnUpright();

  Ref<SpriteRenderer> fillerRenderer;
  Sprite fillerTexture;
  float fillerRotation = 0;  // degrees, when it pours
  float fillerSpeed = 1;     // of the whole, a second
  Color liquidColor = kWhite;
  Quat toRotation = kNoRotation;
  Sound drinkSound;
  Sound pourSound;
  float nextDrinkSoundTime = 0;
  float nextPourSoundTime = 0;

 protected:
  float level = 1;
  Color tint = kWhite;

 private:
  RoutineHandle righting;
};

/// A flask, which may be filled on the distilling stand or poured into the experiment machine.
class IOFlask : public IOLiquidFiller {
  LUMO_COMPONENT(IOFlask, IOLiquidFiller, openCollider, fillAtStart, isMultiColorFlask)

 public:
  void Init() override;
  void IUpdate() override;
  bool OnHoverEnter(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;
  void SetDefaultInteracteeCollider() override;
  void SetNewInteracteeCollider() override;

  /// Shows the many-coloured solution at the next change of level.
  void SetMulticolorMaterial(const Sprite& sprite);

  Ref<Collider> openCollider;  // its mouth
  bool fillAtStart = false;
  bool isMultiColorFlask = false;
  Sprite defaultSprite;
};

/// A test tube, which pours into flasks and the funnel and stands in a rack.
class IOTestTube : public IOLiquidFiller {
  LUMO_COMPONENT(IOTestTube, IOLiquidFiller, openCollider, fillAtStart)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;
  void SetDefaultInteracteeCollider() override;
  void SetNewInteracteeCollider() override;

  Ref<Collider> openCollider;
  bool fillAtStart = false;
};

/// A beaker of the distilling chain: once full, what still flows in runs on into the next one.
class IOBeaker : public IOLiquidFiller {
  LUMO_COMPONENT(IOBeaker, IOLiquidFiller, apparatus, beaker)

 public:
  void Init() override;
  void IUpdate() override;
  void OnHoverExit(IEntity& interactor) override;

  Ref<IOApparatusExperiment> apparatus;  // whose colours it takes
  Ref<IOBeaker> beaker;                  // the next one down; none for the last
  bool isLiquidAdding = false;
};

/// The funnel at the top of the distilling chain, which drains into its beaker unless something pours into it.
class IOFunnel : public IOLiquidFiller {
  LUMO_COMPONENT(IOFunnel, IOLiquidFiller, apparatus, beaker)

 public:
  void Init() override;
  void IUpdate() override;

  Ref<IOApparatusExperiment> apparatus;
  Ref<IOBeaker> beaker;
  bool isLiquidAdding = false;
};

/// A rack with a place for each test tube.
class IOTestTubeHolder : public core::IOSimple {
  LUMO_COMPONENT(IOTestTubeHolder, IOSimple, slots)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;

  // What stands in each of several places is written by hand: a declared holder has one place.
  Json ToJSON() override;
  void FromJSON(const Json& record) override;

  std::vector<Ref<Node>> slots;
};

}  // namespace lumo::services
