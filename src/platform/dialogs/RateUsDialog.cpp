/*
 * Grows a small dialog into view and reports one choice, rate now or later, to the handler and to
 * analytics. The back button counts as later.
 */
#include "platform/dialogs/RateUsDialog.h"

#include "engine/animation/Easing.h"
#include "engine/scene/Define.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsManager.h"

namespace lumo::platform {
namespace {

constexpr float kStartScale = 0.5F;
constexpr float kGrowSeconds = 50 * kFrameTime;

}  // namespace

LUMO_DEFINE(RateUsDialog);

void RateUsDialog::SetButtonText(const std::string& ok, const std::string& later) {
  // Labels are taken in tree order; at() throws if the dialog has fewer than two.
  const auto labels = GetNode().GetAllInChildren<Text>(Search::All);
  labels.at(0)->text = ok;
  labels.at(1)->text = later;
}

Routine RateUsDialog::Grow() {
  rateUsDialog->SetLocalScale(Vec3(kStartScale));
  return Over(kGrowSeconds, [this](float progress) {
    rateUsDialog->SetLocalScale(Vec3(Eased(Ease::outElastic, kStartScale, 1.0F, progress)));
  });
}

void RateUsDialog::Answer(bool rateNow) {
  Dismiss();
  // The handler is optional, but analytics gets the choice either way.
  if (handler) handler(rateNow);
  AnalyticsManager::Builder("Rate_Us").Add("feedback", rateNow ? "Rate Now" : "Later").Send();
}

}  // namespace lumo::platform
