#pragma once

#include <vector>

#include "core/entities/IOSimple.h"

namespace lumo {
class Animator;
class Collider;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::library {
class IOWrapper;
}

namespace lumo::hangar {

/// The plane in the hangar. It only slides sideways between its two bounds, starts dirty, and keeps the parts that the
/// tools work on (paint, cracks, tyres, fuel) in its record.
class IOAirplane : public core::IOSimple {
  LUMO_COMPONENT(IOAirplane, core::IOSimple, leftSide, RightSide, dustSprite, foamSprite, parts(GetNode, "children"))

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  void OnReleased() override;
  void FromJSON(const Json& record) override;

  void ShowFoam(bool show);

  /// While the door rolls it in or out, the plane takes no finger, and one that holds it lets it go, back in its
  /// wrapper: held, it would be moved apart from the wrapper, which the door takes away or leaves with it.
  void SetDriven(bool driven);

  /// The washing: the dirt fades, and so does any foam. It runs until the spray stops it.
  Routine FadeOut();

  /// The foaming: the foam patches show and thicken.
  Routine FoamAlpha();

  float DirtLevel() const { return dirtAlpha; }
  float FoamLevel() const { return foamAlpha; }

  Ref<Node> leftSide;
  Ref<Node> RightSide;  // the shutter moves it to the exit when the plane leaves
  std::vector<Ref<SpriteRenderer>> dustSprite;
  std::vector<Ref<SpriteRenderer>> foamSprite;

 private:
  Ref<library::IOWrapper> planeParent;
  Vec3 initPos{0};
  float dirtAlpha = 1;  // only ever falls
  float foamAlpha = 0;  // only ever rises
  bool isFoamOn = false;
  bool isDriven = false;
};

/// The hangar's roll-in door: a tap opens it, sends out the plane that stands inside, and brings a fresh one in.
class IoShutter : public core::IObject {
  LUMO_COMPONENT(IoShutter, core::IObject, airport, starts, ends, mainExit, secondCollid,
                 saved(state, "state", AsText, Within{0, 1}))

 public:
  void Init() override;
  void IUpdate() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnRestored() override;

  bool IsRolling() const { return static_cast<bool>(instantiating); }
  Ref<IOAirplane> Plane() const { return instance; }

  Template<library::IOWrapper> airport;  // a wrapper holding the plane and its parts
  Ref<Node> starts;                      // where a new plane appears
  Ref<Node> ends;                        // where it stops inside
  Ref<Node> mainExit;                    // where a leaving plane goes
  Ref<Collider> secondCollid;            // the touch shape while the shutter is off screen

 private:
  Routine Airport();
  Routine FlyAirplane();
  Routine StandPlaneInside();
  void PlayState() const;

  /// A plane saved with the room, which this door did not bring in.
  Ref<IOAirplane> FindPlane() const;

  int state = 0;  // 0 closed, 1 open
  Ref<IOAirplane> instance;
  Ref<library::IOWrapper> planeParent;
  Ref<Animator> animator;
  Ref<Collider> firstCollid;
  RoutineHandle instantiating;
  RoutineHandle settling;
};

/// Gives everyone sitting or standing in a vehicle that is about to go back to the character drawer.
void HandBackCharacters(const Node& vehicle, const Ref<core::InteractiveSystem>& hub);

}  // namespace lumo::hangar
