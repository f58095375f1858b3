#pragma once

#include <vector>

#include "core/entities/IOSimple.h"

namespace lumo::islands {

/// A gift box whose lid a tap, or a key held over it, opens.
class IOGiftBox : public core::IOSimple {
  LUMO_COMPONENT(IOGiftBox, core::IOSimple, States, totalState1, children, openMainCol, openMainColOffset,
                 openTouchColOffset, openTouchColSize, openClip, closeClip, parts(GetNode, "children"))

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  bool OnObstructInteractee(IObject& interactee) override;

  void StateUpdate();
  void OpenDoor();
  void CloseDoor();
  bool IsOpen() const { return currentState1 != 0; }

  std::vector<Ref<Node>> States;
  int currentState1 = 0;
  int totalState1 = 0;
  std::vector<Ref<IObject>> children;  // a tap on these is theirs
  Vec2 openMainCol{1};
  Vec2 openMainColOffset{0};
  Vec2 openTouchColOffset{0};
  Vec2 openTouchColSize{1};
  Sound openClip;
  Sound closeClip;

 private:
  Vec2 closeMainCol{1};
  Vec2 closeMainColOffset{0};
  Vec2 closeTouchColOffset{0};
  Vec2 closeTouchColSize{1};
};

/// Held over a closed gift box, it opens it.
class IOKey : public core::IOSimple {
  LUMO_COMPONENT(IOKey, core::IOSimple)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;

 private:
  static bool Open(IEntity& interactor);
};

/// A gift that an instrument can be set on.
class IOGifts : public core::IOSimple {
  LUMO_COMPONENT(IOGifts, core::IOSimple, baseLine, holds(GetNode, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  Vec3 baseLine{0};
  Ref<IObject> musicalInstrument;
};

/// A stand that an instrument is set on, at its base line.
class IOGiftsHolder : public core::IOSimple {
  LUMO_COMPONENT(IOGiftsHolder, core::IOSimple, baseLine, holds(GetNode, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  Vec3 baseLine{0};
  Ref<IObject> musicalInstrument;
};

class IOMusicInstrument : public core::IOSimple {
  LUMO_COMPONENT(IOMusicInstrument, core::IOSimple)

 public:
  void Init() override;
};

}  // namespace lumo::islands
