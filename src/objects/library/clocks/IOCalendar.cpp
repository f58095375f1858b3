/*
 * Writes the day of the month and the weekday from a single reading of the clock.
 */
#include "objects/library/clocks/IOCalendar.h"

#include <array>

#include "engine/scene/Define.h"
#include "engine/ui/Text.h"

namespace lumo::library {

LUMO_DEFINE(IOCalendar);

void IOCalendar::SetDate() const {
  // Indexed by Weekday(), with Sunday as 0.
  static constexpr std::array kWeekdays{"SUN", "MON", "TUE", "WED", "THURS", "FRI", "SAT"};
  const DateTime today = Now();
  dateText->text = std::to_string(today.Day());
  dayText->text = kWeekdays[today.Weekday()];
}

}  // namespace lumo::library
