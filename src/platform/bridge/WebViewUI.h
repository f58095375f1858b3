#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Event.h"

namespace lumo::platform {

/// A backdrop for a web view on the canvas named "Canvas", with a strip that holds a close button.
class WebViewUI : public Component {
  LUMO_COMPONENT(WebViewUI, Component, panel, CloseWebView)

 public:
  void OpenWebView() { webPanel->SetActive(true); }

  /// Takes effect in the next update.
  void CloseWebView() { webViewClose = true; }

  void OnCreate() override;
  void OnUpdate() override;

  Event<bool> webViewClosed;

 private:
  Template<> panel{"screens/WebPanel"};

  Ref<Node> webPanel;
  bool webViewClose = false;
};

}  // namespace lumo::platform
