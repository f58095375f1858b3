#pragma once

#include "core/entities/IOSimpleTap.h"

namespace lumo::library {

/// A box with one thing hidden in it. A tap makes it wriggle ("anim1"), then it goes up in a puff and leaves the thing.
class GiftBox : public core::IOSimpleTap {
  LUMO_COMPONENT(GiftBox, IOSimpleTap, PoofAnim, giftObj)

 public:
  void Init() override;
  // By hand: the gift is hidden, and only what it is is kept of it, which no slot does.
  Json ToJSON() override;
  void FromJSON(const Json& record) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  Routine Open();

  Ref<Animator> PoofAnim;
  Ref<IObject> giftObj;  // inactive until the box opens
  RoutineHandle opening;
};

}  // namespace lumo::library
