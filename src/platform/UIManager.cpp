/*
 * Opens dialogs by three routes: panels copied from the plug-in manager's resources, a screen of
 * the ScreenManager, and calls to the native bridge. Answers come back through the handler that is
 * moved into the dialog or call.
 */
#include "platform/UIManager.h"

#include "engine/system/Browser.h"
#include "engine/system/Http.h"
#include "platform/OnlineServices.h"
#include "platform/PluginManager.h"
#include "platform/PluginResources.h"
#include "platform/Product.h"
#include "platform/bridge/AndroidUI.h"
#include "platform/dialogs/ConsentDialog.h"
#include "platform/dialogs/Feedback.h"
#include "platform/dialogs/ParentalGateAge.h"
#include "platform/dialogs/RateUs.h"
#include "platform/dialogs/RateUsDialog.h"
#include "shell/screens/ScreenManager.h"

namespace lumo::platform {
namespace {

// Needs PluginManager::Init to have run, since that sets both the instance and its Resources.
PluginResources& Resources() { return *PluginManager::Instance()->Resources; }

}  // namespace

void UIManager::showDialog(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons, std::function<void(int)> handler) const {
  if (buttons.empty()) {
    ReportError("Alert requires at least 1 button");
    return;
  }
  // The bridge gets one flat list: title, message, then the buttons. Two buttons make four
  // strings, with button 0 at position 2.
  std::vector<std::string> strings{title, message};
  strings.insert(strings.end(), buttons.begin(), buttons.end());
  AndroidUI::showDialog(strings, std::move(handler));
}

void UIManager::showConsentDialog(std::function<void()> handler) const {
  Resources().consentDialog.Instantiate().action = std::move(handler);
}

void UIManager::ShowParentalDialog(Answer handler) const {
  Resources().parentalGateAge.Instantiate().Init(std::move(handler));
}

void UIManager::OpenBehindParentalGate(std::string url) const {
  // The closure owns its copy of the address because the answer may come after this call has
  // returned.
  ShowParentalDialog([url = std::move(url)](bool passed) {
    if (passed) Service<Browser>().Open(url);
  });
}

void UIManager::ShowRateUsWithFeedback(Answer handler) const {
  const Ref<RateUs> screen = shell::ScreenManager::LoadScreen("RateUS").As<RateUs>();
  // Without a screen of that type nothing opens, and the handler is not called.
  if (!screen) return;
  // With the fallback texts and the product name, the title reads "Enjoying Lumo World?".
  screen->SetButtonText(fmt::format("{} {}?", Localized("enjoy", "Enjoying"), kProductName), Localized("ok", "OK"),
                        Localized("later", "Later"), std::move(handler));
  shell::ScreenManager::SetScreen(screen);
}

void UIManager::ShowRateUsDialog(Answer handler, bool /*requestNative*/) const {
  RateUsDialog& dialog = Resources().RateUsDialog.Instantiate();
  dialog.SetButtonText(Localized("ok", "Ok"), Localized("later", "Later"));
  dialog.handler = std::move(handler);
}

void UIManager::ShowFeedbackDialog() const {
  // The address is tested first, so without a usable endpoint the network is not even asked.
  if (IsWebAddress(Service<OnlineServices>().feedbackEndpoint) && Service<Http>().IsReachable()) {
    Resources().Feedback.Instantiate();
  }
}

void UIManager::SendEmail(const std::string& body, const std::string& subject, const std::string& sendTo) const {
  NativePluginManager::PluginInstance().sendEmail(body, subject, sendTo);
}

bool UIManager::OnBack() {
  const Ref<Overlay> front = Overlay::Front();
  if (front) front->OnBack();
  return static_cast<bool>(front);
}

}  // namespace lumo::platform
