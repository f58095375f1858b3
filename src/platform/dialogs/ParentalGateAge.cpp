/*
 * Takes a typed birth year digit by digit and passes ages from 18 to 100.
 */
#include "platform/dialogs/ParentalGateAge.h"

#include "engine/scene/Define.h"
#include "engine/system/Strings.h"

namespace lumo::platform {
namespace {

constexpr size_t kYearDigits = 4;
constexpr int kYoungestYears = 18;
constexpr int kOldestYears = 100;

}  // namespace

LUMO_DEFINE(ParentalGateAge);

bool ParentalGateAge::Append(const std::string& digit) {
  if (!typed.empty() || digit != "0") typed += digit;
  return typed.size() >= kYearDigits;
}

bool ParentalGateAge::IsRight() const {
  // In 2024, 1990 gives 34 and passes; unreadable text counts as year 0 and fails.
  const int age = Now().Year() - ParseInt(typed).value_or(0);
  return age >= kYoungestYears && age <= kOldestYears;
}

}  // namespace lumo::platform
