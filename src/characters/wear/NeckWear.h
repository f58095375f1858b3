#pragma once

#include "characters/wear/WornItem.h"

namespace lumo::characters {

/// Something worn round the neck.
class NeckWear : public WornItem {
  LUMO_COMPONENT(NeckWear, WornItem)

 public:
  void Init() override;
};

/// A medal: it lies tipped back, and shows another picture when it is worn.
class IOMedals : public NeckWear {
  LUMO_COMPONENT(IOMedals, NeckWear, targetRotation, spriteRenderer, placedSprite, appliedSprite)

 public:
  void Init() override;
  void OnSelected() override;
  bool OnHandleInteractor(IEntity& interactor) override;
  void OnPutOn(CharacterBehaviour& wearer) override;
  void OnTakenOff(CharacterBehaviour& wearer) override;

 private:
  float targetRotation = 0;            // degrees about the x axis
  Ref<SpriteRenderer> spriteRenderer;  // by default its first
  Sprite placedSprite, appliedSprite;
};

}  // namespace lumo::characters
