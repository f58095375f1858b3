#pragma once

#include <vector>

#include "core/entities/IObject.h"

namespace lumo::library {

/// Makes one piece of furniture of the entities directly below it, and saves them with what they hold. In play they
/// work on their own; in the scene creator the piece is moved as a whole.
class IOWrapper : public core::IObject {
  LUMO_COMPONENT(IOWrapper, core::IObject, parts(GetNode, "children"))

 public:
  void Init() override;
  void InitInCreateMode() override;
  void InitInPlayMode() override;
  void OnRegistered() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  void OnReleased() override;

 protected:
  std::vector<Ref<IEntity>> entities;
  bool isPlayMode = false;

 private:
  void InitEntitiesForCreateMode() const;
  void InitIEntityForCreateMode(IEntity& entity) const;
};

}  // namespace lumo::library
