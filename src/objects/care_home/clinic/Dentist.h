#pragma once

#include "characters/Contacts.h"
#include "core/entities/IOSimple.h"
#include "objects/library/seats/IOChair.h"

namespace lumo {
class Animator;
}

namespace lumo::characters {
class CharacterBehaviour;
}

namespace lumo::clinic {

/// Shows the dentist's fright on whoever a tool is held to: seated, or standing.
void ShowShock(characters::CharacterBehaviour& patient);
void EndShock(characters::CharacterBehaviour& patient);

/// Pliers. Held at a mouth for three seconds in all, they pull out a tooth, which grows in their jaws and is let go
/// onto a plate held under them for half a second.
class IOTeethPlier : public core::IObject {
  LUMO_COMPONENT(IOTeethPlier, core::IObject, toolSound, tooth, spawnPoint, pickSound, holds(teeth, "tooth"))

 public:
  void Init() override;
  void IUpdate() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  void OnChildRemoved(IEntity& child) override;
  void OnRestored() override;
  void PlayPickSound() override { PlaySound(pickSound); }

  bool HoldsTooth() const { return isHaveTeeth; }
  bool IsGrowingTooth() const { return isSpawning; }
  float PullTime() const { return t; }

 private:
  bool Hover(IEntity& interactor, bool isEntering);
  void PlayMouthSound() const;
  void StopPulling();
  Routine TeethRemove();
  Routine Waiting();

  Sound toolSound;
  Template<core::IObject> tooth;
  Vec3 spawnPoint{0};  // where the tooth grows, in the pliers' space
  Sound pickSound;

  bool isHovering = false;
  bool isPlateHover = false;
  bool isHaveTeeth = false;
  bool isSpawning = false;
  bool isPulling = false;  // at this mouth, since it was last away from one
  float t = 0;             // seconds pulled so far; an interrupted pull goes on from there
  RoutineHandle removing;
  RoutineHandle waiting;
  Ref<characters::CharacterBehaviour> instance;  // whose mouth it is at
  Ref<IObject> teeth;                            // the tooth in the jaws
};

/// A dentist's tool that works on a mouth while held there. A wired one goes back to its holder when let go.
class IODentalTool : public core::IObject {
  LUMO_COMPONENT(IODentalTool, core::IObject, isWired, toolParent, toolSound, pickSound)

 public:
  void Init() override;
  void IUpdate() override;
  void OnReleased() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  void PlayPickSound() override { PlaySound(pickSound); }

  bool IsWorking() const { return isFilling; }

 private:
  void PlayMouthSound() const;
  void GoHome();

  bool isWired = false;
  Ref<IEntity> toolParent;  // the holder of a wired tool
  Sound toolSound;
  Sound pickSound;

  Vec3 initPos{0};
  bool isHovering = false;
  bool isFilling = false;
  Ref<Animator> animator;
  Ref<characters::CharacterBehaviour> instance;
};

/// A set of teeth. A mouth that is given it is startled, and eats it.
class IOTeeth : public core::IOSimple, public characters::ITeeth {
  LUMO_COMPONENT(IOTeeth, core::IOSimple)

 public:
  void Init() override;
};

/// The dentist's chair, whose screen shows the sitter's teeth while the overhead lamp is over their mouth.
class IODentistChair : public library::IOChair {
  LUMO_COMPONENT(IODentistChair, library::IOChair, display)

 public:
  void Init() override;
  void SetImage() const;
  void ResetImage() const;

  bool IsShowing() const;

 private:
  Ref<Node> display;
};

/// The lamp that hangs over the chair. Pulled to the mouth of whoever sits in it, it lights up the chair's screen; let
/// go, it swings back up.
class IOOverHeadXray : public core::IOSimple {
  LUMO_COMPONENT(IOOverHeadXray, core::IOSimple, beam, saved(home, "home"), saved(hasHome, "hasHome"))

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;
  void OnSelected() override;
  void OnReleased() override;
  /// Saved while a finger held it, or on its way back up, it comes back where it hangs.
  void OnRestored() override;

 private:
  Ref<Node> beam;  // shown while it shines on a mouth
  Ref<IODentistChair> chair;
  Vec3 home{0};  // where it hangs, from where it was first picked up
  bool hasHome = false;
};

}  // namespace lumo::clinic
