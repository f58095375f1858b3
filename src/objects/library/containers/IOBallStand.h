#pragma once

#include "core/entities/IObject.h"

namespace lumo::library {

/// Shows off one thing, whose middle rests above its base line.
class IOBallStand : public core::IObject {
  LUMO_COMPONENT(IOBallStand, core::IObject, baseLine, holds(child, "child", Offered))

 public:
  void Init() override { id = core::ID::BALL_STAND; }
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& removed) override;

  Vec3 baseLine{0};
  Ref<IObject> child;
};

}  // namespace lumo::library
