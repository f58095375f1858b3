#pragma once

#include <vector>

#include "characters/Contacts.h"
#include "core/surfaces/IEGroundSurface.h"
#include "core/surfaces/IEMainGround.h"
#include "core/surfaces/IEWall.h"
#include "objects/library/doors/IOAnimatedDoor.h"

namespace lumo::apron {

class IOPlaneDoor;

/// Sends what may not stay airside back out: it slides to the return point, up to 5 left of it, and settles there.
void SendOut(core::IObject& thing, const Ref<Node>& moveToPos);

/// The floor round the plane. Suitcases and carts may be left there and a person shrinks to stand at the plane's
/// scale, as long as it is over it; anything else is sent back out.
class IERestrictedArea : public core::IEMainGround, public characters::ICharacterSensor {
  LUMO_COMPONENT(IERestrictedArea, core::IEMainGround, moveToPos)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnCharacterEnter(characters::CharacterBehaviour& character) override;
  void OnCharacterExit(characters::CharacterBehaviour& character) override;

  Ref<Node> moveToPos;
};

/// The wall behind the plane, which takes what the restricted floor takes.
class IERestrictedWall : public core::IEWall, public characters::ICharacterSensor {
  LUMO_COMPONENT(IERestrictedWall, core::IEWall, moveToPos)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnCharacterEnter(characters::CharacterBehaviour& character) override;
  void OnCharacterExit(characters::CharacterBehaviour& character) override;

  Ref<Node> moveToPos;
};

/// The walkway up to the plane: a person let go on it walks from checkpoint to checkpoint, shrinking on the way, and
/// opens the plane's door as it comes.
class IEWayToFlight : public core::IEGroundSurface {
  LUMO_COMPONENT(IEWayToFlight, core::IEGroundSurface, checkPoints, scaledownCharacter, placedPos)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;

  std::vector<Ref<Node>> checkPoints;
  bool scaledownCharacter = true;
  Vec3 placedPos{0};  // where a person is set down, in the walkway's space

 private:
  Routine MoveToPlane(Ref<core::IObject> character);

  Ref<core::IObject> child;
  Ref<IOPlaneDoor> door;
};

/// The plane's door: shut (0) or open (1).
class IOPlaneDoor : public library::IOAnimatedDoor {
  LUMO_COMPONENT(IOPlaneDoor, library::IOAnimatedDoor)
};

}  // namespace lumo::apron
