#pragma once

#include "core/entities/IObject.h"

namespace lumo::characters {

/// An eye that blinks, and whose pupil follows the finger.
class FollowEye : public core::IObject {
  LUMO_COMPONENT(FollowEye, IObject, radius, eyeSpeed, eye, blink, leftEye)

 public:
  void Init() override;
  void IUpdate() override;

  /// The finger goes through to the eye's owner.
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

 private:
  Routine TryPlayAnimation();
  void Follow();

  float radius = 1;       // how far the pupil may leave the middle
  float eyeSpeed = 0.1F;  // units a frame
  Ref<Node> eye;          // the pupil
  Ref<Node> blink;        // an animated lid, hidden between blinks
  bool leftEye = false;

  int counter = 0;  // frames since the last blink
  float eyePosX = 0;
};

}  // namespace lumo::characters
