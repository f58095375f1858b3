/*
 * Routes the answers of dialogs and web views to the handlers that are set, and makes the desktop
 * plug-in when none was installed before the first use.
 */
#include "platform/bridge/NativePlugin.h"

#include "engine/system/Log.h"
#include "platform/bridge/DesktopPlugin.h"

namespace lumo::platform {

void DialogCallback::onButtonTapped(const std::string& label) const {
  LogDebug("Tapped \"{}\"", label);
  // A label handler wins over a number handler.
  if (strHandler) {
    strHandler(label);
  } else if (intHandler && std::ssize(buttons) >= kFirstButton) {
    // For {title, message, "Yes", "No"}, "No" is found at 3 and gives 3 - 2 = 1. Of equal labels
    // the first counts.
    const auto found = std::find(buttons.begin() + kFirstButton, buttons.end(), label);
    intHandler((found == buttons.end() ? -1 : static_cast<int>(found - buttons.begin())) - kFirstButton);
  }
}

void WebViewCallback::closeBrowserView(int result) const {
  if (closeBrowserHandler) closeBrowserHandler(result);
}

std::string WebViewCallback::redirectURL(const std::string& url) const {
  LogDebug("The web view asks for {}", url);
  return redirect ? redirect(url) : url;
}

NativePlugin& NativePluginManager::PluginInstance() {
  std::unique_ptr<NativePlugin>& instance = Service<NativePluginManager>().instance;
  if (!instance) instance = std::make_unique<DesktopPlugin>();
  return *instance;
}

}  // namespace lumo::platform
