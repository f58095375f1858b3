#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"
#include "core/surfaces/IEWall.h"
#include "objects/library/containers/IOBasket.h"

namespace lumo {
class ParticleSystem;
}

namespace lumo::islands {

/// The front of a table: what is let go low against it comes down to its foot, in front of it. Its table tops keep
/// what is put on them, each in its own record.
class IETable : public core::IEWall {
  LUMO_COMPONENT(IETable, core::IEWall, tableHalf, parts(GetNode, "children"))

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;

  float tableHalf = 1;  // the height of the table top above its origin
};

/// A panel that slides open and shut at a tap, and lets the slots behind it be reached only while it is open.
class IOWindowLerp : public core::IObject {
  LUMO_COMPONENT(IOWindowLerp, core::IObject, window, from, to, anim, Slots, slideup_sound, slidedown_sound,
                 saved(isShowing, "state", AsText))

 public:
  static constexpr float kSpeed = 0.5F;    // of the way, each second
  static constexpr float kSlotsAfter = 1;  // seconds

  using IObject::MoveTo;

  void Init() override;
  void OnRestored() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  Routine MoveTo(Vec3 from, Vec3 to);
  Routine BackTo(Vec3 to, Vec3 from);
  void ToggleSlot(bool enable);
  bool IsMoving() const { return static_cast<bool>(movingRoutine); }

  Ref<Node> window;  // the panel that moves
  Vec3 from{0};      // where the panel is closed, in its parent
  Vec3 to{0};        // and open
  bool isShowing = false;
  Ref<Animator> anim;
  std::vector<Ref<Node>> Slots;
  Sound slideup_sound;
  Sound slidedown_sound;

 private:
  Routine Slide(Vec3 start, Vec3 end, bool opening);
  void SetSlots(bool enable) const;

  RoutineHandle movingRoutine;
  std::vector<RoutineHandle> slotSwitches;
};

/// Soap: rubbed over a character, it leaves foam on them.
class IOSoap : public core::IOSimple {
  LUMO_COMPONENT(IOSoap, core::IOSimple, spawnDistance, foamParticle)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;
  void OnMoved(Vec2 moveVector) override;

  void SpawnFoam(Vec3 spawnPosition);
  bool IsFoaming() const { return spawnFoam; }

  float spawnDistance = 0.5F;  // squared, rubbed between two puffs
  Template<ParticleSystem> foamParticle;

 private:
  float distance = 0;
  Ref<IObject> interactorInstance;
  Ref<ParticleSystem> foamInstance;
  bool spawnFoam = false;
};

/// A monster's tissue: the bin takes it for good.
class IOTissue : public core::IOSimple {
  LUMO_COMPONENT(IOTissue, core::IOSimple)

 public:
  void Init() override;
  bool OnDump() override;
};

/// A spray that puffs its scent when it is picked up.
class IOSpray : public core::IOSimpleTap {
  LUMO_COMPONENT(IOSpray, core::IOSimpleTap, perfume)

 public:
  void Init() override;
  void PlayPickSound() override;

  Sound perfume;

 private:
  Ref<ParticleSystem> spray;
};

/// A fire that flares up at a tap and burns itself out a little later; the next tap lights it small again.
class IOFire : public core::IOSimpleTap {
  LUMO_COMPONENT(IOFire, core::IOSimpleTap, delay)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnRestored() override;

  float delay = 2;  // seconds that a flare burns

 private:
  Routine SetActiveAfter(float seconds);

  int flares = 0;
};

/// A fork or spoon that tilts in the hand that holds it.
class IOCutlery : public core::IOSimple {
  LUMO_COMPONENT(IOCutlery, core::IOSimple)

 public:
  static constexpr float kTilt = 60;  // degrees

  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  void PlayPickSound() override { PlaySound("cutlery pick up"); }
};

/// A basket with a lid: shut, it takes nothing and what is in it cannot be touched.
class IOMonsterBasket : public library::IOBasket {
  LUMO_COMPONENT(IOMonsterBasket, library::IOBasket, basketOpenSound, basketCloseSound)

 public:
  void Init() override;
  void OnRestored() override { CheckChildrenColliders(flag); }
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  void BasketLidAnim(bool open);
  void CheckChildrenColliders(bool enable) const;
  bool IsOpen() const { return flag; }

  Sound basketOpenSound;
  Sound basketCloseSound;

 private:
  Ref<Animator> animator;
  bool flag = false;  // the lid is open
  Ref<Collider> openBasketCollider;
  Ref<Collider> closeBasketCollider;
};

/// Makes one more of its thing at each tap, there on it.
class IOObjectSpawner : public core::IObject {
  LUMO_COMPONENT(IOObjectSpawner, core::IObject, spawnObject, holds(GetNode, "children"))

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  Template<IObject> spawnObject;
};

}  // namespace lumo::islands
