/*
 * Turns a star count into a verdict: four or more open the store page, three just close, one or
 * two open the feedback form. Star() records the count and unlocks the buttons, Submit() picks the
 * branch, and Answer() reports and closes. Leaving without a verdict bypasses Answer(), so the
 * handler stays silent.
 */
#include "platform/dialogs/RateUs.h"

#include "engine/scene/Define.h"
#include "engine/system/Browser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/OnlineServices.h"
#include "platform/UIManager.h"

namespace lumo::platform {
namespace {

constexpr int kIndifferentStars = 3;

Text& LabelOf(const Button& button) { return *button.GetNode().GetInChildren<Text>(Search::All); }

}  // namespace

LUMO_DEFINE(RateUs);

void RateUs::SetButtonText(const std::string& titleText, const std::string& submitText, const std::string& notNowText,
                           std::function<void(bool)> onAnswer) {
  handler = std::move(onAnswer);
  title->text = titleText;
  LabelOf(*submit).text = submitText;
  LabelOf(*later).text = notNowText;
}

void RateUs::Star(int index) {
  if (index < 0 || index >= std::ssize(stars)) return;
  for (const Ref<Button>& button : {submit, later}) {
    button->interactable = true;
    LabelOf(*button).color = enabledColor;
  }
  // The index counts from zero: tapping index 3 gives four stars and fills images 0 to 3.
  starsGiven = index + 1;
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i < starsGiven ? ratedStar : hollowStar;
}

void RateUs::Submit() {
  if (starsGiven > kIndifferentStars) {
    Rate();
  } else if (starsGiven == kIndifferentStars) {
    Answer(false);
  } else if (starsGiven > 0) {
    Feedback();
  } else {
    OnBack();
  }
}

void RateUs::Rate() {
  Service<Browser>().Open(Service<OnlineServices>().storePage);
  Answer(true);
}

void RateUs::Feedback() {
  UIManager().ShowFeedbackDialog();
  Answer(false);
}

void RateUs::Answer(bool rated) {
  // The handler is emptied before it runs, so a second verdict cannot reach it.
  if (handler) std::exchange(handler, nullptr)(rated);
  OnBack();
}

}  // namespace lumo::platform
