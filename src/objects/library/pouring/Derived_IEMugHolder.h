#pragma once

#include "core/entities/IEMugHolder.h"

namespace lumo::library {

/// A machine's place for one glass or one ice cream. It saves the glass.
class Derived_IEMugHolder : public core::IEMugHolder {
  LUMO_COMPONENT(Derived_IEMugHolder, core::IEMugHolder)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
  Json ToJSON() override;
  void FromJSON(const Json& record) override { RetakeChild(record["IOGlass"]); }

  /// What it holds, or none.
  Ref<core::IObject> Held() const;
};

}  // namespace lumo::library
