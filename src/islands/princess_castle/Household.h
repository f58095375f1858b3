#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"
#include "islands/princess_castle/PrincessObject.h"
#include "objects/care_home/apartment/BathroomDevices.h"
#include "objects/library/doors/IOCupboardDoor.h"

namespace lumo {
class AudioSource;
class LineRenderer;
}  // namespace lumo

namespace lumo::princess_castle {

/// A clothes rail. It scrolls sideways under the finger and springs back within the view; a finger that moves from one
/// of the things hung on it takes that thing off. What hangs on it is kept in order, by where it was hung.
class IEWardrobe_Princess : public core::IObject {
  LUMO_COMPONENT(IEWardrobe_Princess, core::IObject, contents, offsetBetweenObjects, verticalAlignment,
                 holds(contents, "children", Offered))

 public:
  static constexpr float kFree = 0.1F;  // of the way to the target, each frame, with no finger on it

  void Init() override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnHandleInteractee(IObject& interactee) override;

  void AddIObject(IObject& iObject, int i);
  void RemoveIObject(IObject& iObject);
  Ref<IObject> GetDragObject(Vec2 worldPoint) const;
  void UpdatePositions(const core::LerpFunction& lerp);

  const std::vector<Ref<IObject>>& Clothes() const { return list; }
  float LeftLimit() const { return leftLimit; }
  float RightLimit() const { return rightLimit; }
  float LeftLimitSoft() const { return leftLimitSoft; }
  float RightLimitSoft() const { return rightLimitSoft; }
  float TargetX() const { return targetPosition.x; }

  Ref<Node> contents;  // what scrolls, and carries the clothes
  float offsetBetweenObjects = 3;
  float verticalAlignment = 0;  // the world height of every cloth's bottom

 private:
  std::vector<Ref<IObject>> list;  // left to right
  int dragPointerId = EMPTY;
  Ref<IObject> dragObject;
  Vec2 offset{0};
  core::LerpFunction direct;
  core::LerpFunction bounceBack;
  Vec3 targetPosition{0};
  Vec3 newContentPosition{0};
  float leftLimit = 0;
  float rightLimit = 0;
  float leftLimitSoft = 0;
  float rightLimitSoft = 0;
  float lastTouchX = 0;
  float currentTouchX = 0;
};

/// A shower head on its hose. The hose runs from the wall through fixed points to the head, drawn as a smooth curve
/// that follows wherever the head is carried; the head hangs on the shower's hook.
class IOShower_Princess : public IOSObject_Princess {
  LUMO_COMPONENT(IOShower_Princess, IOSObject_Princess, points, amountOfPoints, alpha, point, lineObject)

 public:
  void Init() override;
  void OnRestored() override { FollowHead(); }
  void OnSelected() override;
  void OnMoved(Vec2 moveVector) override;
  void OnReleased() override;

  /// It is a part of its shower, which hangs it on its hook again at each visit, wherever it was left.
  core::SavedBy Keeper() const override { return core::SavedBy::Nobody; }

  void CatmulRom();
  float GetT(float t, Vec2 p0, Vec2 p1) const;
  const std::vector<Vec2>& Samples() const { return newPoints; }

  std::vector<Ref<Node>> points;  // the first four are fixed, the next three follow the head
  float amountOfPoints = 10;      // samples in each stretch of the curve
  float alpha = 0.5F;
  float point = 1;  // how far beside the head its moving points lie
  Ref<LineRenderer> lineObject;

 private:
  /// Moves the points that follow the head and draws the hose again.
  void FollowHead();
  void DrawHose() const;

  std::vector<Vec2> newPoints;
  int c = 0;  // positions of the line
};

/// A trolley that rolls only sideways, between its two ends, and keeps what lies on its shelves.
class IOTrolly_Princess : public core::IOSimple {
  LUMO_COMPONENT(IOTrolly_Princess, core::IOSimple, leftSide, RightSide, parts(GetNode, "children"))

 public:
  void Init() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  void OnReleased() override;
  void FromJSON(const Json& record) override;

  Ref<Node> leftSide;
  Ref<Node> RightSide;

 private:
  Vec3 initPos{0};     // in its track, if it stands in one
  Ref<IEntity> track;  // what it stands in, and goes back to when let go
};

/// A cupboard whose shelves show only while its door is open, and keep what was put on them.
class IOCupboard_Princess : public library::IOCupboardDoor {
  LUMO_COMPONENT(IOCupboard_Princess, library::IOCupboardDoor, parts(shelvesGO, "children"))

 public:
  void Init() override;
  void OnRestored() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void UpdateState() override;

  Routine SetActiveShelves(float sec);
  bool ShelvesShown() const;

  Ref<Node> shelvesGO;

 private:
  RoutineHandle showing;
};

/// A broom that sweeps, with its sound, while it is held.
class IOBroom_Princess : public IOSObject_Princess {
  LUMO_COMPONENT(IOBroom_Princess, IOSObject_Princess, animator, States, broomSound)

 public:
  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  void PlayBroomSound() const;

  Ref<Animator> animator;
  std::vector<Ref<Node>> States;  // at rest, sweeping
  core::AudioObject broomSound;

 private:
  Ref<AudioSource> audioS;
};

/// A brush, which stands in the brush holder.
class IOBrush_Princess : public IOSObject_Princess {
  LUMO_COMPONENT(IOBrush_Princess, IOSObject_Princess)

 public:
  void Init() override;
};

/// A castle tissue of the dressing table: the tissue box keeps it, and the bin takes it for good.
class IOTissue_Princess : public IOSObject_Princess {
  LUMO_COMPONENT(IOTissue_Princess, IOSObject_Princess)

 public:
  void Init() override;
  bool OnDump() override;
};

/// A castle tissue that the toilet flushes away.
class IOTissue : public core::IOSimple, public apartment::IFlushable {
  LUMO_COMPONENT(IOTissue, core::IOSimple)

 public:
  void Init() override;
  bool OnDump() override;
};

/// A tap that turns on and off without a pick sound.
class IOTap_Princess : public core::IOSimpleTap {
  LUMO_COMPONENT(IOTap_Princess, core::IOSimpleTap)

 public:
  void Init() override;
  void PlayPickSound() override {}
};

/// A picture that changes at each tap.
class IOFrameTap_Princess : public core::IOSimpleTap {
  LUMO_COMPONENT(IOFrameTap_Princess, core::IOSimpleTap)

 public:
  void Init() override;
};

/// A curtain that draws aside and back, with its swish.
class IOCurtainTap_Princess : public core::IOSimpleTap {
  LUMO_COMPONENT(IOCurtainTap_Princess, core::IOSimpleTap, pos1, pos2)

 public:
  void Init() override;
  void UpdateState() override;

  Vec3 pos1{0, 0, -1};  // where it hangs closed, in state 0
  Vec3 pos2{0, 0, 2};   // and drawn, in state 1

 private:
  Ref<AudioSource> audioSource;
};

/// Shows and hides a toilet's seat, for its animation to call; the sounds of showing it take turns, across them all.
class IEToiletHelper : public Component {
  LUMO_COMPONENT(IEToiletHelper, Component, seat, enableClip, disableClip, EnableSeat, DisableSeat)

 public:
  void OnStart() override;
  void EnableSeat();
  void DisableSeat();

  static bool OnOff() { return onOff; }

  Ref<Node> seat;
  Sound enableClip;
  Sound disableClip;

 private:
  Ref<AudioSource> forSound;
  static bool onOff;
};

}  // namespace lumo::princess_castle
