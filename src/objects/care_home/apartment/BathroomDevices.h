#pragma once

#include "core/entities/IOSimpleTap.h"
#include "core/sound/AudioObject.h"
#include "objects/care_home/apartment/SmokeChamber.h"
#include "objects/library/seats/IOChair.h"

namespace lumo {
class AudioSource;
class ParticleSystem;
}  // namespace lumo

namespace lumo::library {
class IOAnimatedDoor;
}  // namespace lumo::library

namespace lumo::apartment {

/// A walk-in shower for one at a time. Whoever steps in swings the door one step and gets the water; when they step out
/// the water thins and stops a second later, unless somebody else steps in first.
class Shower_Apartment : public SmokeChamber {
  LUMO_COMPONENT(Shower_Apartment, SmokeChamber, door, ps, gamesound)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;

  void EnableSound();
  void DisableSound() const;
  Routine StopingPS();

  Ref<library::IOAnimatedDoor> door;
  Ref<ParticleSystem> ps;  // the spray
  core::AudioObject gamesound;
  Ref<AudioSource> audioSc;
  Ref<core::IObject> child;

 private:
  void SetSpray(float rate) const;

  RoutineHandle cor;
};

/// What a toilet swallows and flushes away in place of seating it.
class IFlushable {
 public:
  virtual ~IFlushable() = default;
};

/// A seat that flushes when its sitter gets up, and flushes tissues away.
class IOToilet : public library::IOChair {
  LUMO_COMPONENT(IOToilet, IOChair, animator1, flushSound)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  bool OnObstructInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& removed) override;

  Ref<Animator> animator1;  // plays "PlayFlush"
  Sound flushSound;

 private:
  void Flush() const;
};

/// A sheet of toilet paper: the toilet flushes it away.
class IOTissueSheet : public core::IOSimple, public IFlushable {
  LUMO_COMPONENT(IOTissueSheet, IOSimple)

 public:
  void Init() override;
  bool OnDump() override;
};

/// Turns a shower's spray and its sound on and off, and keeps which.
class IOShowerTap : public core::IOSimple {
  LUMO_COMPONENT(IOShowerTap, IOSimple, showerParticleEffect, showerAudio, simulateTapOnStart, currentState,
                 saved(currentState, "state", AsText))

 public:
  void Init() override;
  void OnRestored() override { UpdateState(); }
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// Shows `currentState`, off (0) or on (1), bringing any other number within them.
  virtual void UpdateState();

  Ref<ParticleSystem> showerParticleEffect;
  Ref<AudioSource> showerAudio;
  bool simulateTapOnStart = true;
  int currentState = 0;
};

/// A bottle of soap, which mixes with what its merge table pairs it with.
class IOSoapBottle : public core::IOSimpleTap {
  LUMO_COMPONENT(IOSoapBottle, IOSimpleTap)

 public:
  void Init() override;
};

}  // namespace lumo::apartment
