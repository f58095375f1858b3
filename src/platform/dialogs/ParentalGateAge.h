#pragma once

#include "platform/dialogs/Gate.h"

namespace lumo::platform {

/// Lets through whoever types the year of birth of an adult.
class ParentalGateAge : public Gate {
  LUMO_COMPONENT(ParentalGateAge, Gate)

 public:
  void Init(std::function<void(bool)> onAnswer) { handler = std::move(onAnswer); }

 private:
  bool Append(const std::string& digit) override;
  bool IsRight() const override;
};

}  // namespace lumo::platform
