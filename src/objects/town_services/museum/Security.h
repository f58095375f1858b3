#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "core/sound/AudioObject.h"
#include "objects/library/locks/ReaderHover.h"

namespace lumo {
class AudioSource;
class Collider;
}  // namespace lumo

namespace lumo::library {
class IOSprite;
}

namespace lumo::services {

class IOEmergencyDoor;
class Emergencylights;

/// The museum's alarm: while it is on the room blinks, the siren sounds, the grills close and the warning lights turn.
class EmergencyCore : public core::IObject {
  LUMO_COMPONENT(EmergencyCore, IObject, alphacolor, sirenSound, doorSoundclose, doorSoundOpen)

 public:
  EmergencyCore() { isStatic = true; }

  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  void StartEmergency();
  void StopEmergency();
  void CloseGrills();
  void OpenGrills();
  void PlaySirenSound();
  void PlayDoorSound(const Sound& sound) const { PlaySound(sound); }
  void OriginalAlpha();
  Routine GetObjects();

  /// The scene's alarm, if it has one.
  static Ref<EmergencyCore> Find(const core::IEntity& anyone);

  bool isEmergency = false;
  std::vector<Ref<IOEmergencyDoor>> allthedoors;
  std::vector<Ref<Emergencylights>> allthelights;

 private:
  Color alphacolor{1, 0, 0, 1};
  core::AudioObject sirenSound;
  Sound doorSoundclose;
  Sound doorSoundOpen;
  Ref<library::IOSprite> alphasprite;
  Color nocolor{0, 0, 0, 0};
  Ref<AudioSource> audioS;
  RoutineHandle blinking;
  RoutineHandle gathering;
};

/// A pedestal: taking its statue off raises the alarm, and the last statue put back stops it.
class EmergencyAlarm : public core::IObject {
  LUMO_COMPONENT(EmergencyAlarm, IObject, statuePosition, holds(GetNode, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  bool OnObstructInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& removed) override;

  /// Whether every pedestal of the scene has its statue.
  bool CheckStatues() const;

  bool childispresent = true;  // true while it is empty
  Vec3 statuePosition{0};      // where the statue's foot stands
  Ref<core::IOSimple> statue;
  Ref<EmergencyCore> emergencyCore;
};

/// A statue for a pedestal.
class IOStatue : public core::IOSimple {
  LUMO_COMPONENT(IOStatue, IOSimple, refusedSound)

 public:
  void Init() override;
  void OnSelected() override;

  /// Refused by a pedestal that has a statue already: back onto the pedestal it was taken from, if that is still free,
  /// or else back where it lay.
  void GoBack();

 private:
  Ref<IEntity> cameFrom;  // what held it when it was picked up
  Vec3 cameFromPosition{0};
  Sound refusedSound;
};

/// The alarm button: on and off by turns, whatever else raised or stopped the alarm.
class EmerGencyTap : public core::IObject {
  LUMO_COMPONENT(EmerGencyTap, IObject)

 public:
  EmerGencyTap() { isStatic = true; }

  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  int currentState = 0;
  Ref<Animator> animator;
  Ref<EmergencyCore> emergencyCore;
};

/// The reset button: it stops the alarm.
class EmergencyReset : public core::IObject {
  LUMO_COMPONENT(EmergencyReset, IObject, sirenSound)

 public:
  EmergencyReset() { isStatic = true; }

  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  Routine ResetGrills();

  Ref<Animator> animator;
  Ref<AudioSource> audioS;
  core::AudioObject sirenSound;  // the button's own
  Ref<EmergencyCore> emergencyCore;
  RoutineHandle resetting;
};

/// A warning light: "anim1" turns, "anim0" is dark.
class Emergencylights : public core::IObject {
  LUMO_COMPONENT(Emergencylights, IObject)

 public:
  Emergencylights() { isStatic = true; }

  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  Ref<Animator> anim;
};

/// A security grill: "anim0" down and shut, "anim1" up and open.
class IOEmergencyDoor : public core::IObject {
  LUMO_COMPONENT(IOEmergencyDoor, IObject)

 public:
  IOEmergencyDoor() { isStatic = true; }

  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  Ref<Animator> anim;
};

/// A card lock on a roped-off exhibit: while it is shut, a person standing inside the area raises the alarm, and the
/// key card held over it opens it (which stops the alarm that it raised) or shuts it again.
class CardLockScanner : public core::IObject {
  LUMO_COMPONENT(CardLockScanner, IObject, animator, scanAnimator, lockedArea, doorSoundOpen, doorSoundClose,
                 scanningSound, ChangeState)

 public:
  CardLockScanner() { isStatic = true; }

  void Init() override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  /// Opens the lock when shut, shuts it when open.
  void ChangeState();
  void PlayScanningSound() const;
  void PlayDoorSound(const core::AudioObject& sound);

  /// Whether somebody of the room, not one waiting in the drawer, stands inside the area.
  bool IsAnybodyInside() const;

  int states = 0;  // 0 shut, 1 open
  bool isEmergencyStarted = false;

 private:
  Ref<Animator> animator;      // the rope or door that shuts the area
  Ref<Animator> scanAnimator;  // the reader's light
  Ref<Collider> lockedArea;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  Ref<AudioSource> audioS;
  core::AudioObject doorSoundOpen;
  core::AudioObject doorSoundClose;
  Sound scanningSound;
  Ref<EmergencyCore> emergencyCore;
};

/// The key card: held over the card lock for a moment, it opens or shuts it, once for each time it comes over it.
class IOCard : public core::IOSimple {
  LUMO_COMPONENT(IOCard, IOSimple, hoverSound)

 public:
  void Init() override;
  void IUpdate() override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

  void PlayHoveringSound() const;

  Ref<CardLockScanner> cardObj;  // the lock it came over last

 private:
  Routine CardHover();

  library::ReaderHover hover;
  bool wasHovering = false;
  Sound hoverSound;
};

/// A mat on the floor that opens its door for whoever is put on it, unless the alarm is on.
class DoorSensor : public core::IObject {
  LUMO_COMPONENT(DoorSensor, IObject, door)

 public:
  DoorSensor() { isStatic = true; }

  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

 private:
  Ref<IOEmergencyDoor> door;
  Ref<Animator> dooranimation;
};

}  // namespace lumo::services
