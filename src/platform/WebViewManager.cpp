/*
 * Forwards to the native plug-in instance and keeps no state. Both callbacks are moved into the
 * load call, so displaying and closing need no arguments.
 */
#include "platform/WebViewManager.h"

#include "platform/bridge/NativePlugin.h"

namespace lumo::platform {

void WebViewManager::loadWebView(const std::string& url, Redirect redirect, UrlHandler handler) const {
  NativePluginManager::PluginInstance().loadWebView(
      url, 0, {.urlHandler = std::move(handler), .redirect = std::move(redirect)});
}

void WebViewManager::displayWebView() const { NativePluginManager::PluginInstance().displayWebView(); }

void WebViewManager::closeWebView() const { NativePluginManager::PluginInstance().closeWebView(); }

}  // namespace lumo::platform
