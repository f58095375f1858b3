/*
 * Declares the desktop plug-in, whose only state is the page last loaded and its callback. Loading
 * fills both, and displaying reads them.
 */
#pragma once

#include "platform/bridge/NativePlugin.h"

namespace lumo::platform {

/// Stands in for a phone: dialogs are drawn in the game's window, and pages open in the system's browser.
class DesktopPlugin : public NativePlugin {
 public:
  void showDialog(const std::vector<std::string>& strings, DialogCallback callback) override;
  void showParentalDialog(const std::vector<std::string>& strings, DialogCallback callback) override;
  void showConsentDialog(const std::string& serviceUrl, const std::string& privacyUrl,
                         DialogCallback callback) override;
  void showConsentUpdateDialog(const std::string& url, const std::string& status, DialogCallback callback) override;
  void sendEmail(const std::string& body, const std::string& subject, const std::string& recipient) override;

  void loadWebView(const std::string& url, int pixelShift, WebViewCallback callback) override;
  void displayWebView() override;
  // Forgets the page, so that displayWebView does nothing until the next load; it does not reach
  // into the system's browser.
  void closeWebView() override { page.clear(); }
  void showBrowserView(const std::string& url, int pixelScale, WebViewCallback callback) override;
  void closeBrowserView(WebViewCallback callback) override;

 private:
  // Empty while there is nothing to display.
  std::string page;
  // Replaced by each load and left in place by closeWebView.
  WebViewCallback pageCallback;
};

}  // namespace lumo::platform
