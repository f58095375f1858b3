/*
 * Collects digits until the derived gate calls the answer complete, then checks it in a routine
 * that ignores further keys. A right answer finishes the gate; a wrong one shakes the text, clears
 * it and lets the player try again.
 */
#include "platform/dialogs/Gate.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Define.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsManager.h"

namespace lumo::platform {
namespace {

constexpr float kPause = 0.5F;  // seconds
constexpr float kShakeRadiansPerFrame = 0.5F;
constexpr float kShakeWidth = 0.1F;

void Report(const char* outcome) { AnalyticsManager::Builder("Parental_Gate").Add("Feedback", outcome).Send(); }

}  // namespace

LUMO_DEFINE(Gate);

void Gate::ButtonPressed(std::string digit) {
  if (checkRoutine) return;
  const bool complete = Append(digit);
  answerText->text = typed;
  if (complete) checkRoutine = Start(Check());
}

Routine Gate::Check() {
  co_await Seconds(kPause);
  const bool right = IsRight();
  // Keeps the usual colour, which a wrong answer needs back for the next try.
  const Color usual = std::exchange(answerText->color, right ? rightColor : wrongColor);
  Service<Audio>().Play(Sound(right ? "success" : "wrong"));
  if (right) {
    co_await Seconds(kPause);
    co_return Finish(true);
  }
  co_await Shake();
  answerText->color = usual;
  typed.clear();
  answerText->text.clear();
  Report("Fail");
}

Routine Gate::Shake() {
  const Vec3 rest = answerText->GetNode().LocalPosition();
  // Steps of 0.5 up to 4 pi, about 12.57, make 25 frames and nearly two full swings.
  for (float angle = kShakeRadiansPerFrame; angle <= 4 * kPi; angle += kShakeRadiansPerFrame) {
    answerText->GetNode().SetLocalPosition(WithX(rest, rest.x + kShakeWidth * std::sin(angle)));
    co_await NextFrame();
  }
  // The last step, at 12.5, leaves the text slightly off its place, so it is put back exactly.
  answerText->GetNode().SetLocalPosition(rest);
  co_await Seconds(kPause);
}

void Gate::Finish(bool passed) {
  Dismiss();
  // Emptied before the call, so that a later Finish cannot answer twice.
  if (handler) std::exchange(handler, nullptr)(passed);
  Report(passed ? "Pass" : "Canceled");
}

}  // namespace lumo::platform
