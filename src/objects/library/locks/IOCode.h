#pragma once

#include "core/entities/IObject.h"

namespace lumo {
class Text;
}  // namespace lumo

namespace lumo::library {

/// Shows the number that opens a locker, and changes it now and then.
class IOCode : public core::IObject {
  LUMO_COMPONENT(IOCode, IObject, text)

 public:
  void Init() override { Start(KeepChanging()); }

  Ref<Text> text;

 private:
  Routine KeepChanging();
};

}  // namespace lumo::library
