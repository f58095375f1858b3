#pragma once

#include "core/entities/IOSimple.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::princess_castle {

/// A castle thing to carry. Besides the usual places it goes onto the castle's tables, baskets, boards and rails, and
/// comes to the front of the sprites when it is picked up.
class IOSObject_Princess : public core::IOSimple {
  LUMO_COMPONENT(IOSObject_Princess, core::IOSimple)

 public:
  void Init() override;
  void OnSelected() override;

  void SetSortingOrder(int a) const;

 protected:
  Ref<SpriteRenderer> spriteRenderer;  // the first below it; may be none
};

/// Carried turned (a knife, a cup, a ladle), and set upright again only by a stand. Its filler shows what it holds:
/// clear is empty, fully opaque is full.
class IORotatingObj_Princess : public IOSObject_Princess {
  LUMO_COMPONENT(IORotatingObj_Princess, IOSObject_Princess, rot, startRot, child, filler)

 public:
  void Init() override;
  void OnSelected() override;
  Vec3 PositionAfterSettingBottom(float bottomInWorld) const override;

  /// The box that must overlap a partner, which is turned with the object.
  virtual void SetInteracteeCollider(float x, float y);
  virtual void SetObjectRotation();
  virtual Routine FadeIn(Color color, float duration);

  void FillLiquid(Color color, float duration);
  bool isFilled() const;

  /// What turns: the first child, or the whole object.
  Node& TurningPart() const;

  float rot = 0;       // degrees, while carried
  float startRot = 0;  // degrees, at rest
  Quat rotEuler = kNoRotation;
  Quat startRotEuler = kNoRotation;
  bool child = false;  // the first child turns, not the whole
  float height = 0;    // of the box and a half, when it is set down
  float sizeX = 0;
  float sizeY = 0;
  Ref<SpriteRenderer> filler;

 private:
  RoutineHandle filling;
};

}  // namespace lumo::princess_castle
