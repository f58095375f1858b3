/*
 * Answers the plug-in calls on a desktop. Every kind of dialog ends in showDialog, which draws an
 * AlertDialog and sends the tapped label back through the callback. A web page takes two steps:
 * loadWebView only remembers it, and displayWebView puts it through the redirect and opens it in
 * the system's browser.
 */
#include "platform/bridge/DesktopPlugin.h"

#include "engine/system/Browser.h"
#include "platform/LocalizationManager.h"
#include "platform/PluginResources.h"
#include "platform/dialogs/AlertDialog.h"

namespace lumo::platform {

void DesktopPlugin::showDialog(const std::vector<std::string>& strings, DialogCallback callback) {
  // Read in place, because the splash screen asks before the plug-in has started.
  Template<PluginResources>("screens/Plugin")
      ->alertDialog.Instantiate()
      .Show(strings, [callback = std::move(callback)](const std::string& label) { callback.onButtonTapped(label); });
}

void DesktopPlugin::showParentalDialog(const std::vector<std::string>& strings, DialogCallback callback) {
  showDialog(strings, std::move(callback));
}

void DesktopPlugin::showConsentDialog(const std::string& serviceUrl, const std::string& privacyUrl,
                                      DialogCallback callback) {
  // The service address travels as the status, so the message shows it on the line above the
  // privacy address.
  showConsentUpdateDialog(privacyUrl, serviceUrl, std::move(callback));
}

void DesktopPlugin::showConsentUpdateDialog(const std::string& url, const std::string& status,
                                            DialogCallback callback) {
  showDialog({Localized("privacy_policy", "Privacy Policy"), status + "\n" + url, Localized("confirm", "Confirm"),
              Localized("later", "Later")},
             std::move(callback));
}

void DesktopPlugin::sendEmail(const std::string& body, const std::string& subject, const std::string& recipient) {
  Service<Browser>().ComposeMail(recipient, subject, body);
}

void DesktopPlugin::loadWebView(const std::string& url, int /*pixelShift*/, WebViewCallback callback) {
  page = url;
  pageCallback = std::move(callback);
}

void DesktopPlugin::displayWebView() {
  // The redirect gets a copy, because it may call closeWebView, which clears page while the
  // argument is still in use.
  if (!page.empty()) Service<Browser>().Open(pageCallback.redirectURL(std::string(page)));
}

void DesktopPlugin::showBrowserView(const std::string& url, int /*pixelScale*/, WebViewCallback callback) {
  loadWebView(url, 0, std::move(callback));
  displayWebView();
}

void DesktopPlugin::closeBrowserView(WebViewCallback callback) {
  // Cleared before the handler runs, so that a page which the handler loads is not wiped
  // afterwards.
  closeWebView();
  callback.closeBrowserView(0);
}

}  // namespace lumo::platform
