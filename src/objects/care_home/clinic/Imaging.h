#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "core/sound/AudioObject.h"
#include "objects/care_home/apartment/SmokeChamber.h"
#include "objects/library/containers/IOBasket.h"

namespace lumo {
class Animator;
class AudioSource;
class Collider;
}  // namespace lumo

namespace lumo::core {
class IEBed;
}

namespace lumo::characters {
class CharacterBehaviour;
}

namespace lumo::clinic {

/// The scanner head over the X-ray table. Pulled along its rail over the patient lying there, it shows their bones on
/// the table's screen, an adult's or a child's, sliding the other way as it goes.
class XRayRotator : public core::IOSimple {
  LUMO_COMPONENT(XRayRotator, core::IOSimple, area, xraybed, reference, movement, screen, adultImage, childImage,
                 animator, scanSound)

 public:
  void Init() override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  Ref<core::IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<core::IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  void OnReleased() override;

  void PlaySound() const;
  void StopSound() const;

  /// Whether the bones, rather than the resting screen, are shown.
  bool IsShowingBones() const;

  Ref<Collider> area;  // where the head may go
  Ref<core::IEBed> xraybed;
  Ref<Node> reference;  // the middle of the screen's travel
  Ref<Node> movement;   // the bones, which slide
  Ref<Node> screen;     // the resting screen
  Ref<Node> adultImage;
  Ref<Node> childImage;
  Ref<Animator> animator;
  core::AudioObject scanSound;

 private:
  void ShowScreen() const;

  float referencePos = 0;  // world x
  float diff = 0;
  Ref<AudioSource> audioS;
  Ref<Node> rail;  // what it hangs from, which it never leaves
};

/// A standing X-ray: who steps in is scanned from head to foot and back, and a picture of their bones comes out.
class StandingXrayPrint : public core::IObject {
  LUMO_COMPONENT(StandingXrayPrint, core::IObject, area, printRefPoint, paper, standingpos, scannerMachine, scanSound)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;

  void PlayStartSound() const;
  void PlayStopSound() const;
  void PrintOut() const;

  bool IsScanning() const { return static_cast<bool>(child); }

  Ref<Collider> area;  // the scanner's range, from its bottom to its top
  Ref<Node> printRefPoint;
  std::vector<Template<core::IOSimple>> paper;
  Ref<Node> standingpos;
  Ref<core::IObject> scannerMachine;
  core::AudioObject scanSound;

 private:
  Routine ComeDown();
  Vec3 ScannerHome() const;

  Vec3 initLocal{0};  // where the scanner rests, in its holder's space
  Ref<core::IObject> child;
  Ref<AudioSource> audioS;
  RoutineHandle scanning;
};

/// The light board: one print, photo or neck item at a time is pinned up on it.
class Xrayboard : public library::IOBasket {
  LUMO_COMPONENT(Xrayboard, library::IOBasket)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnSlotRestored(const SlotInfo& slot, core::IObject& thing) override;

 private:
  void Pin(core::IObject& thing);
  Vec3 PinnedPlace(const core::IObject& thing) const;
};

/// A picture of bones, as the standing X-ray prints it.
class Xray_Print : public core::IOSimple {
  LUMO_COMPONENT(Xray_Print, core::IOSimple)

 public:
  void Init() override;
};

/// A stand that shows the skeleton of whoever stands on it.
class IEStandingSurface : public apartment::SmokeChamber {
  LUMO_COMPONENT(IEStandingSurface, apartment::SmokeChamber, skeletonAnimator)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;

  Ref<Animator> skeletonAnimator;

 private:
  Ref<characters::CharacterBehaviour> character;
};

/// The sonography probe: held over somebody it shows a baby on the screen if they are expecting one, and a plain
/// picture if not. Let go, it slides back to its holder.
class SonographMachine : public core::IObject {
  LUMO_COMPONENT(SonographMachine, core::IObject, idleState, pregnantState, normalState, movingArea)

 public:
  void Init() override;
  void IUpdate() override;
  void SetState(bool i) const;
  bool OnHoverEnter(core::IEntity& interactor) override;
  bool OnHover(core::IEntity& interactor) override;
  void OnHoverExit(core::IEntity& interactor) override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  Ref<core::IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  void OnReleased() override;

  Ref<Node> idleState;
  Ref<Node> pregnantState;
  Ref<Node> normalState;
  Ref<Collider> movingArea;

 private:
  void ShowIdle() const;

  bool isHovering = false;
  bool isSet = false;
  Ref<characters::CharacterBehaviour> character;
  Vec3 initPos{0};
  Ref<Node> holder;  // what it rests in
  Vec3 homeLocal{0};
};

}  // namespace lumo::clinic
