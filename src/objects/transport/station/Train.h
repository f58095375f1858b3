#pragma once

#include <vector>

#include "core/entities/IObject.h"

namespace lumo::core {
class IEGroundSurface;
}

namespace lumo::station {

class IETrainBogie;

/// The station's train. A tap calls it in; at the platform its carriages take on whoever waits beside them, and once
/// all are aboard it leaves, handing its passengers back to the drawer.
class IETrain : public core::IObject {
  LUMO_COMPONENT(IETrain, core::IObject, bogies, ArrivedAtStation, AnimationEnd)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// For the arrival's last frame: the carriages open and board.
  void ArrivedAtStation();
  /// A carriage has boarded all it found.
  void BogieLoaded();
  /// Leaves once every carriage has boarded.
  void GoForNextStation();
  /// For the departure's last frame: the passengers go back to the drawer, and the train may be called again.
  void AnimationEnd();

  bool AllBogiesLoaded() const;
  bool IsReadyToTap() const { return readyToTap; }

  std::vector<Ref<IETrainBogie>> bogies;

 private:
  Ref<Animator> anim;
  bool readyToTap = true;
};

/// A carriage: its seats open while the train stands, and the people on its stretch of platform walk its boarding path
/// one after the other and sit down.
class IETrainBogie : public core::IObject {
  LUMO_COMPONENT(IETrainBogie, core::IObject, slots, path, platform, train)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  void EnabledInteraction();
  void DisabledInteraction();
  /// Sends whoever sits on its seats back to the drawer, standing.
  void DropCharacterIntoPalette();

  bool IsLoaded() const { return loaded; }
  int Placed() const { return i; }

  std::vector<Ref<core::IEntity>> slots;  // the seats
  std::vector<Ref<Node>> path;
  Ref<core::IEGroundSurface> platform;
  Ref<IETrain> train;

 private:
  Routine LoadPassangers();
  Routine LoadPassanger(Ref<core::IObject> character);
  void PlacedRamdomly(core::IObject& character);
  void PlacedCharacter(core::IObject& character);

  int characterCount = 0;
  bool loaded = false;
  int x = -1;               // the side of the next step aside; it alternates from one boarding to the next
  int i = 0;                // passengers seated in this boarding
  std::vector<int> placed;  // by instance, so that none counts twice
};

/// A wheel set under a carriage: a picture, and no more.
class IOBoggie : public Component {
  LUMO_COMPONENT(IOBoggie, Component)
};

}  // namespace lumo::station
