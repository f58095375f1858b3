#pragma once

#include "core/entities/IEntity.h"

namespace lumo::core {

/// Lays one character down and pulls its child "BedSheet" over it.
class IEBed : public IEntity {
  LUMO_COMPONENT(IEBed, IEntity, rightOriented, sleepPoint, isBabyOnly)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  std::string GetTemplateGuidForStaticObject() const override;

  Ref<IObject> GetCharacter() const { return currentCharacter; }
  bool IsCharacterPresent() const { return static_cast<bool>(currentCharacter); }

  bool rightOriented = false;  // the pillow is on the right
  Vec3 sleepPoint{0};
  bool isBabyOnly = false;

 private:
  bool StandsInPortal() const;

  Ref<IObject> currentCharacter;
};

}  // namespace lumo::core
