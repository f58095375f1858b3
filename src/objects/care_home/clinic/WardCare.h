#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "objects/library/seats/IOChair.h"
#include "objects/library/wrappers/IOWrapper.h"

namespace lumo {
class Animator;
class AudioSource;
class Collider;
class Text;
}  // namespace lumo

namespace lumo::core {
class IEBed;
}

namespace lumo::library {
class Blur;
class IOAnimatedDoor;
}  // namespace lumo::library

namespace lumo::clinic {

/// A bed whose lying surface climbs a step at each tap up to the top of its range, then comes down step by step to
/// the bottom, and climbs again. How high it stands is not kept.
class IOMoveableBed : public library::IOWrapper {
  LUMO_COMPONENT(IOMoveableBed, library::IOWrapper, parentBedObj, area)

 public:
  void InitInPlayMode() override;
  void OnRegistered() override;
  Ref<core::IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<core::IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<core::IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<core::IEBed> parentBedObj;  // the surface that moves
  Ref<Collider> area;             // the range of its height

 private:
  int i = 0;  // 0 while it climbs, above 0 while it comes down
};

/// A bed that stands upright: whoever is laid in it is tucked under the blanket, a little smaller, legs out of sight.
class IOVerticalBed : public library::IOChair {
  LUMO_COMPONENT(IOVerticalBed, library::IOChair, curveblanket, blanket)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& removed) override;

  Ref<Node> curveblanket;  // over somebody
  Ref<Node> blanket;       // flat, when empty

 private:
  Routine Resizing(Ref<core::IObject> sleeper, bool isScaleDown);
  void ShowLegs(bool shown) const;

  Ref<core::IObject> child1;
  Ref<Node> lftleg;
  Ref<Node> rightleg;
  RoutineHandle resizing;  // one at a time, so that a late shrink cannot hide the legs of somebody already out
};

/// A cabinet that weighs and measures whoever steps in: its door opens and its dials' needles jump.
class IOHealthMachine : public core::IObject {
  LUMO_COMPONENT(IOHealthMachine, core::IObject, restPoint, door, scalePointer, doorOpenSound, doorCloseSound)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& removed) override;

  Ref<core::IObject> Inside() const { return child; }

  Vec3 restPoint{0};  // where the one inside stands, in its own space
  Ref<library::IOAnimatedDoor> door;
  std::vector<Ref<Node>> scalePointer;  // the needles
  Sound doorOpenSound;
  Sound doorCloseSound;

 private:
  void SetDoor(int state) const;

  Ref<core::IObject> child;
};

/// A heart monitor that beats while somebody lies in its bed.
class IOHeartBeatMachine : public core::IObject {
  LUMO_COMPONENT(IOHeartBeatMachine, core::IObject, ieBed)

 public:
  void Init() override;
  void IUpdate() override;

  Ref<core::IEBed> ieBed;

 private:
  Ref<Animator> animator;
};

/// A thermometer that reads somebody's temperature while it is held to them.
class IOThermometer : public core::IOSimple {
  LUMO_COMPONENT(IOThermometer, core::IOSimple, temperature)

 public:
  void Init() override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  void OnHoverExit(core::IEntity& interactor) override;

  Ref<Text> temperature;
};

/// A thermometer that beeps and lights up when it is pointed at somebody.
class IOContactlessThermometer : public core::IOSimple {
  LUMO_COMPONENT(IOContactlessThermometer, core::IOSimple, firstSprite, secondSprite, beepSound)

 public:
  void Init() override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  void OnHoverExit(core::IEntity& interactor) override;

  Sprite firstSprite;   // resting
  Sprite secondSprite;  // reading
  Sound beepSound;
};

/// The check-up lamp: it slides about inside its box and never leaves it.
class IOCheckUPLight : public core::IObject {
  LUMO_COMPONENT(IOCheckUPLight, core::IObject, lightParent, restictCollid)

 public:
  void Init() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  void OnReleased() override;

  Ref<library::IOWrapper> lightParent;
  Ref<Collider> restictCollid;
};

/// The eye chart's stand: whoever is let go over it stands before the chart, which goes out of focus.
class EyeSectionBlur : public core::IObject {
  LUMO_COMPONENT(EyeSectionBlur, core::IObject, blur, standingpos)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;

  Ref<library::Blur> blur;
  Ref<Node> standingpos;
};

/// A button that brings the eye chart nearer to focus or further from it, at each press.
class BlurChange : public core::IObject {
  LUMO_COMPONENT(BlurChange, core::IObject, blur, value)

 public:
  void Init() override {}
  Ref<core::IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;

  Ref<library::Blur> blur;
  float value = 0.1F;
};

}  // namespace lumo::clinic
