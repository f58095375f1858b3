#pragma once

#include <functional>
#include <string>

namespace lumo::platform {

/// Loads a page out of sight, shows it and closes it.
class WebViewManager {
 public:
  /// Given the address that the page is about to load, answers the one to load; empty refuses.
  using Redirect = std::function<std::string(const std::string&)>;
  using UrlHandler = std::function<void(const std::string&)>;

  void loadWebView(const std::string& url, Redirect redirect, UrlHandler handler) const;
  void displayWebView() const;
  void closeWebView() const;
};

}  // namespace lumo::platform
