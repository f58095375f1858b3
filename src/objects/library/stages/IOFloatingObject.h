#pragma once

#include "core/entities/IObject.h"

namespace lumo::characters {
class CharacterBehaviour;
}  // namespace lumo::characters

namespace lumo::library {

/// A floating ride for one character, who shrinks and tucks in its arms and legs to fit.
class IOFloatingObject : public core::IObject {
  LUMO_COMPONENT(IOFloatingObject, IObject, restPoint, parentTransform, scaleLimit)

 public:
  void Init() override { id = core::ID::FLOATING; }
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

 private:
  void ShowRiding(bool riding);
  static Routine Resizing(Ref<IObject> rider, float scale);

  Vec3 restPoint{0};
  Ref<Node> parentTransform;  // carries the rider
  float scaleLimit = 1;       // the rider's scale
  Ref<characters::CharacterBehaviour> child1;
};

}  // namespace lumo::library
