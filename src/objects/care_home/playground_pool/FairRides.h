#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "objects/library/seats/IOChair.h"

namespace lumo {
class Animator;
}

namespace lumo::care_home {

/// The ferris wheel's car: it greets each rider with one of its sounds, and while a rider sits in it the wheel may turn
/// by itself.
class Ferrychair : public library::IOChair {
  LUMO_COMPONENT(Ferrychair, IOChair, soundsOnChildAttached)

 public:
  void Init() override;
  void OnChildAttached(IEntity& attached) override;
  void OnChildRemoved(IEntity& removed) override;

  std::vector<Sound> soundsOnChildAttached;
  bool characterPlacedOnChair = false;
  bool changeControl = false;  // whether the wheel may turn by itself
};

/// A ferris wheel that a finger turns about its hub. Flicked, it coasts and slows down; while a rider sits in its car
/// and nobody has touched it since, it turns by itself. Its car stays upright.
class RotatingWheel : public core::IObject {
  LUMO_COMPONENT(RotatingWheel, IObject, force, chair, saved(turned, "angle", Within{-360, 360}))

 public:
  void Init() override;
  void OnSaving() override { turned = Angle(); }
  void OnRestored() override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  /// The signed turn, in degrees anticlockwise, that takes one point about the hub to the other; none for a point
  /// too near the hub.
  static float TurnBetween(Vec2 from, Vec2 to);

  /// Its present angle, in degrees.
  float Angle() const;
  int Direction() const { return dir; }
  bool IsCoasting() const { return force > kStillForce && !isDragging; }

  static constexpr float kMaxForce = 800;  // degrees a second
  static constexpr float kStillForce = 5;
  static constexpr float kOwnSpeed = 80;  // degrees a second, clockwise, with a rider

  float force = 0;
  Ref<Ferrychair> chair;

 private:
  void TurnBy(float degrees);
  void KeepCarUpright() const;
  void Rotate();
  void AddForceRotation();

  float turned = 0;  // its angle when the room was left, so that a rider comes back to the car where it was
  Vec2 refPosition{0};
  Vec2 startPosition{0};
  Vec2 endPosition{0};
  int dir = 1;
  bool isDragging = false;
};

/// A slide: a character let go over it climbs to the top and rides down on a carrier of its own, which is gone once
/// the rider has left it.
class IESlideOnTrack : public core::IEntity {
  LUMO_COMPONENT(IESlideOnTrack, IEntity, animatingParentOG, spawnPosition, soundKey)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  /// The carriers that are on their way.
  int Carriers() const { return static_cast<int>(animatingParentList.size()); }

  Ref<Node> animatingParentOG;  // the carrier, which a copy is made of for each ride
  Ref<Node> spawnPosition;      // the top of the slide
  Sound soundKey;

 private:
  void OnCharacterPlaced(core::IObject& character);
  void DestroyEmptyAnimations();

  std::vector<Ref<Node>> animatingParentList;
};

/// A skateboard that one character can stand on, and that a hand cannot hold.
class IOSkateBoard : public core::IOSimple {
  LUMO_COMPONENT(IOSkateBoard, IOSimple, restPoint)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& removed) override;

  Ref<IObject> Rider() const { return child; }

  Vec3 restPoint{0};

 private:
  Ref<IObject> child;
};

/// A sign that shows its pictures of how to sit on a slide, one after another.
class Sliding_Posture : public core::IObject {
  LUMO_COMPONENT(Sliding_Posture, IObject, postures, timespace)

 public:
  void Init() override {}
  void IUpdate() override;

  /// The picture shown.
  int Shown() const;

  std::vector<Ref<Node>> postures;
  float timespace = 1;  // seconds for each

 private:
  void ChangePosture();

  float timer = 0;
  int j = 0;
};

/// A seat with an animator and nothing to do.
class RotatingChair : public core::IObject {
  LUMO_COMPONENT(RotatingChair, IObject, chair, anim)

 public:
  void Init() override {}

  Ref<library::IOChair> chair;
  Ref<Animator> anim;
};

}  // namespace lumo::care_home
