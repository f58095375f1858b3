/*
 * Rewrites the label every 0.75 seconds, with and without the colon in turn.
 */
#include "objects/library/clocks/TimeClock.h"

#include "engine/scene/Define.h"
#include "engine/ui/Text.h"

namespace lumo::library {

LUMO_DEFINE(TimeClock);

void TimeClock::OnStart() {
  constexpr float kFirstDelay = 1;  // seconds
  constexpr float kBlinkTime = 0.75F;
  CallRepeatedly(kFirstDelay, kBlinkTime, "Spawn");
}

void TimeClock::Spawn() {
  const DateTime now = Now();
  // 15:07 gives "03 : 07"; the blank has as many characters as the colon with its spaces.
  label->text = fmt::format("{:02}{}{:02}", now.Hour() % 12, blink ? "   " : " : ", now.Minute());
  blink = !blink;
}

}  // namespace lumo::library
