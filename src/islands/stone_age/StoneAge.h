#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"
#include "core/surfaces/IEGroundSurface.h"
#include "objects/library/liquids/IOGlass.h"
#include "objects/library/seats/IOChair.h"

namespace lumo {
class ParticleSystem;
class Renderer;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::library {
class IOEatableAdvanced;
}

namespace lumo::stone_age {

/// A stone plate: food lies on it, each piece a little aside.
class IOPlateDerived : public core::IOSimple {
  LUMO_COMPONENT(IOPlateDerived, core::IOSimple, baseLine, isSpawned, isPlateStack, multiples,
                 holds(GetNode, "children"))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  // Back just where it lay: laid again, it would be put aside at random once more.
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;
  void PlayPickSound() override { PlaySound("plate pick up"); }
  bool OnDump() override;

  bool IsEatablePresent() const;
  void PlaceEatable(IObject& eatable);
  Ref<library::IOEatableAdvanced> Child() const { return child; }

  Vec3 baseLine{0};
  bool isSpawned = false;
  bool isPlateStack = false;
  bool multiples = true;

 private:
  Ref<library::IOEatableAdvanced> child;
};

/// Pushed along the water, it glides on and slows down. It wears the colour of the boat mended in the boat game.
class IOBoat : public core::IObject {
  LUMO_COMPONENT(IOBoat, core::IObject, minX, maxX, childObjects, coloringBoat, saved(painted, "painted", AsText),
                 saved(paint, "boatColor", AsChannels))

 public:
  static constexpr float kSlowing = 0.925F;  // of the glide, each frame

  void Init() override;
  void IUpdate() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  void OnMoved(Vec2 moveVector) override;
  // By hand: the riders are its own fixed parts, saved in their order, one entry each.
  Json ToJSON() override;
  void FromJSON(const Json& record) override;
  void OnRestored() override;

  bool IsPainted() const { return painted; }
  Color Paint() const { return paint; }

  float minX = -1000;
  float maxX = 1000;
  float moveSpeed = 0;
  std::vector<Ref<core::IObject>> childObjects;
  std::vector<Ref<Renderer>> coloringBoat;

 private:
  void TakeMarker();
  void PaintBoat() const;

  Vec3 initPos{0};
  bool painted = false;
  Color paint = kWhite;
};

/// The dinosaur's seat. Once a dinosaur sits on it, nothing else is put there.
class IOChairDino : public library::IOChair {
  LUMO_COMPONENT(IOChairDino, library::IOChair)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  bool OnObstructInteractee(IObject& interactee) override;
  void OnChildAttached(IEntity& /*attached*/) override {}
  void OnChildRemoved(IEntity& removed) override;
};

/// A dinosaur to carry about. It sits on its seat, and stands on the ground.
class IODino : public core::IOSimple {
  LUMO_COMPONENT(IODino, core::IOSimple)

 public:
  void Init() override;
};

/// Keeps one of its things on it: taken away, another is there three seconds later.
class IESpawner : public core::IEntity {
  LUMO_COMPONENT(IESpawner, core::IEntity, spawnObjects, spawnPosition)

 public:
  void Init() override;
  void OnUpdate() override;

  Template<core::IObject> spawnObjects;
  Vec3 spawnPosition{0};

 private:
  Routine SpawnAfter(float time);

  bool spawning = false;
};

/// A stone cup: held in the waterfall it fills, and at a mouth it is drunk.
class IOGlassStoneAge : public library::IOGlass {
  LUMO_COMPONENT(IOGlassStoneAge, library::IOGlass, liquidColor)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

  Color liquidColor = kWhite;

 private:
  Routine fill();
  void StartFor(IEntity& interactor);

  Ref<SpriteRenderer> fillerGlass;
  RoutineHandle filling;
  bool filledThisHover = false;
};

/// Wood for the bonfire. A log laid out in the village is back three seconds after it burns.
class IOLogWood : public core::IOSimple {
  LUMO_COMPONENT(IOLogWood, core::IOSimple, spawnable, particleEffect, setLog)

 public:
  void Init() override;
  void OnSaving() override;

  void TryDestroyLog();
  void TryDestroyLog(const Ref<ParticleSystem>& fire);
  void setLog();
  bool IsBurning() const { return burning; }

  bool spawnable = false;
  Ref<ParticleSystem> particleEffect;

 private:
  void Show(bool shown);

  Vec3 spawnPosition{0};
  bool burning = false;
};

/// Burns the logs it is given while it is lit (its first state).
class IEBonFireCook : public core::IOSimpleTap {
  LUMO_COMPONENT(IEBonFireCook, core::IOSimpleTap, fireParticles)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;

  Ref<ParticleSystem> fireParticles;  // flares for a log that has no fire of its own
};

/// Runs and stops at a tap. Only running water fills a cup, and only running water is heard.
class IEWaterFall : public core::IOSimpleTap {
  LUMO_COMPONENT(IEWaterFall, core::IOSimpleTap)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnRestored() override;

  bool IsRunning() const { return onTap; }

 private:
  void ShowRunning();

  bool onTap = false;
};

/// Spears stand in it where they are let go.
class IESpearShelf : public core::IEGroundSurface {
  LUMO_COMPONENT(IESpearShelf, core::IEGroundSurface)

 public:
  void Init() override { id = core::ID::SPEARSHELF; }
  bool OnHandleInteractee(core::IObject& interactee) override;
};

class IOStoneSpear : public core::IOSimple {
  LUMO_COMPONENT(IOStoneSpear, core::IOSimple)

 public:
  void Init() override;
};

/// Flies off at a tap and is back four seconds later.
class IOBatsFlying : public core::IOSimpleTap {
  LUMO_COMPONENT(IOBatsFlying, core::IOSimpleTap)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnRestored() override;

 private:
  Routine RevertToInitialState();

  int initialState = 0;
};

/// So heavy that it lags behind the finger.
class IOSimpleWeight : public core::IOSimple {
  LUMO_COMPONENT(IOSimpleWeight, core::IOSimple, heaviness)

 public:
  void Init() override;

  float heaviness = 2;
};

}  // namespace lumo::stone_age
