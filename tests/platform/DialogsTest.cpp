/*
 * Taps, types and goes back through the platform's dialogs and checks what each one reports to its
 * callback, the analytics log, the list of opened addresses or a local server. The dialogs share
 * the overlay stack, so an empty Overlay::Front() shows that one has closed or never appeared. The
 * parental gate stands in front of the consent links, and its outcomes are read back from the log
 * through GateOutcomes().
 */
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/AnalyticsLog.h"
#include "platform/PlatformTest.h"
#include "platform/PluginResources.h"
#include "platform/ads/AdNetwork.h"
#include "platform/bridge/AndroidUI.h"
#include "platform/bridge/AndroidWV.h"
#include "platform/bridge/WebViewUI.h"
#include "platform/dialogs/ConsentDialog.h"
#include "platform/dialogs/ParentalGate.h"
#include "support/LoopbackServer.h"

namespace lumo::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Dialogs = PlatformTest;

std::vector<std::string> GateOutcomes() {
  std::vector<std::string> outcomes;
  for (const Json& event : Service<AnalyticsLog>().Events("Parental_Gate"))
    outcomes.push_back(event["Feedback"].AsString());
  return outcomes;
}

TEST_F(Dialogs, AnAlertAnswersWithTheButtonsIndex) {
  std::vector<int> answers;
  const auto ask = [&](const std::vector<std::string>& buttons) {
    UIManager().showDialog("No", "Sure?", buttons, [&](int index) { answers.push_back(index); });
  };
  ask({"Yes", "No"});
  Tap("Yes");
  ask({"Yes", "No"});
  Tap("No");
  ask({"Yes", "No"});
  // Going back answers with index 1 here, the same as tapping "No".
  UIManager::OnBack();
  // Without buttons no dialog appears and the callback is not run: only an error is logged, so
  // there are three answers for four calls.
  ask({});
  EXPECT_THAT(answers, ElementsAre(0, 1, 1));
  EXPECT_FALSE(Overlay::Front());
  EXPECT_THAT(TakeErrors(), ElementsAre("Alert requires at least 1 button"));
}

TEST_F(Dialogs, ConsentNeedsTheTickAndNeverAllowsPersonalisedAds) {
  int given = 0;
  Plugin().UI.showConsentDialog([&] { ++given; });
  // Neither confirming without the tick nor going back closes the dialog; the taps below still
  // find it open.
  Tap("Confirm");
  UIManager::OnBack();
  EXPECT_FALSE(ConsentDialog::IsConsentAgreed());

  // The second tap must not switch the choice off again.
  for (int i = 0; i < 2; ++i) {
    Tap("Personalized");
    EXPECT_TRUE(FindNode("Personalized")->Get<Toggle>()->IsOn());
    EXPECT_FALSE(FindNode("NonPersonalized")->Get<Toggle>()->IsOn());
  }
  Tap("Agree");
  Tap("Confirm");
  EXPECT_EQ(given, 1);
  EXPECT_FALSE(Overlay::Front());
  // Stays false although "Personalized" was the option chosen when consent was given.
  EXPECT_FALSE(InstanceOf<AdNetwork>()->personalized);

  Relaunch();
  StartPlugin();
  Plugin().UI.showConsentDialog();
  EXPECT_TRUE(FindNode("Agree")->Get<Toggle>()->IsOn());
}

TEST_F(Dialogs, TheConsentLinksOpenOnlyPastTheGate) {
  Plugin().UI.showConsentDialog();
  Tap("Privacy");
  Tap("Close");
  EXPECT_THAT(Opened(), IsEmpty());

  Tap("Privacy");
  TypeAtGate("1990");
  ASSERT_THAT(Opened(), ElementsAre(testing::StartsWith("file://")));
  EXPECT_THAT(ReadFile(Opened()[0].substr(7)).value_or(""), testing::HasSubstr("Privacy Policy"));

  Service<OnlineServices>().webSite = "https://maker.test";
  Tap("Terms");
  TypeAtGate("1990");
  EXPECT_EQ(Opened().back(), "https://maker.test/terms_of_service.php");
  EXPECT_THAT(GateOutcomes(), ElementsAre("Canceled", "Pass", "Pass"));
}

TEST_F(Dialogs, TheAgeGateLetsThroughEighteenToAHundred) {
  for (const auto& [wrongAge, rightAge] : {std::pair(17, 18), std::pair(101, 100)}) {
    std::vector<bool> answers;
    Plugin().UI.ShowParentalDialog([&](bool passed) { answers.push_back(passed); });
    // The year is judged at its fourth digit, so the extra 5 must not remain in the cleared field.
    // In 2024, an age of 17 would be typed as "20075".
    TypeAtGate(std::to_string(Now().Year() - wrongAge) + "5");
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(FindNode("Answer")->Get<Text>()->text, "");
    // A leading zero is ignored and does not use up one of the four digits.
    TypeAtGate("0" + std::to_string(Now().Year() - rightAge));
    EXPECT_THAT(answers, ElementsAre(true));
  }
  EXPECT_THAT(GateOutcomes(), ElementsAre("Fail", "Pass", "Fail", "Pass"));
}

