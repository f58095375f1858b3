#pragma once

#include "characters/Contacts.h"
#include "core/entities/IOSimple.h"

namespace lumo::library {

/// A book that lies open while a character holds it.
class IOBook : public core::IOSimple, public characters::IHeldInHand {
  LUMO_COMPONENT(IOBook, IOSimple, openstate, closedstate)

 public:
  void Init() override;
  void OnTakenInHand(bool /*isLeftHand*/) override { Changestate(); }
  void OnLeftHand() override { Changestate(); }

  /// Opens or shuts it.
  virtual void Changestate() { Show(closedstate->IsActiveSelf()); }

 private:
  void Show(bool open) const;

  Ref<Node> openstate;
  Ref<Node> closedstate;
};

}  // namespace lumo::library
