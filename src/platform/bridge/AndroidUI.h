#pragma once

#include "platform/bridge/NativePlugin.h"

namespace lumo::platform {

/// The device's dialogs, with handlers in place of the native callbacks. `strings` are title, message and labels.
struct AndroidUI {
  using LabelHandler = std::function<void(const std::string&)>;

  static void showDialog(const std::vector<std::string>& strings, std::function<void(int)> handler);
  static void showParentalDialog(const std::vector<std::string>& strings, LabelHandler handler);
  static void showConsentDialog(const std::string& serviceUrl, const std::string& privacyUrl, LabelHandler handler);
  static void showConsentUpdateDialog(const std::string& url, const std::string& status, LabelHandler handler);
};

}  // namespace lumo::platform
