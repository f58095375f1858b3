#pragma once

#include "core/entities/IEMugHolder.h"

namespace lumo::library {

/// A machine's place for one glass or one ice cream, which it saves.
class Derived_IEMugHolder : public core::IEMugHolder {
  LUMO_COMPONENT(Derived_IEMugHolder, core::IEMugHolder)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;

  /// What it holds, or none.
  Ref<core::IObject> Held() const;
};

}  // namespace lumo::library
