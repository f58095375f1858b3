#pragma once

#include "core/entities/IObject.h"

namespace lumo::library {

/// Shows off one thing, whose middle rests above its base line.
class IOBallStand : public core::IObject {
  LUMO_COMPONENT(IOBallStand, core::IObject, baseLine)

 public:
  void Init() override { id = core::ID::BALL_STAND; }
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& removed) override;
  Json ToJSON() override;
  void FromJSON(const Json& record) override { RetakeChild(record["child"]); }

  Vec3 baseLine{0};
  Ref<IObject> child;
};

}  // namespace lumo::library
