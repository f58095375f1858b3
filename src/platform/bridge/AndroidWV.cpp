/*
 * Packs the handlers of a browser view into a WebViewCallback and forwards them to the current
 * plug-in. Opening and closing each send a callback of their own, with only the handlers that step
 * is given.
 */
#include "platform/bridge/AndroidWV.h"

#include "platform/bridge/NativePlugin.h"

namespace lumo::platform {

void AndroidWV::openWebView(const std::string& url, int pixelScale, WebViewManager::Redirect redirect,
                            WebViewManager::UrlHandler handler) {
  NativePluginManager::PluginInstance().showBrowserView(
      url, pixelScale, {.urlHandler = std::move(handler), .redirect = std::move(redirect)});
}

void AndroidWV::closeWebView(std::function<void(int)> closeBrowserHandler) {
  NativePluginManager::PluginInstance().closeBrowserView({.closeBrowserHandler = std::move(closeBrowserHandler)});
}

}  // namespace lumo::platform
