#pragma once

#include "characters/Contacts.h"
#include "core/entities/IOSimple.h"

namespace lumo {
class ParticleSystem;
class SortingGroup;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::core {
class RestPoint;
}

namespace lumo::care_home {

/// A swim ring, worn round the waist with the wearer between its two halves.
class IOFloatingTube : public core::IOSimple, public characters::IWaistWear {
  LUMO_COMPONENT(IOFloatingTube, IOSimple, frontRenderer, backRenderer, frontSortingOrder, backSortingOrder, height,
                 offsetPos)

 public:
  void Init() override;
  void PlaceOnCharacter(characters::CharacterBehaviour& character, Node& waist) override;
  void OnRemovedFromCharacter() override;

  Ref<SpriteRenderer> frontRenderer;
  Ref<SpriteRenderer> backRenderer;
  int frontSortingOrder = 3;
  int backSortingOrder = -20;
  float height = 0;  // how high it floats
  Vec2 offsetPos{0};

 private:
  Ref<SortingGroup> sortingGroup;
  Ref<core::RestPoint> restPoint;
  int restingFront = 0;
  int restingBack = 0;
};

/// A water gun that squirts while somebody holds it.
class IOWaterGun : public core::IOSimple, public characters::IHeldInHand {
  LUMO_COMPONENT(IOWaterGun, IOSimple, watereffect, waterSound)

 public:
  void Init() override;
  void OnTakenInHand(bool isLeftHand) override;
  void OnLeftHand() override;

  Ref<ParticleSystem> watereffect;
  Sound waterSound;

 private:
  Routine PointTheHandsWay(bool isLeftHand);

  RoutineHandle pointing;
};

}  // namespace lumo::care_home
