#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"
#include "engine/scene/Template.h"
#include "engine/system/Random.h"
#include "objects/library/containers/IOContainer.h"

namespace lumo {
class Animator;
}

namespace lumo::library {
class IOBasket;
}

namespace lumo::apron {

/// The luggage transporter: it drives in from outside pulling baskets loaded with a shuffled choice of things, waits
/// until every one has been taken off, drives out, is loaded again and comes back.
class IOTransportProvider : public core::IObject {
  LUMO_COMPONENT(IOTransportProvider, core::IObject, items, trolleys, startPoint, endPoint, wheels, moveSpeed,
                 outsideWaitTime, engineSound)

 public:
  void Init() override;
  void IUpdate() override;
  void OnChildRemoved(core::IEntity& child) override;
  Ref<core::IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  /// Shuffles in place: each place in turn swaps with one drawn from it to the end.
  template <class T>
  static std::vector<T>& ShuffleArray(std::vector<T>& list, int seed);

  int ItemsOnBoard() const { return childCount; }
  bool IsParked() const { return parked; }

  std::vector<Template<core::IObject>> items;
  std::vector<Ref<library::IOBasket>> trolleys;
  Ref<Node> startPoint;  // outside the room
  Ref<Node> endPoint;    // where it stops
  std::vector<Ref<Node>> wheels;
  float moveSpeed = 5;        // thousandths of the way a frame
  float outsideWaitTime = 2;  // seconds
  Sound engineSound;

 private:
  void MoveTrolley();
  void ChangePosition();
  Routine FillLuggage();
  static Node& LoadOf(library::IOBasket& basket);
  void EmptyBasket(library::IOBasket& basket);

  Vec3 start{0};
  Vec3 end{0};
  Vec3 newPos{0};
  bool flipPosition = false;
  bool parked = false;
  bool placed = false;
  int childCount = 0;
  float lastX = 0;
  Ref<Animator> anim;
};

template <class T>
std::vector<T>& IOTransportProvider::ShuffleArray(std::vector<T>& list, int seed) {
  RandomGenerator random(static_cast<std::uint64_t>(seed));
  random.Shuffle(list);
  return list;
}

/// An airport trolley: it only rolls sideways along the floor, between its two limits, and is never lifted.
class IOTrolley : public core::IOSimple {
  LUMO_COMPONENT(IOTrolley, core::IOSimple, leftLimit, rightLimit, localBottom, localZ)

 public:
  void Init() override;
  void OnSelected() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  bool OnHandleInteractee(core::IObject& interactee) override;

  Ref<Node> leftLimit;
  Ref<Node> rightLimit;
  float localBottom = 1;  // how high above its bottom a carried thing stands
  float localZ = -0.1F;

 private:
  float leftLimitX = 0;
  float rightLimitX = 0;
  float origZ = 0;
  float floorY = 0;
};

/// A trolley that turns to face the way it is pushed.
class Trolley_New : public core::IOSimple {
  LUMO_COMPONENT(Trolley_New, core::IOSimple)

 public:
  Ref<core::IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;

  bool IsLeftOriented() const { return leftoriented; }

 private:
  Vec2 oldpos{0};
  Vec3 newpos{0};
  bool leftoriented = false;
};

/// A cabin bag: a tap opens it further, and put into the overhead bin it closes and stays shut.
class AP2_IOBag : public core::IOSimpleTap {
  LUMO_COMPONENT(AP2_IOBag, core::IOSimpleTap)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  bool OnHandleInteractor(core::IEntity& interactor) override;

 private:
  Ref<core::IEntity> lastHandledBy;
};

/// A plain thing that fits in the cabin's overhead bin.
class AP2_IOSimple : public core::IOSimple {
  LUMO_COMPONENT(AP2_IOSimple, core::IOSimple)

 public:
  void Init() override;
};

/// The cabin's overhead bin, which takes bags and pillows as a basket does.
class IEAirplaneShelf : public library::IOContainer {
  LUMO_COMPONENT(IEAirplaneShelf, library::IOContainer)

 public:
  void Init() override;
};

}  // namespace lumo::apron
