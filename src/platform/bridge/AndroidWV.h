#pragma once

#include "platform/WebViewManager.h"

namespace lumo::platform {

/// The device's browser view, which shows a page at once where WebViewManager first loads it out of sight.
struct AndroidWV {
  static void openWebView(const std::string& url, int pixelScale, WebViewManager::Redirect redirect,
                          WebViewManager::UrlHandler handler);
  static void closeWebView(std::function<void(int)> closeBrowserHandler);
};

}  // namespace lumo::platform
