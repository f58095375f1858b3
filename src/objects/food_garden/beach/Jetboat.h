#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "core/entities/IOSimpleTap.h"
#include "engine/audio/Sound.h"

namespace lumo {
class Collider;
class ParticleSystem;
}  // namespace lumo

namespace lumo::library {
class IOChair;
}

namespace lumo::beach {

/// The stretch of water that the jet boat may go on: its box, and nothing more.
class IOBeach_Water : public core::IObject {
  LUMO_COMPONENT(IOBeach_Water, core::IObject, coll)

 public:
  void Init() override {}

  Ref<Collider> coll;
};

/// A boat with seats that the child steers anywhere on the water, riders and all. It stays where it is let go.
class Jetboat_Beach : public core::IObject {
  LUMO_COMPONENT(Jetboat_Beach, core::IObject, boat, isPointingRight, hornSound)

 public:
  void Init() override;
  void FromJSON(const Json& record) override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  void PlayPickSound() override { PlaySound(hornSound); }

  Ref<Node> boat;                // what carries the seats
  bool isPointingRight = false;  // as drawn
  Sound hornSound;               // as a finger takes the helm

 private:
  std::vector<Ref<library::IOChair>> chair;
  Ref<IOBeach_Water> water;
  Ref<Collider> watercoll;
  Vec3 oldpos{0};  // where it last turned
  Vec3 newpos{0};
};

/// A tap on a post by the water, carried about like any other thing.
class LakeTap : public core::IOSimple {
  LUMO_COMPONENT(LakeTap, core::IOSimple, waterTap)

 public:
  Ref<ParticleSystem> waterTap;
};

/// Turns day into night and back, and switches the room's string lights on or off with it.
class IODayNight_Beach : public core::IOSimpleTap {
  LUMO_COMPONENT(IODayNight_Beach, core::IOSimpleTap)

 public:
  /// Lets the tap go on to what lies below as well.
  bool OnTap(Vec2 worldPoint, int pointerId) override;
};

}  // namespace lumo::beach
