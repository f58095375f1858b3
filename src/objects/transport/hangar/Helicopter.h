#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "core/sound/AudioObject.h"

namespace lumo {
class AudioSource;
}

namespace lumo::library {
class IOChair;
}

namespace lumo::hangar {

/// The hangar's helicopter. It never takes a finger itself, so touches reach its rotor and seats, and it keeps their
/// records in its own.
class IOHelicopter : public core::IObject {
  LUMO_COMPONENT(IOHelicopter, core::IObject, parts(GetNode, "children"))

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
};

/// The rotor: a tap switches it on or off, and with it on and a pilot seated the helicopter rises and comes down.
class IOFlyHeli : public core::IObject {
  LUMO_COMPONENT(IOFlyHeli, core::IObject, anotherAnimToPlay, flyingSound, heli, iOChair, Slots, starts, ends,
                 saved(state, "state", AsText, Within{0, 1}))

 public:
  void Init() override;
  void IUpdate() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnRestored() override { PlayOtherAnimation(state); }

  bool IsFlying() const { return isFlying; }
  int State() const { return state; }

  std::vector<Ref<Animator>> anotherAnimToPlay;
  core::AudioObject flyingSound;
  Ref<core::IObject> heli;        // the body that flies
  Ref<library::IOChair> iOChair;  // the pilot's seat
  std::vector<Ref<Node>> Slots;   // the seats, which take no touch in flight
  Ref<Node> starts;               // on the ground
  Ref<Node> ends;                 // up in the air

 private:
  void PlayOtherAnimation(int states) const;
  bool HasPilot() const;
  void SwitchSlots(bool enable) const;
  Routine FlyHeliCopter();

  int state = 0;  // 0 off, 1 on
  bool isFlying = false;
  bool slotsOff = false;  // as the last flight left them
  Ref<AudioSource> audioS;
  RoutineHandle flight;
};

/// A button on the hangar's wall that sends the helicopter out, and brings a fresh one back in its place.
class IOHangerButton : public core::IObject {
  LUMO_COMPONENT(IOHangerButton, core::IObject, helicopter, startPos, endPos, anotherAnimToPlay, goHeliSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  bool IsGoing() const { return isGoing; }
  Ref<IOHelicopter> Helicopter() const { return instance; }

  Template<IOHelicopter> helicopter;
  Ref<Node> startPos;
  Ref<Node> endPos;
  std::vector<Ref<Animator>> anotherAnimToPlay;
  core::AudioObject goHeliSound;

 private:
  void PlayOtherAnimation(int states) const;
  Ref<IOHelicopter> FindHelicopter() const;
  void MakeHelicopter(Vec3 at);
  Routine InstantiateHeli();
  Routine GoHeli();

  int state = 0;  // 1 while the trip runs
  bool isGoing = false;
  Ref<IOHelicopter> instance;
  Ref<AudioSource> audioS;
};

}  // namespace lumo::hangar