TEST_F(Dialogs, TheSumGateStartsOverAfterAWrongAnswer) {
  bool passed = false;
  Plugin().Resources->ParentalGate.Instantiate().handler = [&](bool answer) { passed = answer; };
  // A wrong answer leaves the gate open with a question to solve, and 84 is the product of 12 and
  // 7.
  TypeAtGate("48");
  EXPECT_EQ(FindNode("Question")->Get<Text>()->text, "12 × 7 = ?");
  EXPECT_FALSE(passed);
  TypeAtGate("84");
  EXPECT_TRUE(passed);
}

TEST_F(Dialogs, ThePlainRatingDialogReportsItsAnswer) {
  for (const bool rateNow : {true, false}) {
    // Starts out empty, so a callback that never ran is not mistaken for the answer false.
    std::optional<bool> answer;
    Plugin().UI.ShowRateUsDialog([&](bool given) { answer = given; });
    Tap(rateNow ? "RateNow" : "Later");
    EXPECT_EQ(answer, rateNow);
    EXPECT_EQ(Service<AnalyticsLog>().Events("Rate_Us").back()["feedback"].AsString(), rateNow ? "Rate Now" : "Later");
  }
}

TEST_F(Dialogs, FeedbackIsPostedWithTheDevicesDetails) {
  LoopbackServer server;
  server.Serve("/feedback", "thanks", 500, LoopbackServer::Manner::Slow);
  Plugin().UI.ShowFeedbackDialog();
  EXPECT_FALSE(Overlay::Front()) << "there is nowhere to send it";

  Service<OnlineServices>().feedbackEndpoint = server.Url("/feedback");
  Service<OnlineServices>().supportAddress = "help@maker.test";
  Plugin().UI.ShowFeedbackDialog();
  // Sent with no message yet: the dialog stays, and the single hit counted below shows that
  // nothing was posted.
  Tap("Send");
  Tap("Message");
  Service<Input>().Type("More cats & dogs");
  Tap("Send");
  ASSERT_TRUE(StepUntil(*engine, [] { return !Overlay::Front(); }));
  EXPECT_EQ(server.Hits("/feedback"), 1);
  EXPECT_EQ(server.Posted("mail"), "help@maker.test");
  // The ampersand and spaces must survive the posting. After the app's name come exactly six lines
  // of the form "name - value", whose value may be empty, and then the graphics memory.
  EXPECT_THAT(
      server.Posted("message"),
      testing::MatchesRegex(
          "More cats & dogs\n\n\nApp Name - Lumo World\n([^\n]+ - [^\n]*\n){6}Graphics Memory Size - [0-9]+ MB"));
}

TEST_F(Dialogs, TheDesktopStandsInForThePhonesOtherCalls) {
  std::string label;
  AndroidUI::showConsentDialog("https://a.test", "https://b.test", [&](const auto& tapped) { label = tapped; });
  Tap("Later");
  EXPECT_EQ(label, "Later");

  int result = -1;
  // The callback may rewrite the address, and it is the rewritten one that gets opened.
  AndroidWV::openWebView("https://a.test", 1, [](const std::string& url) { return url + "/moved"; }, {});
  AndroidWV::closeWebView([&](int given) { result = given; });
  Plugin().WebView.displayWebView();
  // The starting value of -1 tells an answer of 0 from no answer at all.
  EXPECT_EQ(result, 0);

  // The text comes before the subject. Its & and = have to be escaped, or "cc=b" would be read as
  // a field of its own in the mailto address.
  Plugin().UI.SendEmail("a&cc=b", "Hi there", "help@maker.test");
  EXPECT_THAT(Opened(),
              ElementsAre("https://a.test/moved", "mailto:help@maker.test?subject=Hi%20there&body=a%26cc%3Db"));
}

TEST_F(Dialogs, TheWebPanelClosesOnceHoweverOftenItIsAsked) {
  Template<>("common/Screen").Instantiate().SetName("Canvas");
  WebViewUI& view = Make<WebViewUI>();
  int closed = 0;
  // Adding a bool counts only reports of true. One tap and two further calls make three requests
  // to close, yet they must come to two reports.
  view.webViewClosed.Add(view, [&](bool status) { closed += status; });
  view.OpenWebView();
  Tap("CloseButton");
  EXPECT_FALSE(FindNode("WebPanel"));
  view.CloseWebView();
  view.CloseWebView();
  Step(2);
  EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace lumo::platform
