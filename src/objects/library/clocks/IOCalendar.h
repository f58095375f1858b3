#pragma once

#include "core/entities/IObject.h"

namespace lumo {
class Text;
}  // namespace lumo

namespace lumo::library {

/// Shows the date on which its room was entered.
class IOCalendar : public core::IObject {
  LUMO_COMPONENT(IOCalendar, IObject, dateText, dayText)

 public:
  void Init() override { SetDate(); }

 private:
  void SetDate() const;

  Ref<Text> dateText;
  Ref<Text> dayText;
};

}  // namespace lumo::library
