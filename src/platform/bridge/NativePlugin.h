#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/Service.h"

namespace lumo::platform {

/// Takes the answer of one dialog to whichever handler is set.
struct DialogCallback {
  /// Title and message come before the button labels.
  static constexpr int kFirstButton = 2;

  void onButtonTapped(const std::string& label) const;

  std::function<void(int)> intHandler;
  std::function<void(const std::string&)> strHandler;
  std::vector<std::string> buttons;
};

/// Takes the questions and the end of one web view to its owner.
struct WebViewCallback {
  void closeBrowserView(int result) const;

  /// The address to load in place of `url`; empty refuses.
  std::string redirectURL(const std::string& url) const;

  std::function<void(int)> closeBrowserHandler;
  std::function<void(const std::string&)> urlHandler;
  std::function<std::string(const std::string&)> redirect;
};

/// The device's own dialogs, mail and web view. Callbacks come on the game thread.
class NativePlugin {
 public:
  virtual ~NativePlugin() = default;

  /// `strings` are the title, the message and one label for each button.
  virtual void showDialog(const std::vector<std::string>& strings, DialogCallback callback) = 0;
  virtual void showParentalDialog(const std::vector<std::string>& strings, DialogCallback callback) = 0;
  virtual void showConsentDialog(const std::string& serviceUrl, const std::string& privacyUrl,
                                 DialogCallback callback) = 0;
  virtual void showConsentUpdateDialog(const std::string& url, const std::string& status, DialogCallback callback) = 0;
  virtual void sendEmail(const std::string& body, const std::string& subject, const std::string& recipient) = 0;

  virtual void loadWebView(const std::string& url, int pixelShift, WebViewCallback callback) = 0;
  virtual void displayWebView() = 0;
  virtual void closeWebView() = 0;
  virtual void showBrowserView(const std::string& url, int pixelScale, WebViewCallback callback) = 0;
  virtual void closeBrowserView(WebViewCallback callback) = 0;
};

/// Holds the run's native plug-in, as a Service.
struct NativePluginManager {
  /// The desktop's, made at first use, unless another was put in its place.
  static NativePlugin& PluginInstance();

  std::unique_ptr<NativePlugin> instance;
};

}  // namespace lumo::platform
