#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/render/Sprite.h"
#include "objects/food_garden/garden/WateringCan.h"

namespace lumo {
class Animator;
class Collider;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::core {
class IOSimpleTap;
}

namespace lumo::garden {

/// A sprinkler in the ground, fed by a pipe line. Once the line is mended it sprays, and its valve turns it on and off;
/// while it sprays it waters every bed and patch of grass that lay under its spray when it was turned on.
class GroundSprinkler : public core::IObject {
  LUMO_COMPONENT(GroundSprinkler, core::IObject, sprinkleEffect, tap, areaCollider)

 public:
  static constexpr int kMaxFound = 75;

  void Init() override;
  void IUpdate() override;  // NOLINT(bugprone-virtual-near-miss)
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  /// The valve showed a state.
  void OnValve();
  void AddGrowingField();
  /// Called by the pipe line once it is mended: it sprays at once.
  void Startsprinkler(bool isPipeFixed);

  bool IsOn() const { return isON; }
  bool IsFixed() const { return isFixed; }
  const Sprinkler& Watered() const { return sprinkler; }

  Ref<ParticleSystem> sprinkleEffect;
  Ref<core::IOSimpleTap> tap;  // its valve: state 1 is on
  Ref<Collider> areaCollider;  // what its spray reaches

 private:
  Sprinkler sprinkler;
  bool isON = false;
  bool isFixed = false;
};

/// The main water pipe, leaking. Each second of the wrench on it is one step of its mending; after the last the leak
/// stops and the sprinklers it feeds start.
class IOPipeLine : public core::IObject {
  LUMO_COMPONENT(IOPipeLine, core::IObject, pipeSprites, pipe, waterSprinkler, waterParticles)

 public:
  static constexpr float kStepTime = 1;  // seconds that one step takes, in which no other is begun

  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  /// Asks for one step of mending; ignored while a step runs or once it is mended.
  void FixPipeLine();
  bool IsFixed() const { return index >= std::ssize(pipeSprites) && !fixing; }
  int StepsDone() const { return index; }

  std::vector<Sprite> pipeSprites;  // one for each step
  Ref<SpriteRenderer> pipe;
  std::vector<Ref<GroundSprinkler>> waterSprinkler;
  Ref<ParticleSystem> waterParticles;  // the leak

 private:
  Routine Fix();
  Routine StartWater();
  void DecreaseEmissionRate();

  Ref<Animator> pipeFixAnimator;
  RoutineHandle fixing;
  float initialEmittedParticles = 0;
  int index = 0;
};

/// Turned on a pipe line, it mends it a step for every full second it stays there.
class IOWrench : public core::IOSimple {
  LUMO_COMPONENT(IOWrench, core::IOSimple)

 public:
  static constexpr float kStepTime = 1;  // seconds of contact for each step

  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

  float rotationTime = 0;  // seconds on the pipe line since the last step

 private:
  Ref<Animator> animator;
  int lastFrame = -1;
};

/// One end of a garden hose. The end that plugs into the tap leads the water to the other, free end, which waters the
/// beds it is carried over. Pulled, an end reaches no further than its hose allows; let go, it springs back.
class IOPipe : public core::IObject {
  LUMO_COMPONENT(IOPipe, core::IObject, restParent, particleEffect, isConnector, nextPipe, pipeLength, hose, sag)

 public:
  static constexpr float kReturnStep = 3 * kFrameTime;  // of the way back, each frame
  static constexpr float kTiltBlend = 0.2F;             // of the way to the tilt, each frame
  static constexpr float kTiltThreshold = 0.01F;        // squared length of a move that tilts it

  void Init() override;
  void IUpdate() override;  // NOLINT(bugprone-virtual-near-miss)
  void OnSelected() override;
  void OnReleased() override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  void OnMoved(Vec2 moveVector) override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

  /// Water flows from the free end; called on the plugging end, they act on the free one.
  void PlayParticleEffect();
  void StopParticleEffect();

  bool IsConnector() const { return isConnector; }
  bool IsOn() const { return isOn; }
  Vec3 RestPosition() const { return initPos; }
  const Sprinkler& Watered() const { return sprinkler; }

  Ref<Node> restParent;  // where it rests when let go
  Ref<ParticleSystem> particleEffect;
  bool isConnector = false;
  Ref<IOPipe> nextPipe;    // the hose's other end
  float pipeLength = 4;    // how far it can be pulled from its rest point
  Ref<LineRenderer> hose;  // drawn from this end to the next, if given
  float sag = 0.6F;        // how far the hose hangs below the line between its ends

 private:
  IOPipe& FreeEnd();
  bool Waters() const { return !isConnector && isOn; }
  void DrawHose();

  Sprinkler sprinkler;  // the beds it waters, as a watering can does
  Vec3 initPos{0};
  Vec2 move{0};
  float tiltAngle = 0;
  bool isOn = false;
};

/// A tap on its post: the plugging end of a hose is let go over it and sits there; its valve sends water down the hose.
class IOPipeConnector : public core::IObject {
  LUMO_COMPONENT(IOPipeConnector, core::IObject, simpleTap, pipe, connectPoint, animatedTransform)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  /// The valve showed a state while a hose is plugged in.
  void ActionOnTap();
  bool IsPlugged() const { return plugged; }

  Ref<core::IOSimpleTap> simpleTap;
  Ref<IOPipe> pipe;
  Ref<Node> connectPoint;
  Ref<Node> animatedTransform;  // a hint, shown while nothing is plugged in

 private:
  bool plugged = false;
};

}  // namespace lumo::garden
