#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "objects/library/containers/IOBasket.h"
#include "objects/library/pouring/IELadleStand.h"

namespace lumo::library {
class IOChair;
class OnTapEvent;
}  // namespace lumo::library

namespace lumo::garden {

/// A box in the ground that sinks out of sight, or rises again, a moment after something is seated on its seat; its
/// button sends it down too. While it is down, nothing in it can be touched.
class HiddenCompartment : public core::IObject {
  LUMO_COMPONENT(HiddenCompartment, core::IObject, chair, moveDistance, downButton, hiddenSlots, moveSound,
                 parts(GetNode, "children"))

 public:
  static constexpr float kDelay = 0.75F;         // seconds before it moves
  static constexpr float kSpeed = 0.35F;         // of the way, each second
  static constexpr float kRestoreSettle = 1.5F;  // seconds after it is made in which a seated thing is one brought back

  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  /// Both send it the other way, whichever is called: up when it is down, down when it is up.
  void RevealCompartment(core::IObject& seated);
  void HideCompartment(Vec2 worldPoint, int pointerId);
  /// Everything in its slots can be touched exactly while it is up.
  void UpdateSlotState();

  bool IsVisible() const { return isVisible; }
  bool IsMoving() const { return static_cast<bool>(moving); }

  Ref<library::IOChair> chair;
  float moveDistance = 2.6F;
  Ref<library::OnTapEvent> downButton;
  std::vector<Ref<IEntity>> hiddenSlots;
  Sound moveSound;  // as it starts to move

 private:
  void Toggle();
  Routine MoveCompartment();

  bool isVisible = true;
  float madeAt = 0;
  RoutineHandle moving;
};

/// A basket inside a hidden compartment: what it holds is drawn only within the compartment's opening.
class HiddenBasket : public library::IOBasket {
  LUMO_COMPONENT(HiddenBasket, library::IOBasket)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  void OnSlotRestored(const SlotInfo& slot, core::IObject& thing) override;
};

/// A rail for one tool inside a hidden compartment: the tool on it is drawn only within the compartment's opening.
class HiddenlLadleStand : public library::IELadleStand {
  LUMO_COMPONENT(HiddenlLadleStand, library::IELadleStand)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
};

/// Every picture of the thing is drawn only inside masks, or everywhere again.
void ClipToMask(core::IObject& thing, bool clip);

}  // namespace lumo::garden
