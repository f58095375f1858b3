#pragma once

#include "characters/Contacts.h"
#include "core/entities/IOSimple.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::clinic {

/// A lens for the trial frame. Let go over a frame that someone wears, it fits itself into the first free side.
class IOLens : public core::IOSimple, public characters::ILens {
  LUMO_COMPONENT(IOLens, IOSimple)

 public:
  void Init() override;
  bool OnHandleInteractor(IEntity& interactor) override;

  bool IsOnLeftSide() const override { return static_cast<bool>(left); }
  void FitInto(characters::IOLensEyewear& frame, bool toLeft) override;

  Ref<SpriteRenderer> eyewear;  // its own
  Ref<SpriteRenderer> lens;     // the frame's
  Vec3 lensposition{0};
  Ref<Node> left;   // itself, while it sits on the left side
  Ref<Node> right;  // itself, while it sits on the right side
};

}  // namespace lumo::clinic
