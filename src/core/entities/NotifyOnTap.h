#pragma once

#include <string>

#include "core/entities/IObject.h"

namespace lumo::core {

/// Calls a method up the tree whenever it is shown or hidden, as a state of a tap object is.
class NotifyOnTap : public IObject {
  LUMO_COMPONENT(NotifyOnTap, IObject, Callback_Function)

 public:
  void Init() override {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string Callback_Function;
};

}  // namespace lumo::core
