/*
 * Wraps plain handlers in a DialogCallback and passes each dialog on to whichever plug-in
 * NativePluginManager holds. Only showDialog answers with a number; the others pass on the tapped
 * label.
 */
#include "platform/bridge/AndroidUI.h"

namespace lumo::platform {

void AndroidUI::showDialog(const std::vector<std::string>& strings, std::function<void(int)> handler) {
  // The whole list goes in as buttons, title and message included, because onButtonTapped skips
  // those two itself.
  NativePluginManager::PluginInstance().showDialog(strings, {.intHandler = std::move(handler), .buttons = strings});
}

void AndroidUI::showParentalDialog(const std::vector<std::string>& strings, LabelHandler handler) {
  NativePluginManager::PluginInstance().showParentalDialog(strings, {.strHandler = std::move(handler)});
}

void AndroidUI::showConsentDialog(const std::string& serviceUrl, const std::string& privacyUrl, LabelHandler handler) {
  NativePluginManager::PluginInstance().showConsentDialog(serviceUrl, privacyUrl, {.strHandler = std::move(handler)});
}

void AndroidUI::showConsentUpdateDialog(const std::string& url, const std::string& status, LabelHandler handler) {
  NativePluginManager::PluginInstance().showConsentUpdateDialog(url, status, {.strHandler = std::move(handler)});
}

}  // namespace lumo::platform
